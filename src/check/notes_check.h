// The notes of a game as scorby credits them: each name against the
// game's players, keywords where names stand or in lower case, items that
// swallow the next, items and names given twice, counts, the parentheses,
// the runners left on base, and the items left open.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "check/findings.h"
#include "check/game_check.h"
#include "check/game_sums.h"
#include "check/lower_case_keywords.h"
#include "check/swallowed_items.h"
#include "scan/scan_observer.h"
#include "text/token_line.h"

namespace scorby {

struct NotesCheck {
  // The parenthesis that a name entry of the batting notes left open.
  std::string open_parenthesis;
  long long open_line = 0;
  int open_at = 0;  // its token
  // Names of the E item that scorby credits to no batter of the game, or
  // to a batter of another first name: whether they are pitchers of the
  // game is known once its pitching lines are read. The finding (if any)
  // is made if they are not; if they are, an error credited to another
  // record is one.
  struct UnfoundError {
    long long line;
    std::string first;
    std::string last;
    long long count;
    std::string finding;
    long long cause;
    const BatterIdentity* credited = nullptr;
    bool counted = false;                       // for the side of the batter credited
    FindingKind kind = FindingKind::kNoPlayer;  // of the finding
  };
  std::vector<UnfoundError> unfound_errors;
  SwallowedItem swallowed;
  // Of the game: the items opened, by kind and state, and the line of each.
  struct Opened {
    Notes notes;
    int state;
    long long line;
  };
  std::vector<Opened> opened;
  // Bit (state & 63) of a kind's mask: an item of that kind and state may
  // be among them. Nearly every keyword opens an item new to its game.
  std::array<std::uint64_t, 2> opened_states{};
  // The items of the notes, numbered as they open; the pitchers and the
  // players of other games named by the item being read (the game's
  // batters carry the number of the latest item that named them).
  std::uint32_t item = 0;
  std::vector<const void*> named;
  // Of the game: the lineup lines found to misspell a player of other games.
  std::vector<long long> misspelt;
  // The words of a LOB item since its latest figure: a club's city.
  std::string club_words;
  // The latest name entry or word of the item being read: its line, and
  // whether it ran to the end of its line without a comma or period.
  long long previous_line = 0;
  bool previous_open = false;
  // A parenthesis left open on this line reads on over the lines after it.
  long long reads_on_from = 0;
  // Between items, in words that scorby reads past up to their period: an
  // item it has no keyword for (HBP) or a sentence ("Lopez pitched to 3
  // batters in the 9th.").
  bool reading_past = false;
};

// A new game: no item of it has been read yet.
void start_game_notes(NotesCheck& notes);

// Notes where a name entry leaves its parenthesis open, whatever game.
void remember_parenthesis(NotesCheck& notes, const TokenLine& line, const NotesStep& entry,
                          long long number);

// A keyword that opens an item on line `number`: an item given twice, a
// finding then, and the return is true.
bool check_keyword(const TokenLine& line, const NotesStep& step, long long number,
                   GameCheck& check);

// One name entry of line `number` in a game: the findings on it, and its
// count for its batter's side.
void check_note_entry(const TokenLine& line, const NotesStep& entry, long long number,
                      GameCheck& check);

// Whether token `at`, passed over between items, is a word of an item that
// scorby has no keyword for (HBP) or of a "pitched to" sentence: a name
// there is no lost figure.
bool read_past(NotesCheck& notes, const TokenLine& line, int at);

// A word that the notes pass over between items: a player's name there
// lost its keyword or its comma, a finding then, and the return is true.
bool check_passed_over(const TokenLine& line, const NotesStep& step, long long number,
                       GameCheck& check);

// A word of a DP or LOB item, which scorby passes over, and what it is as
// a keyword: the LOB figures, and a keyword that the item swallows.
void check_club_item(const TokenLine& line, const NotesStep& step, KeywordReading keyword,
                     long long number, GameCheck& check);

// The words that the parenthesis rule passed over.
void check_parenthesis_end(const TokenLine& line, const NotesStep& step, long long number,
                           GameCheck& check);

// The item that swallowed a keyword has ended, or the notes have.
void end_item(NotesCheck& notes, FindingLog& log);

// The keywords in lower case among the words of a notes line that stand
// in no name entry: bit i of `lower_keywords` is set for token i.
void check_lower_case_keywords(const TokenLine& line, Notes notes, std::uint32_t lower_keywords,
                               long long number, GameCheck& check);

// The E names that are no batter of the game, now that its pitchers are
// known: a pitcher's error counts for his side.
void resolve_errors(GameCheck& check);

// The finding of an item (state `state`) still open `where` ("where the
// batting notes end"): the notes of `whose` ("the next game's") are read as
// its names.
std::string open_item_message(Notes notes, int state, const char* where, const char* whose);

}  // namespace scorby
