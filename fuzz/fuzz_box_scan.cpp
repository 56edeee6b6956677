// Arbitrary bytes as box files and roster files: everything before the
// first 0xFF 0xFE pair is box file text, cut into up to four files at each
// 0xFF 0xFD pair and scanned in order into one registry with one scan
// context; what follows is the batting roster, and after a further 0xFF
// 0xFD the pitching roster (the batting roster's bytes when there is
// none). Then the full listing and both reports are printed. The same
// files are then checked as scorby-check checks them, rosters included;
// the check's reading must leave a registry that lists alike.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "check/box_check.h"
#include "check/roster_check.h"
#include "fuzz_support.h"
#include "game/box_score_handlers.h"
#include "registry/registry.h"
#include "reports/batting_report.h"
#include "reports/full_listing.h"
#include "reports/pitching_report.h"
#include "scan/box_scan.h"
#include "text/line_reader.h"

namespace {

constexpr std::string_view kRosterMark = "\xFF\xFE";
constexpr std::string_view kFileMark = "\xFF\xFD";
constexpr std::size_t kMaxBoxFiles = 4;
// Small enough that a few games run the registry out of room.
constexpr std::size_t kRecordLimit = 64;

// The full listing of a registry, as text.
std::string listing(const scorby::Registry& registry) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* stream = open_memstream(&text, &size);
  if (stream == nullptr) scorby_fuzz::fail("cannot open a memory stream");
  scorby::print_full_listing(registry, stream);
  std::fclose(stream);
  std::string copy(text, size);
  std::free(text);
  return copy;
}

// The run's one read block, lent to each input's two scans in turn.
std::unique_ptr<char[]>& spare_read_buffer() {
  static std::unique_ptr<char[]> buffer(new char[scorby::kReaderBlockBytes]);
  return buffer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = scorby_fuzz::as_text(data, size);
  const std::size_t cut = input.find(kRosterMark);
  const std::string_view box_part = input.substr(0, cut);
  const std::string_view roster_part =
      cut == std::string_view::npos ? std::string_view() : input.substr(cut + kRosterMark.size());

  std::vector<std::string_view> boxes = scorby_fuzz::split_at(box_part, kFileMark);
  if (boxes.size() > kMaxBoxFiles) boxes.resize(kMaxBoxFiles);
  const std::vector<std::string_view> rosters = scorby_fuzz::split_at(roster_part, kFileMark);

  const std::string& dir = scorby_fuzz::scratch_dir();
  const std::string batting_roster = dir + "/batters";
  const std::string pitching_roster = dir + "/pitchers";
  scorby_fuzz::write_bytes(batting_roster, rosters[0]);
  scorby_fuzz::write_bytes(pitching_roster, rosters.size() > 1 ? rosters[1] : rosters[0]);

  std::FILE* sink = scorby_fuzz::null_stream();
  scorby::Registry registry;
  registry.record_limit = kRecordLimit;
  scorby::ScanContext ctx;
  ctx.run.registry = &registry;
  ctx.run.err = sink;
  ctx.run.read_buffer = std::move(spare_read_buffer());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const std::string path = dir + "/game" + std::to_string(i) + ".box";
    scorby_fuzz::write_bytes(path, boxes[i]);
    if (scorby::parse_data(ctx, scorby::kBoxScoreHandlers, path) != 1)
      scorby_fuzz::fail("a written box file did not open");
  }
  spare_read_buffer() = std::move(ctx.run.read_buffer);

  scorby::print_full_listing(registry, sink);
  scorby::print_batting_report(registry, batting_roster, sink, sink);
  scorby::print_pitching_report(registry, pitching_roster, sink, sink);

  scorby::FindingLog log;
  log.out = sink;
  scorby::BoxCheck check(log);
  scorby::Registry checked_registry;
  checked_registry.record_limit = kRecordLimit;
  scorby::ScanContext checked;
  checked.run.registry = &checked_registry;
  checked.run.err = sink;
  checked.run.observer = &check;
  checked.run.read_buffer = std::move(spare_read_buffer());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const std::string path = dir + "/game" + std::to_string(i) + ".box";
    scorby::parse_data(checked, scorby::kBoxScoreHandlers, path);
  }
  spare_read_buffer() = std::move(checked.run.read_buffer);
  scorby::check_roster(checked_registry, batting_roster, scorby::RosterKind::kBatters, log);
  scorby::check_roster(checked_registry, pitching_roster, scorby::RosterKind::kPitchers, log);
  if (listing(registry) != listing(checked_registry)) {
    scorby_fuzz::fail("the check's reading left other records than scorby's");
  }
  return 0;
}
