// How much damage scorby-check finds: a generated season whose box files
// are damaged one kind at a time, one file at a time, each damaged season
// checked as a whole. Of the damaged files whose records scorby reads
// otherwise than the clean file's, at least 99% must draw a finding. The
// rates, and how often the first finding names the damaged line, are
// printed kind by kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "testing/box_damage.h"
#include "testing/run_program.h"
#include "testing/temp_dir.h"

namespace scorby_test {
namespace {

// Files damaged of each kind.
constexpr int kSamples = 24;

// Every record scorby reads from one box file, with all its figures: the
// rows of scorby-league's CSV, sorted, since the order in which players
// first appear is no figure.
std::string records_of(const std::string& dir, const std::string& name) {
  std::istringstream rows(run_league(dir, {"-c", "-a", name}).out);
  std::vector<std::string> sorted;
  for (std::string row; std::getline(rows, row);) sorted.push_back(row);
  std::sort(sorted.begin(), sorted.end());
  std::string records;
  for (const std::string& row : sorted) records += row + "\n";
  return records;
}

// f(i) for i from 0 to n - 1, several at a time.
template <typename F>
auto in_parallel(std::size_t n, F f) {
  using Result = decltype(f(std::size_t{0}));
  std::vector<Result> results(n);
  const std::size_t workers = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::future<void>> running;
  for (std::size_t w = 0; w < workers; ++w) {
    running.push_back(std::async(std::launch::async, [&, w] {
      for (std::size_t i = w; i < n; i += workers) results[i] = f(i);
    }));
  }
  for (std::future<void>& r : running) r.get();
  return results;
}

struct Damaged {
  std::size_t kind;
  std::size_t source;  // the clean file it replaces
  std::string path;    // "damaged/N/" and the clean file's name, below the test's folder
  Damage damage;
};

// What scorby-check says of a season: how many findings, and where the
// first stands.
struct Checked {
  std::size_t findings = 0;
  std::string first;  // "path:line", empty when none
};

Checked check_of(const std::string& dir, const std::vector<std::string>& files) {
  const RunResult r = run_check(dir, files);
  Checked checked;
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);) {
    // The closing sum is no finding: "11 files, 33 games, 1 finding".
    if (lines.peek() == EOF) break;
    if (checked.findings++ > 0) continue;
    const std::size_t colon = line.find(':');
    checked.first = line.substr(0, line.find(':', colon + 1));
  }
  return checked;
}

struct KindTally {
  int damaged = 0;
  int changed = 0;      // records read otherwise
  int found = 0;        // of those, files with a finding
  int one_line = 0;     // changed files whose fault is on one line
  int first_right = 0;  // of those, whose first finding names it
};

// A generated season's box files, in byte order of their names, in the
// folder "clean".
std::vector<std::string> clean_season(const TempDir& temp) {
  RunSpec generate;
  generate.program = "/usr/bin/env";
  generate.word0 = "env";
  generate.args = {"python3",     source_path("tools/gen_corpus.py"),
                   "--out",       temp / "clean",
                   "--megabytes", "0.1",
                   "--players",   "600",
                   "--seed",      "7"};
  EXPECT_EQ(run_scorby(generate).status, 0);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(temp / "clean")) {
    if (entry.path().extension() == ".box") names.push_back(entry.path().filename());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// kSamples damaged files of each kind, each in a folder of its own under
// "damaged" with the name of the file it replaces.
std::vector<Damaged> damage_files(const TempDir& temp, const std::vector<std::string>& names,
                                  const std::vector<std::string>& clean) {
  DamageRandom random(1981);
  const std::vector<DamageKind>& kinds = damage_kinds();
  std::vector<Damaged> damaged;
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    for (int sample = 0, tries = 0; sample < kSamples && tries < 10 * kSamples; ++tries) {
      const std::size_t source = random.below(names.size());
      std::optional<Damage> d = kinds[k].apply(random, clean[source]);
      if (!d || d->bytes == clean[source]) continue;
      const std::string path = "damaged/" + std::to_string(damaged.size()) + "/" + names[source];
      temp.write(path, d->bytes);
      damaged.push_back({k, source, path, *d});
      ++sample;
    }
  }
  return damaged;
}

struct Outcome {
  bool changed = false;  // the records are not the clean file's
  Checked checked;
};

void add_up(KindTally& t, const Damaged& d, const Outcome& o) {
  ++t.damaged;
  if (!o.changed) return;
  ++t.changed;
  t.found += o.checked.findings > 0 ? 1 : 0;
  if (d.damage.at == std::string::npos) return;
  ++t.one_line;
  const std::string at = d.path + ":" + std::to_string(line_at(d.damage.bytes, d.damage.at));
  t.first_right += o.checked.first == at ? 1 : 0;
}

double percent(int part, int whole) { return whole == 0 ? 100.0 : 100.0 * part / whole; }

void print_rates(const std::vector<KindTally>& tallies, const KindTally& total) {
  const std::vector<DamageKind>& kinds = damage_kinds();
  std::printf("%-30s %8s %8s %8s %7s %12s\n", "damage", "files", "changed", "found", "rate",
              "first named");
  for (std::size_t k = 0; k <= kinds.size(); ++k) {
    const KindTally& t = k < kinds.size() ? tallies[k] : total;
    // The first finding's line is told only for faults of one line.
    const std::string first =
        t.one_line == 0 ? "-"
                        : std::to_string(std::lround(percent(t.first_right, t.one_line))) + "%";
    std::printf("%-30s %8d %8d %8d %6.1f%% %12s\n", k < kinds.size() ? kinds[k].name : "all",
                t.damaged, t.changed, t.found, percent(t.found, t.changed), first.c_str());
  }
}

TEST(CheckDamage, FindsNearlyEveryDamageThatChangesTheFigures) {
  const TempDir temp;
  const std::vector<std::string> names = clean_season(temp);
  ASSERT_FALSE(names.empty());
  std::vector<std::string> clean;
  std::vector<std::string> season;  // the files as scorby-check is given them
  for (const std::string& name : names) {
    clean.push_back(read_file(temp / "clean/" + name));
    season.push_back("clean/" + name);
  }
  // The clean season draws no finding: what a damaged one draws is the damage's.
  ASSERT_EQ(check_of(temp.path(), season).findings, 0u);
  const std::vector<Damaged> damaged = damage_files(temp, names, clean);
  const std::vector<std::string> clean_records =
      in_parallel(names.size(), [&](std::size_t i) { return records_of(temp.path(), season[i]); });
  const std::vector<Outcome> outcomes = in_parallel(damaged.size(), [&](std::size_t i) {
    const Damaged& d = damaged[i];
    std::vector<std::string> files = season;
    files[d.source] = d.path;
    return Outcome{records_of(temp.path(), d.path) != clean_records[d.source],
                   check_of(temp.path(), files)};
  });

  std::vector<KindTally> tallies(damage_kinds().size());
  KindTally total;
  std::string missed;
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    add_up(tallies[damaged[i].kind], damaged[i], outcomes[i]);
    add_up(total, damaged[i], outcomes[i]);
    if (outcomes[i].changed && outcomes[i].checked.findings == 0) {
      missed += " " + damaged[i].path + " (" + damage_kinds()[damaged[i].kind].name + ")";
    }
  }
  print_rates(tallies, total);
  EXPECT_GE(percent(total.found, total.changed), 99.0) << "changed but not found:" << missed;
  // Every kind is damage that happens, and most of it changes the figures.
  EXPECT_GT(total.changed, static_cast<int>(damaged.size()) / 2);
}

}  // namespace
}  // namespace scorby_test
