/*
 * Sends the same events to one observer directly and to another through an ObserverRelay, and
 * compares what the two wrote down as text. The text holds the addresses of records and the places
 * of tokens and views as well as their words, so a copy that reads alike but stands elsewhere
 * shows up. A handler that takes every section's place sends the events during a real scan; two
 * further tests build a line by hand and make the observer throw. The target's text may be read
 * only after finish(), since until then another thread may be adding to it.
 */
#include "scan/observer_relay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <stdexcept>
#include <string>
#include <thread>

#include "scan/box_scan.h"
#include "testing/stream_capture.h"
#include "testing/temp_dir.h"

namespace scorby {
namespace {

// Every event and everything it refers to, written out: where each token
// and each view of a name stands, and which record an event names, as
// well as their texts.
struct EventText final : ScanObserver {
  std::string told;
  std::chrono::milliseconds pause_first{0};  // at the first file: a slow observer

  void say(const std::string& what) { told += what + "\n"; }
  static std::string number(long long n) { return std::to_string(n); }

  static std::string context(const ScanContext& ctx) {
    // The path is added outside this buffer, as it can be of any length; snprintf would cut it off
    // at 159 characters.
    char parts[160];
    std::snprintf(parts, sizeof parts,
                  " league %u teams %p clubs %d-%d serial %u notes %d %d %d %d", ctx.game.league,
                  static_cast<const void*>(ctx.game.teams), ctx.game.visiting, ctx.game.home,
                  ctx.game.serial, ctx.notes.pitching_team, ctx.notes.sp_state,
                  ctx.notes.saved_sp_state, ctx.notes.ex_state);
    return ctx.file.path + ":" + number(ctx.file.line_number) + parts;
  }
  // Which token a view stands in, and where in it: what tells a name word
  // from a token of its own.
  static std::string view(const TokenLine& line, std::string_view v) {
    // A view that was never set has a null pointer. It is told apart from an empty view that
    // stands somewhere, which goes on to the search.
    if (v.data() == nullptr) return "(none)";
    for (int i = 1; i <= line.count; ++i) {
      const std::string_view token = line.token(i);
      // Compares addresses, not letters, and the view must lie wholly inside the token. Garcia
      // viewed inside a token E--Garcia. is told as at 3.
      if (v.data() >= token.data() && v.data() + v.size() <= token.data() + token.size()) {
        return "[" + std::string(v) + "] in token " + number(i) + " at " +
               number(v.data() - token.data());
      }
    }
    return "[" + std::string(v) + "] elsewhere";
  }
  static std::string line_text(const FileCursor& at, const TokenLine& line) {
    // Whether `views` is null is told too, so a relay that rebuilt the line in the other form
    // would differ even with equal tokens.
    std::string text = at.path + ":" + number(at.line_number) + " raw [" + std::string(line.raw) +
                       "] " + (line.views == nullptr ? "written anew" : "views") + ":";
    for (int i = 1; i <= line.count; ++i) {
      const TokenSpan span = line.span(i);
      text += " [" + std::string(line.token(i)) + "]@" +
              number(static_cast<long long>(span.begin)) + "-" +
              number(static_cast<long long>(span.end));
    }
    return text;
  }
  static std::string record(const void* r) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", r);
    return text;
  }

  void file_begun(const ScanContext& ctx) override {
    // The exchange leaves zero behind, so only the first file sleeps and later ones are told at
    // full speed.
    if (pause_first.count() > 0) std::this_thread::sleep_for(std::exchange(pause_first, {}));
    say("begun " + context(ctx));
  }
  void file_ended(const ScanContext& ctx, int error) override {
    say("ended " + context(ctx) + " error " + number(error));
  }
  void data_stopped(const ScanContext& ctx, long long line, std::size_t after) override {
    say("stopped " + context(ctx) + " at " + number(line) + " " +
        number(static_cast<long long>(after)));
  }
  void data_unended(const ScanContext& ctx, long long line) override {
    say("unended " + context(ctx) + " at " + number(line));
  }
  void file_unopened(const ScanContext& ctx, const std::string& path, int error) override {
    say("unopened " + context(ctx) + " " + path + " " + number(error));
  }
  void line_handled(const ScanContext& ctx, const TokenLine& line, int before, int after) override {
    say("handled " + context(ctx) + " " + line_text(ctx.file, line) + " " + number(before) + ">" +
        number(after));
  }
  void lineup_entry(const FileCursor& at, const TokenLine& line, const LineupEntry& e) override {
    // The batter must not be null here. Of the record only its address and last name are read,
    // because the scan may be adding figures to it on another thread.
    say("entry " + line_text(at, line) + " " + number(e.start) + " " + number(e.figures) + " " +
        number(e.row) + " " + number(e.added[0]) + " " + number(e.added[1]) + " " +
        number(e.added[2]) + " " + number(e.added[3]) + " " + record(e.batter) + " " +
        e.batter->last + " " + number(static_cast<int>(e.creation)));
  }
  void lineup_rest(const FileCursor& at, const TokenLine& line, int start,
                   LineupRest why) override {
    say("rest " + line_text(at, line) + " " + number(start) + " " + number(static_cast<int>(why)));
  }
  void notes_step(const FileCursor& at, const TokenLine& line, const NotesStep& s) override {
    std::string text = "step " + line_text(at, line) + " " + number(static_cast<int>(s.notes)) +
                       " " + number(static_cast<int>(s.rule)) + " " + number(s.from) + "-" +
                       number(s.to) + " " + number(s.state_before) + ">" + number(s.state_after) +
                       " " + number(static_cast<int>(s.parenthesis)) + " " + number(s.terminator) +
                       " " + number(s.parenthesis_at) + " " + number(s.parenthesis_open) + " " +
                       record(s.batter) + " " + record(s.pitcher);
    // Keyword steps carry no entry. The entry's words are looked up in the line passed with this
    // very event, so a relay must make them point into its own copy of the line.
    if (s.entry != nullptr) {
      text += " entry " + view(line, s.entry->first) + " " + view(line, s.entry->last) + " " +
              number(s.entry->last_at) + " " + number(s.entry->count) + " " +
              number(s.entry->taken);
    }
    say(text);
  }
  void pitching_heading(const FileCursor& at, const TokenLine& line, int row) override {
    say("heading " + line_text(at, line) + " " + number(row));
  }
  void pitcher_line(const FileCursor& at, const TokenLine& line, const PitcherLine& p) override {
    const PitchingFigures& f = p.figures;
    // The first three figures run together without blanks: true, true and 'W', whose code is 87,
    // give 1187.
    say("pitcher " + line_text(at, line) + " " + number(p.p) + " " + number(p.row) + " " +
        record(p.pitcher) + " " + p.pitcher->last + " " + number(static_cast<int>(p.creation)) +
        " " + number(f.fits) + number(f.has_decision) + number(f.decision) + " " +
        number(f.innings_at) + " " + number(f.thirds_read) + " " + number(f.figures_at) + " " +
        number(f.whole) + "." + number(f.thirds) + " " + number(f.h) + " " + number(f.r) + " " +
        number(f.er) + " " + number(f.bb) + " " + number(f.so) + " " + number(f.hr));
  }
  void pitcher_line_dropped(const FileCursor& at, const TokenLine& line,
                            DroppedPitcherLine why) override {
    say("dropped " + line_text(at, line) + " " + number(static_cast<int>(why)));
  }
  void pitching_lines_left(const FileCursor& at, const TokenLine& line,
                           const LeavingLine& left) override {
    say("left " + line_text(at, line) + " " + number(static_cast<int>(left.why)) + " " +
        number(left.p) + " " + number(left.figures.h) + " " + number(left.figures.whole));
  }
};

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
  // Static, so that the direct scan and both relayed ones name the same two records; their
  // addresses are part of the compared text.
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
  // The remainder runs over 0 to 3, the four reasons of LineupRest. A line of six tokens gives 2,
  // kTooShort; it also names both records in the step below and is handed on.
  observer.lineup_rest(at, line, line.count, static_cast<LineupRest>(line.count % 4));
  // The entry and the step are locals that are gone when the handler returns, while a relay with
  // its own thread may tell them later. They reach the target intact only if the relay copies them
  // during the call.
  NameEntry entry;
  entry.start(line, 1);
  for (int i = 2; i <= line.count; ++i) entry.take(line, i);
  entry.drop_terminator(line.count);
  NotesStep step;
  step.rule = NotesRule::kNameEntry;
  step.from = 1;
  step.to = line.count;
  step.state_before = section;
  step.state_after = 'B';
  step.entry = &entry;
  step.terminator = ',';
  step.batter = line.count % 2 == 0 ? &cast.batter : nullptr;
  step.pitcher = line.count % 3 == 0 ? &cast.pitcher : nullptr;
  observer.notes_step(at, line, step);
  // The same step object is changed and sent again, so the first event must already have been
  // copied with its entry.
  step.entry = nullptr;
  step.rule = NotesRule::kKeyword;
  step.notes = Notes::kPitching;
  observer.notes_step(at, line, step);
  observer.pitching_heading(at, line, n % 2);
  PitcherLine pitched;
  pitched.p = 2;
  // Hits to home runs are 1 to 6, all different, so that two of them exchanged on the way would
  // show in the text.
  pitched.figures = {true, true, 'W', 3, true, 5, n, 2, 1, 2, 3, 4, 5, 6};
  pitched.pitcher = &cast.pitcher;
  observer.pitcher_line(at, line, pitched);
  observer.pitcher_line_dropped(at, line, DroppedPitcherLine::kTooFewFigures);
  observer.pitching_lines_left(at, line, {LeftPitchingLines::kEndsInPeriod, 3, pitched.figures});
  // The context is overwritten at each line. A relay that kept a reference to it would tell the
  // values of a later line with this one's events.
  ctx.game.visiting = n;
  ctx.notes.sp_state = line.count;
  // Goes round the seven states, 6 being followed by 0, so every slot of the handler table has to
  // be filled.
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

// Scans four files in one context and returns the target's text. For the direct run `observer` and
// `target` are the same object and `relay` is null; for a relayed run `observer` is the relay and
// `target` the observer behind it.
std::string scan_told(ScanObserver& observer, const scorby_test::TempDir& dir, ObserverRelay* relay,
                      EventText& target) {
  scorby_test::CapturedStream quiet;
  ScanContext ctx;
  ctx.run.err = quiet.get();
  ctx.run.show_progress = false;
  ctx.run.observer = &observer;
  const SectionHandlers handlers = everything_told();
  const auto call = [&](const std::string& what) {
    if (relay != nullptr) {
      // `what` is captured by value because the call may be made after this function has returned.
      // Going through run_there keeps its place among the events; writing to the target from here
      // would not.
      relay->run_there([&target, what] { target.say("call " + what); });
    } else {
      target.say("call " + what);
    }
  };
  parse_data(ctx, handlers, dir / "many.box");
  call("between");
  // This file is never written, so the scan has a file that it cannot open between two that it
  // can.
  parse_data(ctx, handlers, dir / "gone.box");
  call("after the unopened");
  parse_data(ctx, handlers, dir / "short.box");
  parse_data(ctx, handlers, dir / "blank-end.box");
  // Has to come before `told` is read: it waits until the target has been told everything.
  if (relay != nullptr) relay->finish();
  return target.told;
}

TEST(ObserverRelay, TellsEveryEventAsTheScanToldIt) {
  scorby_test::TempDir dir;
  dir.write("many.box", lines_of_every_kind());
  dir.write("short.box", "AMERICAN LEAGUE\nno line feed at the end");
  dir.write("blank-end.box", "one line\n\n\n");

  EventText direct;
  const std::string told = scan_told(direct, dir, nullptr, direct);
  // 20 << 20 is 20,971,520 bytes. With much less text the relay might never have to pass on many
  // chunks, and equal texts would prove little.
  ASSERT_GT(told.size(), std::size_t{20} << 20);

  // On a thread of its own, and on the scan's, a block at a time.
  for (const RelayThread thread : {RelayThread::kOwn, RelayThread::kScanThread}) {
    // Declared before the relay so that it outlives it: the relay's destructor may still tell it
    // events.
    EventText behind;
    behind.pause_first = std::chrono::milliseconds(300);  // the scan then waits for room
    ObserverRelay relay(behind, thread);
    const std::string relayed = scan_told(relay, dir, &relay, behind);
    // The first difference, not the whole text.
    std::size_t same = 0;
    while (same < told.size() && same < relayed.size() && told[same] == relayed[same]) ++same;
    // Where no line feed stands before the difference, rfind returns npos, and adding 1 wraps to
    // 0, the start of the text.
    EXPECT_EQ(same, told.size()) << "first difference at byte " << same << ":\n"
                                 << told.substr(told.rfind('\n', same) + 1, 300) << "\nrelayed:\n"
                                 << relayed.substr(relayed.rfind('\n', same) + 1, 300);
    // Needed beside the check above, which also holds when the relay told everything and then
    // something more.
    EXPECT_EQ(relayed.size(), told.size());
  }
}

// A line whose tokens and name words stand where no splitter writes them.
TEST(ObserverRelay, TellsLinesOfAnyMaking) {
  static Cast cast;
  const std::string words = "Moravec Tolland.";
  TokenLine line;
  line.raw = "2B--Moravec Tolland.";
  line.count = 3;
  line.tokens[0] = std::string_view(line.raw).substr(0, 3);
  // Tokens 2 and 3 view `words`, not the raw line, although the same letters stand there too.
  // Moravec and its blank are eight characters, so token 3 starts at 8.
  line.tokens[1] = std::string_view(words).substr(0, 7);
  line.tokens[2] = std::string_view(words).substr(8);
  line.views = nullptr;  // where they stand is found in the raw bytes
  NameEntry entry;
  entry.first = line.tokens[1];
  // Reads like the start of token 3 but has another address. A relay that looked for the word by
  // its letters would place it in that token and fail the comparison.
  entry.last = "Tolland";  // a literal, in no token
  entry.last_at = 3;
  NotesStep step;
  step.rule = NotesRule::kNameEntry;
  step.entry = &entry;
  FileCursor at{"made.box", 4};

  EventText direct;
  EventText behind;
  ObserverRelay relay(behind);
  for (ScanObserver* observer :
       {static_cast<ScanObserver*>(&direct), static_cast<ScanObserver*>(&relay)}) {
    observer->notes_step(at, line, step);
    // The line object and number are the same as for the step before, so the relay does not write
    // the line again but tells this event with the copy it has.
    observer->lineup_entry(at, line, {1, 2, 0, {1, 2, 3, 4}, &cast.batter, Creation::kFound});
  }
  relay.finish();
  EXPECT_EQ(behind.told, direct.told);
  // Checks the direct text itself, as the comparison alone would pass if view() lost the places in
  // both.
  EXPECT_NE(direct.told.find("[Moravec] in token 2 at 0 [Tolland] elsewhere"), std::string::npos)
      << direct.told;
}

// What the observer throws comes back to the scan's thread at the end; it
// is told nothing after it, and the scan is not held up.
TEST(ObserverRelay, ThrowsAtTheEndWhatTheObserverThrew) {
  struct Failing final : ScanObserver {
    int told = 0;
    void file_begun(const ScanContext&) override {
      // Counts before throwing, so the event that fails is included in the 3 expected below.
      if (++told == 3) throw std::runtime_error("out of room");
    }
  };
  for (const RelayThread thread : {RelayThread::kOwn, RelayThread::kScanThread}) {
    Failing failing;
    ObserverRelay relay(failing, thread);
    ScanContext ctx;
    // Enough files to fill every chunk the relay may keep waiting.
    for (int i = 0; i < 1000000; ++i) relay.file_begun(ctx);
    EXPECT_THROW(relay.finish(), std::runtime_error);
    // A million events were sent, but none after the third reached the observer. Reading the count
    // here is in order because finish() has returned, if only by throwing.
    EXPECT_EQ(failing.told, 3);
    relay.finish();  // once finished, finished
  }
}

}  // namespace
}  // namespace scorby
