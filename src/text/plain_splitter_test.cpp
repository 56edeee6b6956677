#include "text/plain_splitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/byte_classes.h"
#include "text/full_tokenizer.h"

namespace scorby {
namespace {

// The portable classifier always, and the AVX2 one where it runs.
std::vector<Classifier> classifiers() {
  if (avx2_available()) return {Classifier::kPortable, Classifier::kAvx2};
  return {Classifier::kPortable};
}

// The full tokenizer on a line as text mode reads it: carriage returns
// dropped, 98 characters kept.
std::vector<std::string> full_tokenizer_tokens(std::string line) {
  std::erase(line, '\r');
  char storage[kLineStorage] = {};
  const std::size_t n = std::min<std::size_t>(line.size(), kLineStorage - 2);
  line.copy(storage + 1, n);
  std::string_view slots[kMaxTokens];
  const int count = split_tokens(storage + 1, storage, slots, kMaxTokens, kBoxClasses);
  return std::vector<std::string>(slots, slots + count);
}

std::vector<std::string> tokens_of(const TokenLine& line) {
  std::vector<std::string> tokens;
  for (int i = 1; i <= line.count; ++i) tokens.emplace_back(line.token(i));
  return tokens;
}

// Bytes that the plain splitter takes: no quote, backslash, carriage
// return, NUL or byte beyond ASCII.
bool plain_bytes(const std::string& line) {
  return line.find_first_of(std::string("\"'\\\r\0", 5)) == std::string::npos &&
         std::none_of(line.begin(), line.end(),
                      [](char c) { return (static_cast<unsigned char>(c) & 0x80) != 0; });
}

// The plain splitter, with either classifier, gives what the full
// tokenizer gives for every line it takes, and takes every plain line.
TEST(PlainSplitter, AgreesWithTheFullTokenizer) {
  using namespace std::string_view_literals;  // the alphabet holds a NUL byte
  const std::string_view alphabet = "ab Z9-: \t\"'\\\r\0\n\x80\xff,.()"sv;
  std::uint32_t seed = 12345;
  const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  for (int round = 0; round < 20000; ++round) {
    const std::size_t length = next() % 130;
    const bool plain_only = round % 2 == 0;
    std::string line;
    for (std::size_t i = 0; i < length; ++i) {
      const std::size_t pick = next() % (plain_only ? 8 : alphabet.size());
      line += alphabet[pick];
    }
    const bool plain = line.size() <= 98 && plain_bytes(line);
    for (Classifier classifier : classifiers()) {
      std::string padded = line + std::string(kPlainReadAhead, 'x');
      TokenLine got;
      const bool taken = split_plain(std::string_view(padded.data(), line.size()), got, classifier);
      EXPECT_EQ(taken, plain) << line;
      if (taken) {
        EXPECT_EQ(tokens_of(got), full_tokenizer_tokens(line)) << line;
      }

      // As the next line of a block, ended by a line feed (CR LF too).
      const std::string ending = round % 3 == 0 ? "\r\n" : "\n";
      const std::size_t feed = line.find('\n');
      const std::string first_line = feed == std::string::npos ? line : line.substr(0, feed);
      std::string block = first_line + ending + "next" + std::string(kPlainReadAhead, 'y');
      std::size_t raw = 0;
      TokenLine from_block;
      const std::size_t available = first_line.size() + ending.size() + 4;
      if (split_plain_line(block.data(), available, from_block, raw, classifier)) {
        EXPECT_EQ(raw, first_line.size() + ending.size() - 1) << first_line;
        EXPECT_EQ(tokens_of(from_block), full_tokenizer_tokens(first_line)) << first_line;
      } else {
        const bool first_plain = first_line.size() <= 98 && plain_bytes(first_line);
        EXPECT_FALSE(first_plain) << first_line;
      }
    }
  }
}

}  // namespace
}  // namespace scorby
