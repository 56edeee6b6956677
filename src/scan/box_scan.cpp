/*
 * Reads one box file line by line as a state machine: `section` picks the handler for a line, and
 * that handler may change it for the next. The path and line number in ctx.file are set before a
 * handler runs. An observer, when there is one, hears of each handler call after it returns. It
 * gets file_begun and later file_ended, even after a read error, but only file_unopened when the
 * open fails.
 */
#include "scan/box_scan.h"

#include <cstring>

#include "scan/scan_observer.h"
#include "text/line_reader.h"
#include "text/text_file.h"

namespace scorby {

namespace {

void report_file_error(const RunSettings& run, const char* what, const std::string& path,
                       int error) {
  // The line end leaves the progress line.
  std::fprintf(run.err, "%s!ERROR! Unable to %s file %s because\n", run.show_progress ? "\n" : "",
               what, path.c_str());
  // Uses the number passed in, not errno, which the write above may have changed.
  std::fprintf(run.err, "!ERROR! parse_data: %s\n", std::strerror(error));
}

constexpr char kBackspaces[] = "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b";

// One call of a section's handler, told to the observer (which a scan
// does not change, so it is looked up once).
LineTaken handle(ScanContext& ctx, const SectionHandlers& handlers, ScanObserver* observer,
                 const TokenLine& line, int& section, Telling telling = Telling::kFirst) {
  // Kept because the handler changes `section` in place and the observer is told both states.
  const int before = section;
  const LineTaken taken = handlers.by_section[static_cast<std::size_t>(before)](ctx, line, section);
  if (observer != nullptr) observer->line_handled(ctx, line, {before, section, telling});
  return taken;
}

// Guards the index into by_section. Once a handler leaves a section outside the table, the file's
// remaining lines are only counted, since no handler runs to change it back.
bool known_section(int section) { return section >= 0 && section < kSectionCount; }

}  // namespace

std::string_view progress_name(std::string_view path) {
  std::size_t cut = path.rfind('\\');
  if (cut == std::string_view::npos) cut = path.rfind('/');
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

int parse_data(ScanContext& ctx, const SectionHandlers& handlers, const std::string& path,
               FileOrigin origin) {
  int error = 0;
  bool regular = origin == FileOrigin::kListedRegular;
  std::FILE* file = regular ? open_listed_file(path, error) : open_text_file(path, error, regular);
  RunSettings& run = ctx.run;
  if (file == nullptr) {
    report_file_error(run, "open", path, error);
    if (run.observer != nullptr) run.observer->file_unopened(FileCursor{path, 0}, {error});
    return 0;
  }
  ctx.file.line_number = 0;
  ctx.file.path = path;
  if (run.observer != nullptr) run.observer->file_begun(ctx, {});

  if (run.show_progress) {
    const std::string_view name = progress_name(path);
    // One write: the name in its 15 columns, then back to the field's start.
    std::fprintf(run.err, "%15.*s%s", static_cast<int>(name.size()), name.data(), kBackspaces);
  }

  int section = kLeagueHeading;
  // Allocated for the run's first opened file, then lent to the reader of each later one.
  if (!run.read_buffer) run.read_buffer.reset(new char[kReaderBlockBytes]);
  LineReader reader(file, run.read_block, run.read_buffer.get());
  reader.short_read = regular ? ShortRead::kEndsData : ShortRead::kMaybeMore;
  TokenLine line;
  ScanObserver* const observer = run.observer;
  while (read_token_line(reader, line) >= 0) {
    ++ctx.file.line_number;
    // Blank lines are skipped only after being counted, so line numbers match the file.
    if (line.count == 0 || !known_section(section)) continue;
    // A line that ends the pitching lines is their first note as well.
    if (handle(ctx, handlers, observer, line, section) == LineTaken::kHandedOn &&
        known_section(section)) {
      handle(ctx, handlers, observer, line, section, Telling::kAgain);
    }
  }
  if (reader.read_error != 0) report_file_error(run, "read", path, reader.read_error);
  if (run.observer != nullptr) {
    if (reader.text_after_stop > 0) {
      const long long stop_line = ctx.file.line_number + (reader.stop_opens_line ? 1 : 0);
      run.observer->data_stopped(ctx, {stop_line, reader.text_after_stop});
    }
    // A read error can also cut the last line short, so it is not told as an unended line.
    if (reader.last_line_unended && reader.read_error == 0) {
      run.observer->data_unended(ctx, {ctx.file.line_number});
    }
    run.observer->file_ended(ctx, {reader.read_error});
  }
  std::fclose(file);
  return 1;
}

}  // namespace scorby
