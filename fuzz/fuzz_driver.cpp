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

namespace {

constexpr std::size_t kMaxWords = 32;

constexpr std::string_view kGame =
    "AMERICAN LEAGUE\n"
    "Toronto 3 at Boston 5\n"
    "Toronto            AB  R  H BI   Boston             AB  R  H BI\n"
    "Garcia          2b  4  1  2  0   Remy            2b  4  2  2  1\n"
    "Moseby          cf  4  0  1  2   Rice            lf  3  1  1  2\n"
    "TOTALS             8  1  3  2   TOTALS              7  3  3  3\n"
    "Toronto       000 100 020 - 3\n"
    "Boston        200 010 20x - 5\n"
    "E--Garcia. 2B--Remy, Moseby. HR--Rice (4).\n"
    "                    IP  H  R ER BB SO HR\n"
    "Toronto\n"
    "Stieb (L,3-4)         8  3  5  4  2  6  1\n"
    "Boston\n"
    "Torrez (W,5-2)        9  3  3  3  1  4  0\n"
    "SO--Garcia, Rice 2. BB--Moseby. WP--Stieb.\n"
    "UMPIRES--Home, Kaiser; First, Palermo.\n";

bool stays_in_scratch_dir(std::string_view word) {
  if (word.find("..") != std::string_view::npos) return false;
  const std::size_t slash = word.find('/');
  if (slash == std::string_view::npos) return true;
  return slash == 0 && word.size() <= 2 && word.find_first_of("*?/", 1) == std::string_view::npos;
}

void enter_scratch_dir() {
  static const bool entered = [] {
    const std::string dir = scorby_fuzz::make_scratch_dir();
    scorby_fuzz::write_bytes(dir + "/good.box", kGame);
    scorby_fuzz::write_bytes(dir + "/other.box", "no game here\n");
    scorby_fuzz::write_bytes(dir + "/batters", "Remy\nGarcia AL\nNobody NL\n");
    scorby_fuzz::write_bytes(dir + "/pitchers", "Stieb\nTorrez AL\n");
    scorby_fuzz::write_bytes(dir + "/batters.NYY", "Rice\nMoseby\n");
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
