// What the name of a lineup entry or a pitcher line holds that no player's
// name holds: scorby makes up a player from it.
#pragma once

#include <string>
#include <unordered_set>

#include "scan/scan_observer.h"
#include "text/token_line.h"

namespace scorby {

// For the name words `from` to `to`: "holds the position \"ph\"" (two
// positions written "ph-1b"), "begins with the footnote \"a\"" ("a-Smith"),
// "holds \":\"" (a colon, a backslash or another sign no name holds, a
// byte 0xFF, a control byte), "holds the digit \"4\"" (a word of letters
// and digits), a last word that is empty (a stray quote), one letter or an
// initial ("Gray J."); empty when the words are names.
std::string name_fault(const TokenLine& line, int from, int to);

// The records of the run whose names hold what no name holds: a name is
// looked at where its record is made; a record found again is looked up.
struct OddNames {
  std::unordered_set<const void*> records;
};

// name_fault for the name of `record` at tokens `from` to `to`, of a
// record made by this line or known to have an odd name.
std::string looked_up_name_fault(OddNames& odd, const void* record, const TokenLine& line, int from,
                                 int to);

// name_fault for the name of `record` at tokens `from` to `to`.
inline std::string record_name_fault(OddNames& odd, const void* record, Creation creation,
                                     const TokenLine& line, int from, int to) {
  // A record found again is nearly always one of a name without a fault.
  if (creation == Creation::kFound && (odd.records.empty() || !odd.records.contains(record))) {
    return {};
  }
  return looked_up_name_fault(odd, record, line, from, to);
}

}  // namespace scorby
