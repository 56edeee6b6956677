// Damage done to box files the way typing, pasting and copying do it, one
// kind at a time, for the test that measures how much of it scorby-check
// finds. Each kind is told by a fixed random stream, so a seed gives the
// same damage on every machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace scorby_test {

// The generator's raw numbers, which the standard fixes (unlike its
// distributions).
struct DamageRandom {
  explicit DamageRandom(std::uint32_t seed) : engine(seed) {}
  // 0 to n - 1; 0 when n is 0.
  std::size_t below(std::size_t n) { return n == 0 ? 0 : engine() % n; }
  std::mt19937 engine;
};

struct Damage {
  std::string bytes;
  // The offset in `bytes` of the line that holds the fault, where one line
  // does; npos where the fault is a line that is no more, or several.
  std::size_t at = std::string::npos;
};

struct DamageKind {
  const char* name;
  // The damaged bytes; nothing when the file holds no place for this kind.
  std::optional<Damage> (*apply)(DamageRandom& random, const std::string& box);
};

// Every kind: slips of a byte or a line, and each loss that a box score
// can suffer in its notes, decisions, innings, names, line ends, pasted
// characters, keywords and games.
const std::vector<DamageKind>& damage_kinds();

// The line (from 1) that offset `at` of `bytes` stands on.
long long line_at(const std::string& bytes, std::size_t at);

}  // namespace scorby_test
