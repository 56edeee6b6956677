#include "scan/observer_relay.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

namespace scorby {

namespace {

// Blocks of about this size go to the target's thread, at most this many
// waiting at once: large enough that the target's thread seldom waits
// for one, as waking it costs more than the events of many lines.
constexpr std::size_t kChunkBytes = std::size_t{1} << 20;
constexpr std::size_t kChunksAhead = 8;
// Room past kChunkBytes for the events of the line that fills a chunk, so
// that a chunk seldom has to grow: only for a line near a block long.
constexpr std::size_t kChunkRoom = kChunkBytes + (std::size_t{64} << 10);

// A line as it crosses: this head, then its raw bytes, then, for tokens
// written anew, its storage. The tokens' places are offsets into one of
// those copies, so nothing in them is moved.
struct LineHead {
  long long number = 0;
  std::uint32_t raw_size = 0;
  std::uint8_t count = 0;
  TokenBytes bytes = TokenBytes::kRaw;
  std::array<TokenPlace, kMaxTokens> places{};
};
static_assert(kReaderBlockBytes <= std::numeric_limits<std::uint32_t>::max(),
              "a raw line, within a read block or kept from a longer one, fits the head's size");
static_assert(kMaxTokens <= std::numeric_limits<std::uint8_t>::max(), "the count fits a byte");
static_assert(sizeof(TokenPlace) == 2 && sizeof(LineHead) <= 64, "a line's head stays small");

template <class T>
char* write(char* p, const T& value) {
  static_assert(std::is_trivially_copyable_v<T>, "an event is plain data");
  std::memcpy(p, &value, sizeof value);
  return p + sizeof value;
}

char* write_bytes(char* p, const char* bytes, std::size_t size) {
  if (size != 0) std::memcpy(p, bytes, size);  // an empty view may hold no data
  return p + size;
}

}  // namespace

// The target's side: the records read back from a chunk, told with a
// context and a line of its own.
struct RelayReplay {
  explicit RelayReplay(ScanObserver& observer) : target(observer) {}
  ScanObserver& target;
  ScanContext ctx;
  TokenLine line;
  const char* at = nullptr;

  template <class T>
  T get() {
    T value;
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
    return value;
  }
  std::string_view get_bytes(std::size_t size) {
    const std::string_view bytes(at, size);
    at += size;
    return bytes;
  }

  // What a file's event is told with, and what a line's event is told
  // with beyond its line.
  const FileCursor& file_where(const FileCursor*) {
    ctx.file.line_number = get<long long>();
    return ctx.file;
  }
  const ScanContext& file_where(const ScanContext*) {
    file_where(static_cast<const FileCursor*>(nullptr));
    return line_where(static_cast<const ScanContext*>(nullptr));
  }
  const FileCursor& line_where(const FileCursor*) const { return ctx.file; }
  const ScanContext& line_where(const ScanContext*) {
    ctx.game = get<GameHeader>();
    ctx.notes = get<NotesState>();
    return ctx;
  }

  void get_line() {
    const auto head = get<LineHead>();
    ctx.file.line_number = head.number;
    line.raw = get_bytes(head.raw_size);
    line.count = head.count;
    line.places = head.places;
    // A copy of the raw bytes is as good as the raw bytes.
    line.bytes = head.bytes == TokenBytes::kWrittenAnew ? head.bytes : TokenBytes::kRaw;
    line.base = line.raw.data();
    if (head.bytes == TokenBytes::kWrittenAnew) {
      std::memcpy(line.text, get_bytes(sizeof line.text).data(), sizeof line.text);
      line.base = line.text;
    }
  }

  void tell_one(RelayChunk& chunk) {
#define SCORBY_TELL_FILE_EVENT(method, Event, Where)                     \
  case RelayRecord::method: {                                            \
    const Where& where = file_where(static_cast<const Where*>(nullptr)); \
    target.method(where, get<Event>());                                  \
    break;                                                               \
  }
#define SCORBY_TELL_LINE_EVENT(method, Event, Where)                     \
  case RelayRecord::method: {                                            \
    const Where& where = line_where(static_cast<const Where*>(nullptr)); \
    target.method(where, line, get<Event>());                            \
    break;                                                               \
  }
    switch (get<RelayRecord>()) {
      case RelayRecord::kPath:
        ctx.file.path = get_bytes(get<std::size_t>());
        break;
      case RelayRecord::kLine:
        get_line();
        break;
      case RelayRecord::kCall:
        chunk.calls[get<std::size_t>()]();
        break;
        SCORBY_SCAN_EVENTS(SCORBY_TELL_FILE_EVENT, SCORBY_TELL_LINE_EVENT)
    }
#undef SCORBY_TELL_FILE_EVENT
#undef SCORBY_TELL_LINE_EVENT
  }

  void tell(RelayChunk& chunk) {
    at = chunk.bytes.data();
    const char* const end = at + chunk.used;
    while (at < end) tell_one(chunk);
  }
};

ObserverRelay::ObserverRelay(ScanObserver& target, RelayThread thread)
    : open_(std::make_unique<RelayChunk>()), replay_(std::make_unique<RelayReplay>(target)) {
  open_->bytes.resize(kChunkRoom);
  if (thread == RelayThread::kScanThread) return;
  // Where no thread can be started the events are told on the scan's
  // thread, a block at a time, as a relay of kScanThread tells them.
  try {
    thread_ = std::thread(&ObserverRelay::relay_chunks, this);
  } catch (const std::system_error&) {  // NOLINT(bugprone-empty-catch): told on this thread
  }
}

ObserverRelay::~ObserverRelay() {
  try {
    finish();
  } catch (...) {  // NOLINT(bugprone-empty-catch): a destructor has no one to tell
  }
}

void ObserverRelay::tell(RelayChunk& chunk) {
  // After a throw the rest is passed over, so that the scan is not held up.
  if (!failed_) {
    try {
      replay_->tell(chunk);
    } catch (...) {
      failed_ = true;
      thrown_ = std::current_exception();
    }
  }
  chunk.used = 0;
  chunk.calls.clear();
}

void ObserverRelay::relay_chunks() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !written_.empty() || ending_; });
    if (written_.empty()) return;
    std::unique_ptr<RelayChunk> chunk = std::move(written_.front());
    written_.pop_front();
    lock.unlock();
    changed_.notify_all();
    tell(*chunk);
    lock.lock();
    spare_.push_back(std::move(chunk));
  }
}

void ObserverRelay::hand_on() {
  if (!thread_.joinable()) {
    tell(*open_);
    return;
  }
  std::unique_ptr<RelayChunk> next;
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return written_.size() < kChunksAhead; });
    written_.push_back(std::move(open_));
    if (!spare_.empty()) {
      next = std::move(spare_.back());
      spare_.pop_back();
    }
  }
  changed_.notify_all();
  if (next == nullptr) {
    next = std::make_unique<RelayChunk>();
    next->bytes.resize(kChunkRoom);
  }
  open_ = std::move(next);
}

void ObserverRelay::finish() {
  if (finished_) return;
  finished_ = true;
  if (open_->used > 0 || !open_->calls.empty()) hand_on();
  if (thread_.joinable()) {
    {
      const std::lock_guard lock(mutex_);
      ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  if (thrown_) std::rethrow_exception(std::exchange(thrown_, nullptr));
}

void ObserverRelay::grow(std::size_t size) {
  RelayChunk& chunk = *open_;
  chunk.bytes.resize(std::max(2 * chunk.bytes.size(), chunk.used + size + kSlack));
}

template <class... T>
void ObserverRelay::put(const T&... values) {
  char* p = reserve((sizeof(T) + ...));
  ((p = write(p, values)), ...);
  commit(p);
}

void ObserverRelay::put_path(const std::string& path) {
  if (path == path_) return;
  path_ = path;
  char* p = reserve(1 + sizeof(std::size_t) + path.size());
  p = write(p, RelayRecord::kPath);
  p = write(p, path.size());
  commit(write_bytes(p, path.data(), path.size()));
}

void ObserverRelay::at_file() {
  // A chunk may end where a file's event comes: no line is being told.
  if (open_->used >= kChunkBytes) hand_on();
  line_ = nullptr;
  line_number_ = -1;
  // The path is compared in full at each file's events.
  path_seen_ = nullptr;
}

void ObserverRelay::put_line(const FileCursor& at, const TokenLine& line) {
  // A chunk ends where a line begins: the events of a line stay beside it.
  if (open_->used >= kChunkBytes) hand_on();
  line_ = &line;
  line_number_ = at.line_number;
  // Between a file's events a cursor whose path is the same string as
  // before is on the same path.
  if (at.path.data() != path_seen_ || at.path.size() != path_.size()) {
    put_path(at.path);
    path_seen_ = at.path.data();
  }
  const LineHead head{line_number_, static_cast<std::uint32_t>(line.raw.size()),
                      static_cast<std::uint8_t>(line.count), line.bytes, line.places};
  const bool anew = line.bytes == TokenBytes::kWrittenAnew;
  char* p = reserve(1 + sizeof head + line.raw.size() + sizeof line.text);
  p = write(write(p, RelayRecord::kLine), head);
  p = write_bytes(p, line.raw.data(), line.raw.size());
  // The plain splitter's copy of the raw bytes is not needed: they cross.
  commit(anew ? write_bytes(p, line.text, sizeof line.text) : p);
}

void ObserverRelay::run_there(std::function<void()> call) {
  put(RelayRecord::kCall, open_->calls.size());
  open_->calls.push_back(std::move(call));
}

// A file's event carries the line number and a context's parts; a line's
// event has its line number from the line, but not the context's parts.
template <class Where, class Event>
void ObserverRelay::put_file_event(RelayRecord record, const Where& at, const Event& event) {
  at_file();
  if constexpr (std::is_same_v<Where, ScanContext>) {
    put_path(at.file.path);
    put(record, at.file.line_number, at.game, at.notes, event);
  } else {
    put_path(at.path);
    put(record, at.line_number, event);
  }
}

template <class Where, class Event>
void ObserverRelay::put_line_event(RelayRecord record, const Where& at, const TokenLine& line,
                                   const Event& event) {
  if constexpr (std::is_same_v<Where, ScanContext>) {
    at_line(at.file, line);
    put(record, at.game, at.notes, event);
  } else {
    at_line(at, line);
    put(record, event);
  }
}

#define SCORBY_RELAY_FILE_EVENT(method, Event, Where)               \
  void ObserverRelay::method(const Where& at, const Event& event) { \
    put_file_event(RelayRecord::method, at, event);                 \
  }
#define SCORBY_RELAY_LINE_EVENT(method, Event, Where)                                      \
  void ObserverRelay::method(const Where& at, const TokenLine& line, const Event& event) { \
    put_line_event(RelayRecord::method, at, line, event);                                  \
  }
SCORBY_SCAN_EVENTS(SCORBY_RELAY_FILE_EVENT, SCORBY_RELAY_LINE_EVENT)
#undef SCORBY_RELAY_FILE_EVENT
#undef SCORBY_RELAY_LINE_EVENT

}  // namespace scorby
