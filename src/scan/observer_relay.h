// An observer that tells every event of the scan, in the same order, to
// another observer on a thread of its own: what a slow observer does with
// a line then runs beside the reading of the next lines instead of after
// each one.
//
// Each event is copied as it comes with what it is told with: the file
// cursor or the parts of the context, and the line, its bytes and its
// table of token places. Records travel as pointers to their identity
// (registry/records.h): the registry never moves nor frees one, and what
// the scan goes on adding to, the counters, is not in it.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "scan/scan_observer.h"
#include "text/read_ahead.h"

namespace scorby {

struct RelayReplay;

// Where the observer behind a relay is told the events: on a thread of
// its own, or on the scan's, a block of events at a time (for tests, and
// where no thread can be started).
enum class RelayThread { kOwn, kScanThread };

// What a record of a block holds: a new path, a new line, a call, or an
// event (one for each, named as its method).
#define SCORBY_RELAY_RECORD(method, Event, Where) method,
enum class RelayRecord : std::uint8_t {
  kPath,
  kLine,
  kCall,
  SCORBY_SCAN_EVENTS(SCORBY_RELAY_RECORD, SCORBY_RELAY_RECORD)
};
#undef SCORBY_RELAY_RECORD

// Events copied, a block at a time, and calls to make among them.
struct RelayChunk {
  std::vector<char> bytes;
  std::size_t used = 0;
  std::vector<std::function<void()>> calls;
};

class ObserverRelay final : public ScanObserver {
 public:
  // Bytes that may be read past any record, as past a line in a read block.
  static constexpr std::size_t kSlack = kPlainReadAhead;

  explicit ObserverRelay(ScanObserver& target, RelayThread thread = RelayThread::kOwn);
  ObserverRelay(const ObserverRelay&) = delete;
  ObserverRelay& operator=(const ObserverRelay&) = delete;
  // Finishes; what the target threw is then lost.
  ~ObserverRelay() override;

  // Makes `call` on the target's thread, after the events before it.
  void run_there(std::function<void()> call);
  // Returns once the target has been told every event and made every
  // call; rethrows what it threw, after which it was told nothing more.
  void finish();

  SCORBY_SCAN_EVENTS(SCORBY_FILE_EVENT_OVERRIDE, SCORBY_LINE_EVENT_OVERRIDE)

 private:
  // The writing side, on the scan's thread. A record is written in one
  // piece: room for its bytes, then the end of what it wrote.
  char* reserve(std::size_t size) {
    RelayChunk& chunk = *open_;
    if (chunk.used + size + kSlack > chunk.bytes.size()) grow(size);
    return chunk.bytes.data() + chunk.used;
  }
  void commit(const char* end) {
    open_->used = static_cast<std::size_t>(end - open_->bytes.data());
  }
  void grow(std::size_t size);
  template <class... T>
  void put(const T&... values);
  // An event told with the cursor (`Where` FileCursor) or the context.
  template <class Where, class Event>
  void put_file_event(RelayRecord record, const Where& at, const Event& event);
  template <class Where, class Event>
  void put_line_event(RelayRecord record, const Where& at, const TokenLine& line,
                      const Event& event);
  void put_path(const std::string& path);
  void put_line(const FileCursor& at, const TokenLine& line);
  void at_line(const FileCursor& at, const TokenLine& line) {
    if (&line != line_ || at.line_number != line_number_) put_line(at, line);
  }
  void at_file();
  void hand_on();

  // The target's side: a chunk told, then emptied for writing again.
  void tell(RelayChunk& chunk);
  // The target's thread.
  void relay_chunks();

  std::unique_ptr<RelayChunk> open_;  // being written
  const TokenLine* line_ = nullptr;   // the line the open events are about
  long long line_number_ = -1;
  std::string path_;                 // as last sent
  const char* path_seen_ = nullptr;  // the text of the latest line's path
  bool finished_ = false;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::unique_ptr<RelayChunk>> written_;  // waiting to be told, oldest first
  std::deque<std::unique_ptr<RelayChunk>> spare_;    // told, to be written again
  bool ending_ = false;                              // nothing more will be written
  std::exception_ptr thrown_;
  // Touched by the thread that tells the target only.
  std::unique_ptr<RelayReplay> replay_;
  bool failed_ = false;  // the target threw
  std::thread thread_;
};

}  // namespace scorby
