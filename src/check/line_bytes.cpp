#include "check/line_bytes.h"

#include <cstdint>
#include <cstring>

#include "check/findings.h"
#include "check/line_layout.h"

namespace scorby {

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

// Bytes of a word at or above 0x80, or equal to a carriage return.
bool word_not_plain(std::uint64_t word) {
  const std::uint64_t cr = word ^ (kOnes * '\r');
  return ((word | ((cr - kOnes) & ~cr)) & kHighs) != 0;
}

// A character beyond ASCII at `at`: its code point (a byte that starts no
// UTF-8 character is read as Latin-1) and its length in bytes.
struct Character {
  std::uint32_t code;
  std::size_t size;
};

Character character_at(std::string_view raw, std::size_t at) {
  const auto byte = [&raw](std::size_t i) { return static_cast<unsigned char>(raw[i]); };
  const unsigned lead = byte(at);
  const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 1;
  if (size == 1 || at + size > raw.size()) return {lead, 1};
  std::uint32_t code = lead & (0x7F >> size);
  for (std::size_t i = 1; i < size; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return {lead, 1};
    code = code << 6 | (byte(at + i) & 0x3F);
  }
  return {code, size};
}

// The kinds of pasted characters, and what each stands for.
enum PastedKind { kDash, kBlank, kMark, kPastedKinds, kNotPasted = kPastedKinds };
constexpr const char* kWhere[kPastedKinds] = {" where a hyphen belongs", " where a blank belongs",
                                              ""};
constexpr const char* kReads[kPastedKinds] = {"does not split the word there",
                                              "does not split the word there",
                                              "reads it as part of the word"};
constexpr const char* kWhat[kPastedKinds] = {"a dash", "a blank", "a byte-order mark"};

PastedKind pasted(std::uint32_t code) {
  if (code == 0xFEFF) return kMark;
  if ((code >= 0x2010 && code <= 0x2015) || code == 0x2212) return kDash;
  if (code == 0xA0 || (code >= 0x2000 && code <= 0x200B) || code == 0x202F || code == 0x205F ||
      code == 0x3000) {
    return kBlank;
  }
  return kNotPasted;
}

// The name of a pasted character for the message.
std::string character_name(std::uint32_t code) {
  switch (code) {
    case 0x2013:
      return "an en dash (U+2013)";
    case 0x2014:
      return "an em dash (U+2014)";
    case 0x2212:
      return "a minus sign (U+2212)";
    case 0xA0:
      return "a non-breaking space (U+00A0)";
    case 0xFEFF:
      return "a byte-order mark (U+FEFF)";
    default:
      return format_text("%s (U+%04X)", kWhat[pasted(code)], static_cast<unsigned>(code));
  }
}

// The token that holds the byte at `at`; 0 when it stands in none.
int token_holding(const TokenLine& line, std::size_t at) {
  for (int i = 1; i <= line.count; ++i) {
    const TokenSpan span = line.span(i);
    if (at >= span.begin && at < span.end) return i;
  }
  return 0;
}

}  // namespace

bool plain_bytes(std::string_view raw) {
  if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
  std::size_t at = 0;
  for (; at + 8 <= raw.size(); at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, raw.data() + at, 8);
    if (word_not_plain(word)) return false;
  }
  if (at == raw.size()) return true;
  // The last bytes, in one word that may look at bytes already seen.
  std::uint64_t word = 0;
  if (raw.size() >= 8) {
    std::memcpy(&word, raw.data() + raw.size() - 8, 8);
  } else {
    // Zero bytes pass; a word of them has no high bit and no carriage return.
    std::memcpy(&word, raw.data() + at, raw.size() - at);
  }
  return !word_not_plain(word);
}

std::vector<ByteFault> byte_faults(const TokenLine& line) {
  std::vector<ByteFault> faults;
  std::string_view raw = line.raw;
  if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
  bool seen[kPastedKinds] = {};
  for (std::size_t at = 0; at < raw.size();) {
    const auto byte = static_cast<unsigned char>(raw[at]);
    if (byte == '\r') {
      const bool text_after = raw.find_first_not_of('\r', at) != std::string_view::npos;
      if (text_after && (faults.empty() || !faults.front().cuts_line)) {
        faults.insert(faults.begin(),
                      {"carriage returns end the lines here without line feeds: scorby drops "
                       "them and reads the text up to the next line feed as one line",
                       true});
      }
      ++at;
      continue;
    }
    if (byte < 0x80) {
      ++at;
      continue;
    }
    const Character c = character_at(raw, at);
    const PastedKind kind = pasted(c.code);
    if (kind != kNotPasted && !seen[kind]) {
      seen[kind] = true;
      const int token = token_holding(line, at);
      const std::string name = character_name(c.code);
      faults.push_back(
          {token == 0
               ? format_text("%s stands past the words that scorby reads", name.c_str())
               : format_text("\"%s\" holds %s%s: scorby %s", written(line, token, token).c_str(),
                             name.c_str(), kWhere[kind], kReads[kind]),
           false});
    }
    at += c.size;
  }
  return faults;
}

std::string unread_text_fault(const TokenLine& line) {
  // The characters of the line, carriage returns left out, and where the
  // 99th stands.
  std::size_t characters = 0;
  std::size_t past_kept = line.raw.size();
  for (std::size_t at = 0; at < line.raw.size(); ++at) {
    if (line.raw[at] == '\r') continue;
    if (characters++ == static_cast<std::size_t>(kLineKeep)) past_kept = at;
  }
  std::size_t from = past_kept;
  const char* why = "the line runs past the 98 characters that scorby reads";
  if (line.count == kMaxTokens && line.span(kMaxTokens).end < from) {
    from = line.span(kMaxTokens).end;
    why = "the line holds more than the 20 words that scorby reads";
  }
  if (from >= line.raw.size()) return {};
  std::string rest(line.raw.substr(from));
  std::erase(rest, '\r');
  if (rest.find_first_not_of(" \t:-") == std::string::npos) return {};
  return format_text("%s: it passes over \"%s\"", why, rest.c_str());
}

}  // namespace scorby
