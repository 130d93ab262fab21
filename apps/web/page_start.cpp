// The pages' start options: the address's query, read by the page's side of the host, judged
// by the start options' parser, and a refusal said in both languages, since the game's
// language is not chosen yet.
#include "apps/web/page_start.h"

#include <emscripten.h>

#include <array>
#include <cstdio>
#include <string>

EM_JS(int, pageReadQuery, (char* into, int capacity), { return drobbletopPage.readQuery(into, capacity); });
EM_JS(void, pageRefuseStart, (const char* german, const char* english, const char* value),
      { drobbletopPage.refuse(german, english, value, 2); });
EM_JS(int, pageShowsGraphics, (), { return document.documentElement.dataset.edition === 'graphics' ? 1 : 0; });

namespace {

// The levels' names as a list: "easy, good or perfect", with the language's last word.
std::string levelList(const char* lastJoin) {
    std::string list;
    for (std::size_t i = 0; i < COMPUTER_LEVELS.size(); ++i) {
        if (i > 0) list += i + 1 == COMPUTER_LEVELS.size() ? lastJoin : ", ";
        list += COMPUTER_LEVELS[i].name;
    }
    return list;
}

// What was refused, in each language; the page puts the refused value, as the address has
// it, where "%s" stands.
void refuse(const StartParse& parse) {
    std::string german, english;
    switch (parse.problem) {
        case StartProblem::UnknownLevel:
            german = "Unbekannte Spielstärke „%s“: " + levelList(" oder ") + ".";
            english = "Unknown level “%s”: " + levelList(" or ") + ".";
            break;
        case StartProblem::BadSeed:
            german = "Ungültiger Startwert „%s“: nur Ziffern, 0 bis 18446744073709551615.";
            english = "Invalid seed “%s”: digits only, 0 to 18446744073709551615.";
            break;
        case StartProblem::Repeated:
            german = "Doppelt angegeben: „%s“.";
            english = "Given twice: “%s”.";
            break;
        case StartProblem::UnknownOption:
        case StartProblem::None:
            german = "Unbekannte Angabe „%s“.";
            english = "Unknown parameter “%s”.";
            break;
    }
    const std::string value(parse.refused);
    pageRefuseStart(german.c_str(), english.c_str(), value.c_str());
}

}  // namespace

bool readPageStart(StartOptions& options) {
    // Longer than any address the game's own links give; one cut short is refused as it
    // stands, never taken in part.
    std::array<char, 512> query{};
    const int length = pageReadQuery(query.data(), static_cast<int>(query.size()));
    const StartParse parse = length < 0 ? StartParse{StartRequest::Refused, {}, StartProblem::UnknownOption, "…"}
                                        : parsePageQuery({query.data(), static_cast<std::size_t>(length)});
    if (parse.request != StartRequest::Play) {
        refuse(parse);
        return false;
    }
    options = parse.options;
    return true;
}

EditionKind readPageEdition() { return pageShowsGraphics() != 0 ? EditionKind::Graphics : EditionKind::Text; }
