#include "scan/observer_relay.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

namespace scorby {

// What a record of a chunk tells.
enum class RelayEvent : std::uint8_t {
  kPath,  // the file cursor's path changed
  kLine,  // the line the events after it are about
  kFileBegun,
  kFileEnded,
  kDataStopped,
  kDataUnended,
  kFileUnopened,
  kLineHandled,
  kLineupEntry,
  kLineupRest,
  kNotesStep,
  kPitchingHeading,
  kPitcherLine,
  kPitcherLineDropped,
  kPitchingLinesLeft,
  kCall,
};

namespace {

// Blocks of about this size go to the target's thread, at most this many
// waiting at once: large enough that the target's thread seldom waits
// for one, as waking it costs more than the events of many lines.
constexpr std::size_t kChunkBytes = std::size_t{1} << 20;
constexpr std::size_t kChunksAhead = 8;

// Where a view of a line's text stands: nowhere (no data), at an offset
// from where the line's tokens stand, in the line's storage, in its raw
// bytes, inside one of its tokens, or elsewhere (its bytes then copied
// after it).
enum class ViewPlace : std::uint8_t { kNone, kAtBase, kStorage, kRaw, kInToken, kCopied };

// A view at the line's base: it stands within the line's first 255 bytes.
struct ViewAtBase {
  std::uint8_t offset = 0;
  std::uint8_t size = 0;
};

struct PlacedView {
  std::uint32_t offset = 0;
  std::uint32_t size = 0;
  std::uint32_t token = 0;  // kInToken: its slot
};

// The room a view may take: its place, where it stands, its bytes.
std::size_t view_room(std::string_view view) { return 1 + sizeof(PlacedView) + view.size(); }

// Where a line's tokens stand. Each splitter writes them in one place,
// the line's base, which a line then tells once, each token by its offset
// and size there; a line of any other kind places each token by itself.
enum class LineTokens : std::uint8_t {
  kInRaw,        // the plain splitter's, in the raw bytes, `views` their start
  kInStorage,    // the plain splitter's, in the line's storage, `views` its start
  kWrittenAnew,  // the full tokenizer's, in the line's storage, `views` null
  kEachPlaced,   // anything else
};

struct LineHead {
  long long number = 0;
  std::uint32_t raw_size = 0;
  int count = 0;
  LineTokens tokens = LineTokens::kInRaw;
};

template <class T>
char* write(char* p, const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  std::memcpy(p, &value, sizeof value);
  return p + sizeof value;
}

char* write_bytes(char* p, const char* bytes, std::size_t size) {
  std::memcpy(p, bytes, size);
  return p + size;
}

bool within(const char* p, std::size_t size, const char* begin, std::size_t length) {
  return p >= begin && p + size <= begin + length;
}

// The storage first: a view of it keeps its place whatever the raw bytes.
ViewPlace place(const RelayRegions& line, const char* p, std::size_t size, PlacedView& placed) {
  placed = {0, static_cast<std::uint32_t>(size)};
  if (p == nullptr) return ViewPlace::kNone;
  if (within(p, size, line.storage, line.storage_size)) {
    placed.offset = static_cast<std::uint32_t>(p - line.storage);
    return ViewPlace::kStorage;
  }
  if (within(p, size, line.raw, line.raw_size)) {
    placed.offset = static_cast<std::uint32_t>(p - line.raw);
    return ViewPlace::kRaw;
  }
  return ViewPlace::kCopied;
}

}  // namespace

// The target's side: the events read back from a chunk, told with a
// context, a line and a name entry of its own.
struct RelayReplay {
  ScanObserver& target;
  ScanContext ctx;
  TokenLine line;
  NameEntry entry;
  const char* at = nullptr;
  const char* raw = nullptr;   // the current line's raw bytes, in the chunk
  const char* base = nullptr;  // where its tokens stand, if in one place

  template <class T>
  T get() {
    static_assert(std::is_trivially_copyable_v<T>);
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
  std::string_view get_view() {
    const auto where = get<ViewPlace>();
    if (where == ViewPlace::kNone) return {};
    if (where == ViewPlace::kAtBase) {
      const auto view = get<ViewAtBase>();
      return {base + view.offset, view.size};
    }
    const auto view = get<PlacedView>();
    if (where == ViewPlace::kStorage) return {line.text + view.offset, view.size};
    if (where == ViewPlace::kRaw) return {raw + view.offset, view.size};
    if (where == ViewPlace::kInToken)
      return {line.tokens[view.token].data() + view.offset, view.size};
    return get_bytes(view.size);
  }
  void get_context() {
    ctx.file.line_number = get<long long>();
    ctx.game = get<GameHeader>();
    ctx.notes = get<NotesState>();
  }

  void get_line() {
    const auto head = get<LineHead>();
    ctx.file.line_number = head.number;
    raw = at;
    line.raw = get_bytes(head.raw_size);
    line.count = head.count;
    const auto count = static_cast<std::size_t>(head.count);
    if (head.tokens == LineTokens::kEachPlaced) {
      base = nullptr;
      std::memcpy(line.text, get_bytes(sizeof line.text).data(), sizeof line.text);
      const std::string_view views = get_view();
      line.views = views.data();
      for (std::size_t i = 0; i < count; ++i) line.tokens[i] = get_view();
      return;
    }
    if (head.tokens != LineTokens::kInRaw) {
      std::memcpy(line.text, get_bytes(sizeof line.text).data(), sizeof line.text);
    }
    base = head.tokens == LineTokens::kInRaw ? raw : line.text;
    for (std::size_t i = 0; i < count; ++i) {
      const auto token = get<ViewAtBase>();
      line.tokens[i] = std::string_view(base + token.offset, token.size);
    }
    line.views = head.tokens == LineTokens::kWrittenAnew ? nullptr : base;
  }

  void tell_notes_step() {
    auto step = get<NotesStep>();
    if (step.entry != nullptr) {
      entry = get<NameEntry>();
      entry.first = get_view();
      entry.last = get_view();
      step.entry = &entry;
    }
    target.notes_step(ctx.file, line, step);
  }

  void tell_one(RelayChunk& chunk) {
    switch (get<RelayEvent>()) {
      case RelayEvent::kPath:
        ctx.file.path = get_bytes(get<std::uint32_t>());
        break;
      case RelayEvent::kLine:
        get_line();
        break;
      case RelayEvent::kFileBegun:
        get_context();
        target.file_begun(ctx);
        break;
      case RelayEvent::kFileEnded:
        get_context();
        target.file_ended(ctx, get<int>());
        break;
      case RelayEvent::kDataStopped: {
        get_context();
        const auto stop_line = get<long long>();
        target.data_stopped(ctx, stop_line, get<std::size_t>());
        break;
      }
      case RelayEvent::kDataUnended:
        get_context();
        target.data_unended(ctx, get<long long>());
        break;
      case RelayEvent::kFileUnopened: {
        get_context();
        const std::string path(get_bytes(get<std::uint32_t>()));
        target.file_unopened(ctx, path, get<int>());
        break;
      }
      case RelayEvent::kLineHandled: {
        get_context();
        const int before = get<int>();
        target.line_handled(ctx, line, before, get<int>());
        break;
      }
      case RelayEvent::kLineupEntry:
        target.lineup_entry(ctx.file, line, get<LineupEntry>());
        break;
      case RelayEvent::kLineupRest: {
        const int start = get<int>();
        target.lineup_rest(ctx.file, line, start, get<LineupRest>());
        break;
      }
      case RelayEvent::kNotesStep:
        tell_notes_step();
        break;
      case RelayEvent::kPitchingHeading:
        target.pitching_heading(ctx.file, line, get<int>());
        break;
      case RelayEvent::kPitcherLine:
        target.pitcher_line(ctx.file, line, get<PitcherLine>());
        break;
      case RelayEvent::kPitcherLineDropped:
        target.pitcher_line_dropped(ctx.file, line, get<DroppedPitcherLine>());
        break;
      case RelayEvent::kPitchingLinesLeft:
        target.pitching_lines_left(ctx.file, line, get<LeavingLine>());
        break;
      case RelayEvent::kCall:
        chunk.calls[get<std::size_t>()]();
        break;
    }
  }

  void tell(RelayChunk& chunk) {
    at = chunk.bytes.data();
    const char* const end = at + chunk.used;
    while (at < end) tell_one(chunk);
  }
};

ObserverRelay::ObserverRelay(ScanObserver& target, RelayThread thread)
    : open_(std::make_unique<RelayChunk>()),
      replay_(std::make_unique<RelayReplay>(RelayReplay{target, {}, {}, {}})) {
  open_->bytes.resize(kChunkBytes + kSlack);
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
    next->bytes.resize(kChunkBytes + kSlack);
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
  char* p = reserve(1 + sizeof(std::uint32_t) + path.size());
  p = write(p, RelayEvent::kPath);
  p = write(p, static_cast<std::uint32_t>(path.size()));
  commit(write_bytes(p, path.data(), path.size()));
}

void ObserverRelay::put_event(RelayEvent event, const ScanContext& ctx) {
  put_path(ctx.file.path);
  put(event, ctx.file.line_number, ctx.game, ctx.notes);
}

void ObserverRelay::put_line(const FileCursor& at, const TokenLine& line) {
  // A chunk ends where a line begins: the events of a line stay beside it.
  if (open_->used >= kChunkBytes) hand_on();
  line_ = &line;
  line_number_ = at.line_number;
  // The path is compared in full at each file's events; between them a
  // cursor whose path is the same string as before is on the same path.
  if (at.path.data() != path_seen_ || at.path.size() != path_.size()) {
    put_path(at.path);
    path_seen_ = at.path.data();
  }
  if (!put_plain_tokens(line)) put_placed_tokens(line);
}

bool ObserverRelay::put_plain_tokens(const TokenLine& line) {
  LineHead head{line_number_, static_cast<std::uint32_t>(line.raw.size()), line.count,
                LineTokens::kInRaw};
  // Offsets from the base fit in a byte.
  if (line.views != nullptr && line.views == line.raw.data() && line.raw.size() <= 255) {
    base_ = line.raw.data();
    limit_ = line.raw.size();
  } else if (line.views == nullptr || line.views == line.text) {
    head.tokens = line.views == nullptr ? LineTokens::kWrittenAnew : LineTokens::kInStorage;
    base_ = line.text;
    limit_ = sizeof line.text;
  } else {
    return false;
  }
  regions_ = {line.text, head.tokens == LineTokens::kInRaw ? 0 : sizeof line.text, line.raw.data(),
              line.raw.size()};
  const auto count = static_cast<std::size_t>(line.count);
  char* p =
      reserve(1 + sizeof head + line.raw.size() + sizeof line.text + count * sizeof(ViewAtBase));
  p = write(write(p, RelayEvent::kLine), head);
  p = write_bytes(p, line.raw.data(), line.raw.size());
  if (head.tokens != LineTokens::kInRaw) p = write_bytes(p, line.text, sizeof line.text);
  // A splitter writes its tokens within the base; a line made otherwise
  // has its tokens placed one by one. Unsigned: a token before the base
  // is far beyond the limit.
  bool beyond = false;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string_view token = line.tokens[i];
    const std::size_t offset =
        reinterpret_cast<std::uintptr_t>(token.data()) - reinterpret_cast<std::uintptr_t>(base_);
    beyond |= offset + token.size() > limit_;
    p = write(
        p, ViewAtBase{static_cast<std::uint8_t>(offset), static_cast<std::uint8_t>(token.size())});
  }
  if (beyond) return false;
  commit(p);
  return true;
}

void ObserverRelay::put_placed_tokens(const TokenLine& line) {
  base_ = nullptr;
  limit_ = 0;
  regions_ = {line.text, sizeof line.text, line.raw.data(), line.raw.size()};
  const LineHead head{line_number_, static_cast<std::uint32_t>(line.raw.size()), line.count,
                      LineTokens::kEachPlaced};
  char* p = reserve(1 + sizeof head + line.raw.size() + sizeof line.text);
  p = write(write(p, RelayEvent::kLine), head);
  p = write_bytes(p, line.raw.data(), line.raw.size());
  commit(write_bytes(p, line.text, sizeof line.text));
  commit(write_view(reserve(view_room({})), line.views, 0, 0));
  for (int i = 1; i <= line.count; ++i) put_view(line.token(i), i - 1);
}

void ObserverRelay::put_view(std::string_view view, int tokens_told) {
  commit(write_view(reserve(view_room(view)), view.data(), view.size(), tokens_told));
}

char* ObserverRelay::write_view(char* p, const char* data, std::size_t size, int tokens_told) {
  // Unsigned: a view before the base is far beyond its limit.
  const std::size_t offset =
      reinterpret_cast<std::uintptr_t>(data) - reinterpret_cast<std::uintptr_t>(base_);
  if (data != nullptr && base_ != nullptr && offset < limit_ && size <= limit_ - offset) {
    p = write(p, ViewPlace::kAtBase);
    return write(p, ViewAtBase{static_cast<std::uint8_t>(offset), static_cast<std::uint8_t>(size)});
  }
  return write_placed_view(p, data, size, tokens_told);
}

char* ObserverRelay::write_placed_view(char* p, const char* data, std::size_t size,
                                       int tokens_told) {
  PlacedView placed;
  ViewPlace where = place(regions_, data, size, placed);
  for (int i = 0; where == ViewPlace::kCopied && i < tokens_told; ++i) {
    const std::string_view token = line_->tokens[static_cast<std::size_t>(i)];
    if (within(data, size, token.data(), token.size())) {
      where = ViewPlace::kInToken;
      placed.offset = static_cast<std::uint32_t>(data - token.data());
      placed.token = static_cast<std::uint32_t>(i);
    }
  }
  p = write(p, where);
  if (where != ViewPlace::kNone) p = write(p, placed);
  if (where == ViewPlace::kCopied) p = write_bytes(p, data, size);
  return p;
}

void ObserverRelay::run_there(std::function<void()> call) {
  put(RelayEvent::kCall, open_->calls.size());
  open_->calls.push_back(std::move(call));
}

void ObserverRelay::file_begun(const ScanContext& ctx) {
  // A chunk may end where a file begins too: no line is being told.
  if (open_->used >= kChunkBytes) hand_on();
  line_ = nullptr;
  line_number_ = -1;
  put_event(RelayEvent::kFileBegun, ctx);
}

void ObserverRelay::file_ended(const ScanContext& ctx, int read_error) {
  put_event(RelayEvent::kFileEnded, ctx);
  put(read_error);
}

void ObserverRelay::data_stopped(const ScanContext& ctx, long long line, std::size_t text_after) {
  put_event(RelayEvent::kDataStopped, ctx);
  put(line, text_after);
}

void ObserverRelay::data_unended(const ScanContext& ctx, long long line) {
  put_event(RelayEvent::kDataUnended, ctx);
  put(line);
}

void ObserverRelay::file_unopened(const ScanContext& ctx, const std::string& path, int error) {
  put_event(RelayEvent::kFileUnopened, ctx);
  char* p = reserve(sizeof(std::uint32_t) + path.size() + sizeof error);
  p = write(p, static_cast<std::uint32_t>(path.size()));
  commit(write(write_bytes(p, path.data(), path.size()), error));
}

void ObserverRelay::line_handled(const ScanContext& ctx, const TokenLine& line, int before,
                                 int after) {
  at_line(ctx.file, line);
  put(RelayEvent::kLineHandled, ctx.file.line_number, ctx.game, ctx.notes, before, after);
}

void ObserverRelay::lineup_entry(const FileCursor& at, const TokenLine& line,
                                 const LineupEntry& entry) {
  at_line(at, line);
  put(RelayEvent::kLineupEntry, entry);
}

void ObserverRelay::lineup_rest(const FileCursor& at, const TokenLine& line, int start,
                                LineupRest why) {
  at_line(at, line);
  put(RelayEvent::kLineupRest, start, why);
}

void ObserverRelay::notes_step(const FileCursor& at, const TokenLine& line, const NotesStep& step) {
  at_line(at, line);
  if (step.entry == nullptr) {
    put(RelayEvent::kNotesStep, step);
    return;
  }
  // One piece: the step, the entry and its two words.
  const NameEntry& entry = *step.entry;
  char* p =
      reserve(1 + sizeof step + sizeof entry + view_room(entry.first) + view_room(entry.last));
  p = write(write(write(p, RelayEvent::kNotesStep), step), entry);
  p = write_view(p, entry.first.data(), entry.first.size(), line.count);
  commit(write_view(p, entry.last.data(), entry.last.size(), line.count));
}

void ObserverRelay::pitching_heading(const FileCursor& at, const TokenLine& line, int row) {
  at_line(at, line);
  put(RelayEvent::kPitchingHeading, row);
}

void ObserverRelay::pitcher_line(const FileCursor& at, const TokenLine& line,
                                 const PitcherLine& read) {
  at_line(at, line);
  put(RelayEvent::kPitcherLine, read);
}

void ObserverRelay::pitcher_line_dropped(const FileCursor& at, const TokenLine& line,
                                         DroppedPitcherLine why) {
  at_line(at, line);
  put(RelayEvent::kPitcherLineDropped, why);
}

void ObserverRelay::pitching_lines_left(const FileCursor& at, const TokenLine& line,
                                        const LeavingLine& left) {
  at_line(at, line);
  put(RelayEvent::kPitchingLinesLeft, left);
}

}  // namespace scorby
