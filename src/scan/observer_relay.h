// An observer that tells every event of the scan, in the same order, to
// another observer on a thread of its own: what a slow observer does with
// a line then runs beside the reading of the next lines instead of after
// each one.
//
// The events are copied as they come, with everything they refer to that
// the scan changes or reuses: the line's bytes and tokens, the parts of
// the context, a name entry (its words then view the copied line, as they
// viewed the line read). Records travel as pointers: the registry never
// moves nor frees one, but the scan goes on adding figures to it, so the
// observer behind a relay reads of a record only what is fixed when it is
// made (names, club, league).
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
#include <string_view>
#include <thread>
#include <vector>

#include "scan/scan_observer.h"
#include "text/read_ahead.h"

namespace scorby {

enum class RelayEvent : std::uint8_t;
struct RelayReplay;

// Where the observer behind a relay is told the events: on a thread of
// its own, or on the scan's, a block of events at a time (for tests, and
// where no thread can be started).
enum class RelayThread { kOwn, kScanThread };

// Where the line being relayed holds its bytes: the views of it that
// events carry are placed in these.
struct RelayRegions {
  const char* storage = nullptr;  // the line's own storage, as far as it is used
  std::size_t storage_size = 0;
  const char* raw = nullptr;
  std::size_t raw_size = 0;
};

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

  void file_begun(const ScanContext& ctx) override;
  void file_ended(const ScanContext& ctx, int read_error) override;
  void data_stopped(const ScanContext& ctx, long long line, std::size_t text_after) override;
  void data_unended(const ScanContext& ctx, long long line) override;
  void file_unopened(const ScanContext& ctx, const std::string& path, int error) override;
  void line_handled(const ScanContext& ctx, const TokenLine& line, int before, int after) override;
  void lineup_entry(const FileCursor& at, const TokenLine& line, const LineupEntry& entry) override;
  void lineup_rest(const FileCursor& at, const TokenLine& line, int start, LineupRest why) override;
  void notes_step(const FileCursor& at, const TokenLine& line, const NotesStep& step) override;
  void pitching_heading(const FileCursor& at, const TokenLine& line, int row) override;
  void pitcher_line(const FileCursor& at, const TokenLine& line, const PitcherLine& read) override;
  void pitcher_line_dropped(const FileCursor& at, const TokenLine& line,
                            DroppedPitcherLine why) override;
  void pitching_lines_left(const FileCursor& at, const TokenLine& line,
                           const LeavingLine& left) override;

 private:
  // The writing side, on the scan's thread. An event is written in one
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
  // A view of the current line; one inside one of its first `tokens_told`
  // tokens, where none of its regions holds it, keeps its place there.
  void put_view(std::string_view view, int tokens_told);
  // A view written in room reserved for it (view_room), where it stands.
  char* write_view(char* p, const char* data, std::size_t size, int tokens_told);
  char* write_placed_view(char* p, const char* data, std::size_t size, int tokens_told);
  void put_path(const std::string& path);
  // An event of the file, which carries the context.
  void put_event(RelayEvent event, const ScanContext& ctx);
  void at_line(const FileCursor& at, const TokenLine& line) {
    if (&line != line_ || at.line_number != line_number_) put_line(at, line);
  }
  void put_line(const FileCursor& at, const TokenLine& line);
  bool put_plain_tokens(const TokenLine& line);
  void put_placed_tokens(const TokenLine& line);
  void hand_on();

  // The target's side: a chunk told, then emptied for writing again.
  void tell(RelayChunk& chunk);
  // The target's thread.
  void relay_chunks();

  std::unique_ptr<RelayChunk> open_;  // being written
  const TokenLine* line_ = nullptr;   // the line the open events are about
  long long line_number_ = -1;
  RelayRegions regions_;
  const char* base_ = nullptr;       // where its tokens stand, when in one place
  std::size_t limit_ = 0;            // bytes there that its views may reach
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
