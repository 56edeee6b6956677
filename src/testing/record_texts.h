// Records as short texts, for the tests of the pitching handlers and of
// whole box files: one line per pitcher, and the counters the notes credit.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "registry/league.h"
#include "registry/registry.h"

namespace scorby_test {

// A pitcher in one line: "first last team league: w l sv ip_whole+ip_thirds
// h r er bb so hr".
inline std::string describe(const scorby::Pitcher& p) {
  char text[200];
  std::snprintf(text, sizeof text, "%s %s %s %d: %d %d %d %d+%d %d %d %d %d %d %d", p.first, p.last,
                p.team, p.league, p.w, p.l, p.sv, p.ip_whole, p.ip_thirds, p.h, p.r, p.er, p.bb,
                p.so, p.hr);
  return text;
}

inline std::vector<std::string> describe_all(const scorby::Registry& registry) {
  std::vector<std::string> records;
  for (const scorby::Pitcher* p = registry.pitchers.head; p != nullptr; p = p->next) {
    records.push_back(describe(*p));
  }
  return records;
}

// The players a game knows before its notes, in list order.
inline void add_notes_cast(scorby::Registry& r) {
  using scorby::kAmericanLeague;
  for (const char* last : {"Smith", "Jones", "Green", "Brown"}) {
    scorby::add_batter(r, "", last, "BOS", kAmericanLeague);
  }
  scorby::add_batter(r, "Lee", "Jones", "TOR", kAmericanLeague);
  scorby::add_pitcher(r, "", "Brown", "BOS", kAmericanLeague);
  scorby::add_pitcher(r, "Tom", "White", "BOS", kAmericanLeague);
  scorby::add_pitcher(r, "", "White", "MON", scorby::kNationalLeague);
  scorby::add_pitcher(r, "", "Fitzgeraldsonovich", "TOR", kAmericanLeague);
}

template <class Record>
std::string record_name(const Record& p) {
  return scorby::full_name(p.first, p.last);
}

// Every counter that the notes credit, for each player that has one.
inline std::string notes_credits(const scorby::Registry& registry) {
  std::string text;
  const auto add = [&text](const std::string& who, const char* name, std::int32_t value) {
    if (value == 0) return;
    if (!text.empty()) text += "; ";
    text += who + ": " + name + "=" + std::to_string(value);
  };
  for (const scorby::Batter* b = registry.batters.head; b != nullptr; b = b->next) {
    add(record_name(*b), "so", b->so);
    add(record_name(*b), "bb", b->bb);
    add(record_name(*b), "pb", b->pb);
    // The batting notes' counters, for the runs that go through both handlers.
    add(record_name(*b), "2b", b->doubles);
    add(record_name(*b), "hr", b->hr);
    add(record_name(*b), "sb", b->sb);
  }
  for (const scorby::Pitcher* p = registry.pitchers.head; p != nullptr; p = p->next) {
    add("pitcher " + record_name(*p), "wp", p->wp);
    add("pitcher " + record_name(*p), "bk", p->bk);
  }
  return text;
}

}  // namespace scorby_test
