#include "scan/box_scan.h"

#include <cstring>

#include "scan/scan_observer.h"
#include "text/line_reader.h"
#include "text/text_file.h"

namespace scorby {

namespace {

void report_file_error(const ScanContext& ctx, const char* what, const std::string& path,
                       int error) {
  // The line end leaves the progress line.
  std::fprintf(ctx.err, "%s!ERROR! Unable to %s file %s because\n", ctx.show_progress ? "\n" : "",
               what, path.c_str());
  std::fprintf(ctx.err, "!ERROR! parse_data: %s\n", std::strerror(error));
}

constexpr char kBackspaces[] = "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b";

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
  if (file == nullptr) {
    report_file_error(ctx, "open", path, error);
    if (ctx.observer != nullptr) ctx.observer->file_unopened(ctx, path, error);
    return 0;
  }
  ctx.line_number = 0;
  ctx.path = path;
  if (ctx.observer != nullptr) ctx.observer->file_begun(ctx);

  if (ctx.show_progress) {
    const std::string_view name = progress_name(path);
    // One write: the name in its 15 columns, then back to the field's start.
    std::fprintf(ctx.err, "%15.*s%s", static_cast<int>(name.size()), name.data(), kBackspaces);
  }

  int section = kLeagueHeading;
  if (!ctx.read_buffer) ctx.read_buffer.reset(new char[kReaderBlockBytes]);
  LineReader reader(file, ctx.read_block, ctx.read_buffer.get());
  reader.short_read = regular ? ShortRead::kEndsData : ShortRead::kMaybeMore;
  TokenLine line;
  while (read_token_line(reader, line) >= 0) {
    ++ctx.line_number;
    if (line.count == 0) continue;
    if (section >= 0 && section < kSectionCount) {
      handlers.by_section[static_cast<std::size_t>(section)](ctx, line, section);
    }
  }
  if (reader.read_error != 0) report_file_error(ctx, "read", path, reader.read_error);
  if (ctx.observer != nullptr) ctx.observer->file_ended(ctx, reader.read_error);
  std::fclose(file);
  return 1;
}

}  // namespace scorby
