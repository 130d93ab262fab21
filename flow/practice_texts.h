// The practice mode's texts: the hint's mark above each column and its legend, the hint as a
// screen reader says it, and the lines of the review of a game. Each is formed in place, in
// code page 850, without touching the heap.
//
// A hint is one short mark per column, at most HINT_MARK_WIDTH characters: it fits above
// each column in both editions (the text edition's columns are 6 characters apart, the
// graphics edition's 90 pixels, 11 characters of the 8 x 8 font), and one legend line of at
// most HINT_LEGEND_WIDTH characters explains the marks on either screen's free rows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "computer/verdict.h"
#include "flow/language.h"
#include "platform/codepage.h"
#include "rules/fixed_string.h"

inline constexpr std::size_t HINT_MARK_WIDTH = 5;
inline constexpr std::size_t HINT_LEGEND_WIDTH = 78;

// By VerdictKind: the mark of a full column, and the letter in front of the number of coins.
inline constexpr std::array<ByLanguage, 4> HINT_MARKS = {{
    {"voll"_cp850, "full"_cp850},
    {"S"_cp850, "W"_cp850},
    {"U"_cp850, "D"_cp850},
    {"N"_cp850, "L"_cp850},
}};

inline constexpr ByLanguage HINT_LEGEND = {
    "Sn: Sieg mit n deiner Münzen  U: unentschieden  Nn: verloren nach n Münzen"_cp850,
    "Wn: win with n of your coins  D: draw  Ln: lost after n of your coins"_cp850,
};

// Where the legend stands while the hint is worked out (the solver may take seconds for a
// position of few coins outside the book); shorter than the legend, which covers it.
inline constexpr ByLanguage HINT_THINKING = {"Einen Moment ..."_cp850, "One moment ..."_cp850};

// The hint for a screen reader, a sentence a column; by VerdictKind, the number of coins
// between the two parts.
inline constexpr ByLanguage HINT_COLUMN = {"Spalte "_cp850, "Column "_cp850};
inline constexpr std::array<std::array<ByLanguage, 2>, 4> HINT_SENTENCES = {{
    {{{": voll."_cp850, ": full."_cp850}, {""_cp850, ""_cp850}}},
    {{{": Sieg mit "_cp850, ": you win with "_cp850}, {" deiner Münzen."_cp850, " of your coins."_cp850}}},
    {{{": unentschieden."_cp850, ": a draw."_cp850}, {""_cp850, ""_cp850}}},
    {{{": verloren nach "_cp850, ": you lose after "_cp850}, {" deiner Münzen."_cp850, " of your coins."_cp850}}},
}};

// The move prompt's two choices of the practice mode, as the pages' buttons name them.
inline constexpr ByLanguage HINT_BUTTON = {"Tipp"_cp850, "Hint"_cp850};
inline constexpr ByLanguage TAKE_BACK_BUTTON = {"Zurück"_cp850, "Take back"_cp850};

inline constexpr ByLanguage REVIEW_TITLE = {"Wo das Spiel kippte"_cp850, "Where the game turned"_cp850};
inline constexpr ByLanguage REVIEW_MOVES = {"Die Partie: "_cp850, "The game: "_cp850};

// While the review is worked out, and below it.
inline constexpr ByLanguage REVIEW_THINKING = {"Einen Moment, die Partie wird durchgesehen ..."_cp850,
                                               "One moment, the game is being looked through ..."_cp850};
inline constexpr ByLanguage REVIEW_GO_ON = {"Weiter mit einer Taste."_cp850, "Press a key to go on."_cp850};

// A turning point's line: "Round 9: Ann played column 2; columns 3, 4 or 5 kept the draw."
inline constexpr ByLanguage REVIEW_ROUND = {"Zug "_cp850, "Round "_cp850};
inline constexpr ByLanguage REVIEW_PLAYED = {" spielte Spalte "_cp850, " played column "_cp850};
inline constexpr std::array<ByLanguage, 2> REVIEW_COLUMNS = {{
    {"; Spalte "_cp850, "; column "_cp850},
    {"; Spalten "_cp850, "; columns "_cp850},
}};
inline constexpr ByLanguage REVIEW_OR = {" oder "_cp850, " or "_cp850};

// What the columns named would have done, by what the position gave and what the coin gave:
// each for one column and for several.
enum class Kept : std::uint8_t { Win, WinSooner, Draw, LongerLoss };
inline constexpr std::array<std::array<ByLanguage, 2>, 4> REVIEW_KEPT = {{
    {{{" hätte den Sieg gehalten."_cp850, " kept the win."_cp850},
      {" hätten den Sieg gehalten."_cp850, " kept the win."_cp850}}},
    {{{" hätte schneller gewonnen."_cp850, " would have won sooner."_cp850},
      {" hätten schneller gewonnen."_cp850, " would have won sooner."_cp850}}},
    {{{" hätte das Unentschieden gehalten."_cp850, " kept the draw."_cp850},
      {" hätten das Unentschieden gehalten."_cp850, " kept the draw."_cp850}}},
    {{{" hätte länger durchgehalten."_cp850, " would have held out longer."_cp850},
      {" hätten länger durchgehalten."_cp850, " would have held out longer."_cp850}}},
}};
// Follows the name of a player without a turning point.
inline constexpr ByLanguage REVIEW_NOTHING_LOST = {
    " hat nichts verschenkt: jede Münze war so gut wie perfektes Spiel."_cp850,
    " gave nothing away: every coin was as good as perfect play."_cp850,
};

namespace practice_texts {

template <std::size_t N>
constexpr void append(FixedString<N>& text, std::string_view part) {
    for (const char c : part)
        if (text.length < N) text.chars[text.length++] = c;
}

// 1 to 35, as the game writes numbers: no leading zero.
template <std::size_t N>
constexpr void appendNumber(FixedString<N>& text, int number) {
    if (number >= 10) append(text, std::string_view(&"0123456789"[number / 10], 1));
    append(text, std::string_view(&"0123456789"[number % 10], 1));
}

constexpr Kept keptOf(const TurningPoint& point) {
    if (point.kept.kind == VerdictKind::Win)
        return point.played.kind == VerdictKind::Win ? Kept::WinSooner : Kept::Win;
    return point.kept.kind == VerdictKind::Draw ? Kept::Draw : Kept::LongerLoss;
}

}  // namespace practice_texts

using HintMark = FixedString<HINT_MARK_WIDTH>;

// "W3", "D", "L12", "full" (German "S3", "U", "N12", "voll").
constexpr HintMark hintMark(const Verdict& verdict, Language language) {
    HintMark mark;
    practice_texts::append(mark, inLanguage(HINT_MARKS[static_cast<std::size_t>(verdict.kind)], language));
    if (verdict.coins > 0) practice_texts::appendNumber(mark, verdict.coins);
    return mark;
}

using HintSentence = FixedString<48>;

// "Column 3: you win with 2 of your coins." for column 1-7.
constexpr HintSentence hintSentence(int column, const Verdict& verdict, Language language) {
    const auto& parts = HINT_SENTENCES[static_cast<std::size_t>(verdict.kind)];
    HintSentence sentence;
    practice_texts::append(sentence, inLanguage(HINT_COLUMN, language));
    practice_texts::appendNumber(sentence, column);
    practice_texts::append(sentence, inLanguage(parts[0], language));
    if (verdict.coins == 0) return sentence;
    practice_texts::appendNumber(sentence, verdict.coins);
    practice_texts::append(sentence, inLanguage(parts[1], language));
    return sentence;
}

using ReviewLine = FixedString<NAME_CAPACITY + 96>;

// A player's line of the review, for the player's name (code page 850).
constexpr ReviewLine reviewLine(const TurningPoint& point, std::string_view name, Language language) {
    using practice_texts::append;
    using practice_texts::appendNumber;
    ReviewLine line;
    if (!point.found) {
        append(line, name);
        append(line, inLanguage(REVIEW_NOTHING_LOST, language));
        return line;
    }
    append(line, inLanguage(REVIEW_ROUND, language));
    appendNumber(line, point.round);
    append(line, ": ");
    append(line, name);
    append(line, inLanguage(REVIEW_PLAYED, language));
    appendNumber(line, point.column);
    int columns = 0;
    for (int column = 1; column <= BOARD_COLUMNS; ++column) columns += (point.keptColumns >> (column - 1)) & 1;
    append(line, inLanguage(REVIEW_COLUMNS[columns > 1 ? 1 : 0], language));
    int named = 0;
    for (int column = 1; column <= BOARD_COLUMNS; ++column) {
        if ((point.keptColumns >> (column - 1) & 1u) == 0) continue;
        if (named > 0) append(line, named + 1 == columns ? inLanguage(REVIEW_OR, language) : ", ");
        appendNumber(line, column);
        ++named;
    }
    append(line, inLanguage(REVIEW_KEPT[static_cast<std::size_t>(practice_texts::keptOf(point))][columns > 1 ? 1 : 0],
                            language));
    return line;
}
