// How much damage scorby-check finds: generated box files damaged one kind
// at a time, each file checked on its own. Of the damaged files whose
// records scorby reads otherwise than the clean file's, at least 99% must
// draw a finding. The rates, and how often the first finding names the
// damaged line, are printed kind by kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "testing/box_damage.h"
#include "testing/run_program.h"
#include "testing/temp_dir.h"

namespace scorby_test {
namespace {

// Files damaged of each kind.
constexpr int kSamples = 16;

// Every record scorby reads from one box file, with all its figures.
std::string records_of(const std::string& dir, const std::string& name) {
  return run_program_in(scorby_league_binary(), "scorby-league", dir, {"-c", "-a", name}).out;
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
  std::string name;    // in the folder of damaged files
  std::string source;  // the clean file
  Damage damage;
};

// What scorby-check says of one file: how many findings, and the line of
// the first (0 when none).
struct Checked {
  std::size_t findings = 0;
  long long first_line = 0;
};

Checked check_of(const std::string& dir, const std::string& name) {
  const RunResult r = run_program_in(scorby_check_binary(), "scorby-check", dir, {name});
  Checked checked;
  const std::string lead = name + ":";
  for (std::size_t at = 0; at < r.out.size();) {
    const std::size_t end = r.out.find('\n', at);
    const std::string line = r.out.substr(at, end - at);
    if (line.starts_with(lead)) {
      if (checked.findings++ == 0) checked.first_line = std::atoll(line.c_str() + lead.size());
    }
    at = end == std::string::npos ? r.out.size() : end + 1;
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

// A generated season's box files, by name, in the folder "clean".
std::map<std::string, std::string> clean_season(const TempDir& temp) {
  RunSpec generate;
  generate.program = "/usr/bin/env";
  generate.word0 = "env";
  generate.args = {"python3",     source_path("tools/gen_corpus.py"),
                   "--out",       temp / "clean",
                   "--megabytes", "0.1",
                   "--players",   "600",
                   "--seed",      "7"};
  EXPECT_EQ(run_scorby(generate).status, 0);
  std::map<std::string, std::string> clean;
  for (const auto& entry : std::filesystem::directory_iterator(temp / "clean")) {
    if (entry.path().extension() == ".box")
      clean[entry.path().filename()] = read_file(entry.path());
  }
  return clean;
}

std::vector<std::string> names_of(const std::map<std::string, std::string>& files) {
  std::vector<std::string> names;
  names.reserve(files.size());
  for (const auto& [name, bytes] : files) names.push_back(name);
  return names;
}

// kSamples files of each kind of damage, in the folder "damaged". Each gets
// a year of its own (1001, 1002, ...), so that no two make one season or
// give the same game twice.
std::vector<Damaged> damage_files(const TempDir& temp,
                                  const std::map<std::string, std::string>& clean) {
  const std::vector<std::string> sources = names_of(clean);
  DamageRandom random(1981);
  const std::vector<DamageKind>& kinds = damage_kinds();
  std::vector<Damaged> damaged;
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    for (int sample = 0, tries = 0; sample < kSamples && tries < 10 * kSamples; ++tries) {
      const std::string& source = sources[random.below(sources.size())];
      std::optional<Damage> d = kinds[k].apply(random, clean.at(source));
      if (!d || d->bytes == clean.at(source)) continue;
      const std::string year = std::to_string(1001 + damaged.size());
      const std::string name = "d" + std::to_string(damaged.size()) + "-" + source.substr(0, 2) +
                               year + source.substr(6);
      temp.write("damaged/" + name, d->bytes);
      damaged.push_back({k, name, source, *d});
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
  t.first_right += o.checked.first_line == line_at(d.damage.bytes, d.damage.at) ? 1 : 0;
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
  const std::map<std::string, std::string> clean = clean_season(temp);
  ASSERT_FALSE(clean.empty());
  const std::vector<Damaged> damaged = damage_files(temp, clean);
  const std::vector<std::string> sources = names_of(clean);
  const std::vector<std::string> clean_records = in_parallel(
      sources.size(), [&](std::size_t i) { return records_of(temp / "clean", sources[i]); });
  std::map<std::string, std::string> records_by_source;
  for (std::size_t i = 0; i < sources.size(); ++i) records_by_source[sources[i]] = clean_records[i];
  const std::string dir = temp / "damaged";
  const std::vector<Outcome> outcomes = in_parallel(damaged.size(), [&](std::size_t i) {
    const Damaged& d = damaged[i];
    return Outcome{records_of(dir, d.name) != records_by_source[d.source], check_of(dir, d.name)};
  });

  std::vector<KindTally> tallies(damage_kinds().size());
  KindTally total;
  std::string missed;
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    add_up(tallies[damaged[i].kind], damaged[i], outcomes[i]);
    add_up(total, damaged[i], outcomes[i]);
    if (outcomes[i].changed && outcomes[i].checked.findings == 0) {
      missed += " " + damaged[i].name + " (" + damage_kinds()[damaged[i].kind].name + ")";
    }
  }
  print_rates(tallies, total);
  EXPECT_GE(percent(total.found, total.changed), 99.0) << "changed but not found:" << missed;
  // Every kind is damage that happens, and most of it changes the figures.
  EXPECT_GT(total.changed, static_cast<int>(damaged.size()) / 2);
}

}  // namespace
}  // namespace scorby_test
