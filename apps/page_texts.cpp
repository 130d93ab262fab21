// The pages' words when they refuse to start a game.
#include "apps/page_texts.h"

#include <cstddef>

std::string levelList(const char* lastJoin) {
    std::string list;
    for (std::size_t i = 0; i < COMPUTER_LEVELS.size(); ++i) {
        if (i > 0) list += i + 1 == COMPUTER_LEVELS.size() ? lastJoin : ", ";
        list += COMPUTER_LEVELS[i].name;
    }
    return list;
}

RefusalTexts refusalTexts(StartProblem problem) {
    switch (problem) {
        case StartProblem::UnknownLevel:
            return {"Unbekannte Spielstärke in „%s“: " + levelList(" oder ") + ".",
                    "Unknown level in “%s”: " + levelList(" or ") + "."};
        case StartProblem::BadSeed:
            return {"Ungültiger Startwert in „%s“: nur Ziffern, 0 bis 18446744073709551615.",
                    "Invalid seed in “%s”: digits only, 0 to 18446744073709551615."};
        case StartProblem::Repeated: return {"Doppelt angegeben: „%s“.", "Given twice: “%s”."};
        case StartProblem::UnknownOption:
        case StartProblem::None: break;
    }
    return {"Unbekannte Angabe „%s“.", "Unknown parameter “%s”."};
}
