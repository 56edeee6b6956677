#include "scan/observer_relay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>

#include "scan/box_scan.h"
#include "testing/stream_capture.h"
#include "testing/temp_dir.h"

namespace scorby {
namespace {

// Every event written out, one a line: its name, what it is told with
// (the context's parts or the cursor; the line's bytes, how its tokens
// were made and where each stands), every byte of the event, and the
// names of what it refers to: the records and the words of a name entry.
struct EventText final : ScanObserver {
  std::string told;
  std::chrono::milliseconds pause_first{0};  // at the first file: a slow observer

  void say(const std::string& what) { told += what + "\n"; }
  static std::string number(long long n) { return std::to_string(n); }

  static std::string where(const FileCursor& at) { return at.path + ":" + number(at.line_number); }
  static std::string where(const ScanContext& ctx) {
    char parts[160];
    std::snprintf(parts, sizeof parts,
                  " league %u teams %p clubs %d-%d serial %u notes %d %d %d %d", ctx.game.league,
                  static_cast<const void*>(ctx.game.teams), ctx.game.visiting, ctx.game.home,
                  ctx.game.serial, ctx.notes.pitching_team, ctx.notes.sp_state,
                  ctx.notes.saved_sp_state, ctx.notes.ex_state);
    return where(ctx.file) + parts;
  }
  static std::string line_text(const TokenLine& line) {
    std::string text = " raw [" + std::string(line.raw) + "] " +
                       (line.bytes == TokenBytes::kWrittenAnew ? "written anew" : "in raw") + ":";
    for (int i = 1; i <= line.count; ++i) {
      const TokenSpan span = line.span(i);
      text += " [" + std::string(line.token(i)) + "]@" +
              number(static_cast<long long>(span.begin)) + "-" +
              number(static_cast<long long>(span.end));
    }
    return text;
  }
  // An empty event has a byte that nothing copies.
  template <class Event>
  static std::string bytes(const Event& event) {
    if constexpr (std::is_empty_v<Event>) return "";
    std::string text = " bytes";
    const auto* p = reinterpret_cast<const unsigned char*>(&event);
    for (std::size_t i = 0; i < sizeof event; ++i) text += " " + number(p[i]);
    return text;
  }
  template <class Record>
  static std::string name(const Record* record) {
    return record == nullptr ? " -" : std::string(" ") + record->first + " " + record->last;
  }
  template <class Event>
  static std::string names(const TokenLine*, const Event&) {
    return "";
  }
  static std::string names(const TokenLine*, const LineupEntry& e) { return name(e.batter); }
  static std::string names(const TokenLine*, const PitcherLine& p) { return name(p.pitcher); }
  static std::string names(const TokenLine* line, const NotesStep& s) {
    return name(s.batter) + name(s.pitcher) + " words [" + std::string(s.entry.first(*line)) +
           "] [" + std::string(s.entry.last(*line)) + "]";
  }

#define SCORBY_TEXT_FILE_EVENT(method, Event, Where)                                          \
  void method(const Where& at, const Event& event) override {                                 \
    if (pause_first.count() > 0) std::this_thread::sleep_for(std::exchange(pause_first, {})); \
    say(#method " " + where(at) + bytes(event) + names(nullptr, event));                      \
  }
#define SCORBY_TEXT_LINE_EVENT(method, Event, Where)                                     \
  void method(const Where& at, const TokenLine& line, const Event& event) override {     \
    say(#method " " + where(at) + line_text(line) + bytes(event) + names(&line, event)); \
  }
  SCORBY_SCAN_EVENTS(SCORBY_TEXT_FILE_EVENT, SCORBY_TEXT_LINE_EVENT)
#undef SCORBY_TEXT_FILE_EVENT
#undef SCORBY_TEXT_LINE_EVENT
};

// Tells each event to two observers in turn.
struct Tee final : ScanObserver {
  ScanObserver& first;
  ScanObserver& second;
  Tee(ScanObserver& a, ScanObserver& b) : first(a), second(b) {}
#define SCORBY_TEE_FILE_EVENT(method, Event, Where)           \
  void method(const Where& at, const Event& event) override { \
    first.method(at, event);                                  \
    second.method(at, event);                                 \
  }
#define SCORBY_TEE_LINE_EVENT(method, Event, Where)                                  \
  void method(const Where& at, const TokenLine& line, const Event& event) override { \
    first.method(at, line, event);                                                   \
    second.method(at, line, event);                                                  \
  }
  SCORBY_SCAN_EVENTS(SCORBY_TEE_FILE_EVENT, SCORBY_TEE_LINE_EVENT)
#undef SCORBY_TEE_FILE_EVENT
#undef SCORBY_TEE_LINE_EVENT
};

// Behind a relay the scan goes on counting: what an event tells of a
// record is its identity, which holds no counter.
template <class Event>
concept LeadsToBatterCounters = requires(const Event& e) {
  e.batter->ab;
};
template <class Event>
concept LeadsToPitcherCounters = requires(const Event& e) {
  e.pitcher->w;
};
template <class Event>
concept NamesBatter = requires(const Event& e) {
  e.batter->last;
};
static_assert(NamesBatter<LineupEntry> && NamesBatter<NotesStep>);
static_assert(!LeadsToBatterCounters<LineupEntry> && !LeadsToBatterCounters<NotesStep>);
static_assert(!LeadsToPitcherCounters<NotesStep> && !LeadsToPitcherCounters<PitcherLine>);

// Records that events name.
struct Cast {
  Batter batter;
  Pitcher pitcher;
  Cast() {
    std::snprintf(batter.last, sizeof batter.last, "Garcia");
    std::snprintf(pitcher.last, sizeof pitcher.last, "Stieb");
  }
};

// A handler that tells every kind of event of each line, with figures
// drawn from the line, and hands every line of an even token count on to
// the next section's handler.
LineTaken tell_everything(ScanContext& ctx, const TokenLine& line, int& section) {
  static Cast cast;
  ScanObserver& observer = *ctx.run.observer;
  const FileCursor& at = ctx.file;
  const auto n = static_cast<int>(line.raw.size());
  observer.lineup_entry(at, line,
                        {1,
                         line.count,
                         section,
                         {line.count, n, -n, 7},
                         &cast.batter,
                         line.count % 2 == 0 ? Creation::kFound : Creation::kCreated});
  observer.lineup_rest(at, line, {line.count, static_cast<LineupRest>(line.count % 4)});
  NotesStep step;
  NameEntry& entry = step.entry;
  entry.start(1);
  for (int i = 2; i <= line.count; ++i) entry.take(line, i);
  entry.drop_terminator(line.count);
  step.rule = NotesRule::kNameEntry;
  step.from = 1;
  step.to = line.count;
  step.state_before = section;
  step.state_after = 'B';
  step.terminator = ',';
  step.batter = line.count % 2 == 0 ? &cast.batter : nullptr;
  step.pitcher = line.count % 3 == 0 ? &cast.pitcher : nullptr;
  observer.notes_step(at, line, step);
  step.entry = {};
  step.rule = NotesRule::kKeyword;
  step.notes = Notes::kPitching;
  observer.notes_step(at, line, step);
  observer.pitching_heading(at, line, {n % 2});
  PitcherLine pitched;
  pitched.p = 2;
  pitched.figures = {true, true, 'W', 3, true, 5, n, 2, 1, 2, 3, 4, 5, 6};
  pitched.pitcher = &cast.pitcher;
  observer.pitcher_line(at, line, pitched);
  observer.pitcher_line_dropped(at, line, {DroppedPitcherLine::kTooFewFigures});
  observer.pitching_lines_left(at, line, {LeftPitchingLines::kEndsInPeriod, 3, pitched.figures});
  ctx.game.visiting = n;
  ctx.notes.sp_state = line.count;
  section = (section + 1) % kSectionCount;
  return line.count % 2 == 0 ? LineTaken::kHandedOn : LineTaken::kTaken;
}

SectionHandlers everything_told() {
  SectionHandlers handlers;
  handlers.by_section.fill(&tell_everything);
  return handlers;
}

// Lines of every kind the splitters make: plain, with a carriage return,
// beyond 98 characters, with a quote, with bytes beyond ASCII, blank; so
// many that the events fill many chunks and lines cross read blocks; one
// line longer than a block; a byte 26 with text after it.
std::string lines_of_every_kind() {
  std::string text;
  for (int i = 0; i < 6000; ++i) {
    text += "Garcia 2b " + std::to_string(i) + " 1 2 0\n";
    text += "Lloyd Moseby cf 4 0 1 2,\r\n";
    text += std::string(120, 'a') + " after the 98th\n";
    text += "\"Quoted name\" 3 back\\slash\n";
    // The literal is split because a hex escape takes in every hex digit after it: joined, \xb1a
    // would be read as one escape. The second line feed makes the blank line.
    text +=
        "Pe\xc3\xb1"
        "a ss 4\n\n";
  }
  // Five bytes 300,000 times make one line of 1,500,000 bytes.
  for (int i = 0; i < 300000; ++i) text += "word ";
  text += "\nE--Garcia.\n\x1a more text";
  return text;
}

// Scans the files, each event told to `direct` and through the relay.
void scan_both(const scorby_test::TempDir& dir, EventText& direct, ObserverRelay& relay,
               EventText& behind) {
  scorby_test::CapturedStream quiet;
  Tee tee(direct, relay);
  ScanContext ctx;
  ctx.run.err = quiet.get();
  ctx.run.show_progress = false;
  ctx.run.observer = &tee;
  const SectionHandlers handlers = everything_told();
  const auto call = [&](const std::string& what) {
    relay.run_there([&behind, what] { behind.say("call " + what); });
    direct.say("call " + what);
  };
  parse_data(ctx, handlers, dir / "many.box");
  call("between");
  parse_data(ctx, handlers, dir / "gone.box");
  call("after the unopened");
  parse_data(ctx, handlers, dir / "short.box");
  parse_data(ctx, handlers, dir / "blank-end.box");
  relay.finish();
}

TEST(ObserverRelay, TellsEveryEventAsTheScanToldIt) {
  scorby_test::TempDir dir;
  dir.write("many.box", lines_of_every_kind());
  dir.write("short.box", "AMERICAN LEAGUE\nno line feed at the end");
  dir.write("blank-end.box", "one line\n\n\n");

  // On a thread of its own, and on the scan's, a block at a time.
  for (const RelayThread thread : {RelayThread::kOwn, RelayThread::kScanThread}) {
    EventText direct;
    EventText behind;
    behind.pause_first = std::chrono::milliseconds(300);  // the scan then waits for room
    ObserverRelay relay(behind, thread);
    scan_both(dir, direct, relay, behind);
    const std::string& told = direct.told;
    const std::string& relayed = behind.told;
    ASSERT_GT(told.size(), std::size_t{20} << 20);
    // The first difference, not the whole text.
    std::size_t same = 0;
    while (same < told.size() && same < relayed.size() && told[same] == relayed[same]) ++same;
    EXPECT_EQ(same, told.size()) << "first difference at byte " << same << ":\n"
                                 << told.substr(told.rfind('\n', same) + 1, 300) << "\nrelayed:\n"
                                 << relayed.substr(relayed.rfind('\n', same) + 1, 300);
    EXPECT_EQ(relayed.size(), told.size());
  }
}

// A line split from a copy of its raw bytes, as tokenize_line splits one
// that may not be read ahead: its tokens are told where they stand.
TEST(ObserverRelay, TellsLinesSplitFromACopy) {
  static Cast cast;
  const std::string raw = "2B--Moravec Tolland.";
  TokenLine line;
  ASSERT_EQ(tokenize_line(raw, -1, line), static_cast<long long>(raw.size()));
  NotesStep step;
  step.rule = NotesRule::kNameEntry;
  step.entry.start(2);
  step.entry.take(line, 3);
  step.entry.drop_terminator(3);
  const FileCursor at{"made.box", 4};

  EventText direct;
  EventText behind;
  ObserverRelay relay(behind);
  Tee tee(direct, relay);
  tee.notes_step(at, line, step);
  tee.lineup_entry(at, line, {1, 2, 0, {1, 2, 3, 4}, &cast.batter, Creation::kFound});
  relay.finish();
  EXPECT_EQ(behind.told, direct.told);
  EXPECT_NE(direct.told.find("[2B]@0-2 [Moravec]@4-11 [Tolland.]@12-20"), std::string::npos)
      << direct.told;
  EXPECT_NE(direct.told.find("words [Moravec] [Tolland]"), std::string::npos) << direct.told;
}

// What the observer throws comes back to the scan's thread at the end; it
// is told nothing after it, and the scan is not held up.
TEST(ObserverRelay, ThrowsAtTheEndWhatTheObserverThrew) {
  struct Failing final : ScanObserver {
    int told = 0;
    void file_begun(const ScanContext&, const FileBegun&) override {
      if (++told == 3) throw std::runtime_error("out of room");
    }
  };
  for (const RelayThread thread : {RelayThread::kOwn, RelayThread::kScanThread}) {
    Failing failing;
    ObserverRelay relay(failing, thread);
    ScanContext ctx;
    // Enough files to fill every chunk the relay may keep waiting.
    for (int i = 0; i < 1000000; ++i) relay.file_begun(ctx, {});
    EXPECT_THROW(relay.finish(), std::runtime_error);
    EXPECT_EQ(failing.told, 3);
    relay.finish();  // once finished, finished
  }
}

}  // namespace
}  // namespace scorby
