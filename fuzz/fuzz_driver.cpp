// Arbitrary bytes as the command line: the input cut at NUL bytes gives
// the argument words, word 0 included (an empty input gives none at all),
// and scorby::run() is called in a scratch directory that holds a small
// game, three roster files and a file without a game.
//
// The words must stay inside the scratch directory: a path such as
// /dev/zero or /proc/kmsg would never end, and a pattern over a large
// directory would only be slow. So a word may hold '/' only as its first
// character, in a word of at most two characters that is no pattern (the
// options /a, /b and so on), and never "..".
#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "driver/run.h"
#include "fuzz_support.h"
#include "testing/good_game.h"

namespace {

constexpr std::size_t kMaxWords = 32;

bool stays_in_scratch_dir(std::string_view word) {
  if (word.find("..") != std::string_view::npos) return false;
  const std::size_t slash = word.find('/');
  if (slash == std::string_view::npos) return true;
  return slash == 0 && word.size() <= 2 && word.find_first_of("*?/", 1) == std::string_view::npos;
}

void enter_scratch_dir() {
  static const bool entered = [] {
    const std::string& dir = scorby_fuzz::scratch_dir();
    scorby_fuzz::write_bytes(dir + "/good.box", scorby_test::kGoodGame);
    scorby_fuzz::write_bytes(dir + "/other.box", "no game here\n");
    scorby_fuzz::write_bytes(dir + "/batters", "Remy\nGarcia AL\nNobody NL\n");
    scorby_fuzz::write_bytes(dir + "/pitchers", "Stieb\nTorrez AL\n");
    scorby_fuzz::write_bytes(dir + "/batters.NYY", "Rice\nLloyd Moseby\n");
    if (chdir(dir.c_str()) != 0) scorby_fuzz::fail("cannot enter the scratch directory");
    return true;
  }();
  (void)entered;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  enter_scratch_dir();
  const std::string_view input = scorby_fuzz::as_text(data, size);
  std::vector<std::string> words;
  if (!input.empty()) {
    for (std::string_view word : scorby_fuzz::split_at(input, std::string_view("\0", 1))) {
      if (!stays_in_scratch_dir(word)) return -1;  // not worth keeping
      words.emplace_back(word);
    }
  }
  if (words.size() > kMaxWords) return -1;

  std::vector<const char*> argv;
  for (const std::string& word : words) argv.push_back(word.c_str());
  argv.push_back(nullptr);
  std::FILE* sink = scorby_fuzz::null_stream();
  scorby::run(static_cast<int>(words.size()), argv.data(), sink, sink);
  return 0;
}
