// The pages' words when they refuse to start a game.
#include "apps/page_texts.h"

#include <cstddef>

// Picks a German and an English sentence, both at once, for each reason a page cannot start a
// game. In both switches a reason that breaks gets the sentence after the switch, so a value
// without a case of its own still yields a notice. The level names come from their table by way of
// levelList, so a new level appears in the notice by itself.
std::string levelList(const char* lastJoin) {
    std::string list;
    for (std::size_t i = 0; i < COMPUTER_LEVELS.size(); ++i) {
        // With three names, the second gets ", " before it (1 + 1 is not 3) and the third gets
        // lastJoin; with two names, lastJoin is the only separator. lastJoin must bring its own
        // blanks.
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
        case StartProblem::BadBroker:
            return {"Kein Broker, den die Seite nutzen kann, in „%s“: ws://HOST[:PORT] oder wss://HOST[:PORT].",
                    "No broker the page can use in “%s”: ws://HOST[:PORT] or wss://HOST[:PORT]."};
        // Comes only once the address has been parsed: one that parseBrokerAddress does not take
        // is refused as BadBroker before the scheme is judged.
        case StartProblem::PageNeedsWebSocket:
            return {"Eine Seite erreicht ihren Broker nur über WebSocket: ws:// oder wss:// statt „%s“.",
                    "A page reaches its broker over WebSocket only: ws:// or wss://, not “%s”."};
        case StartProblem::BadCode:
            return {"Kein Spielcode in „%s“: vier Gruppen aus vier Zeichen, etwa K7QM-X2D9-TRH4-BNW3.",
                    "No game code in “%s”: four groups of four, such as K7QM-X2D9-TRH4-BNW3."};
        // The parameter quoted is the online one, not the computer's, because completed() names
        // that one in its refusal.
        case StartProblem::OnlineWithComputer:
            return {"Ein Spiel über das Netz ist eines zweier Menschen, nicht gegen den Computer: „%s“.",
                    "A game online is between two people, not against the computer: “%s”."};
        case StartProblem::OnlineWithPractice:
            return {"Ein Spiel über das Netz beginnt beim leeren Spielfeld und kennt keinen Übungsmodus: „%s“.",
                    "A game online starts from the empty board and has no practice mode: “%s”."};
        case StartProblem::JoinWithoutOnline:
            return {"Ein Spiel beitreten geht nur mit online=BROKER: „%s“.",
                    "Joining a game needs online=BROKER as well: “%s”."};
        case StartProblem::BadMoves:
            return {"Ungültige Züge in „%s“: Ziffern 1 bis 7, höchstens 34 Münzen, keine in eine volle Spalte, kein Vierer.",
                    "Invalid moves in “%s”: digits 1 to 7, at most 34 coins, none into a full column, no line of four."};
        // On a page, UnknownOption means a known switch that was given a value, such as
        // practice=1, since parsePageQuery skips names it does not know.
        case StartProblem::UnknownOption:
        case StartProblem::None: break;
    }
    return {"Unbekannte Angabe „%s“.", "Unknown parameter “%s”."};
}

RefusalTexts onlineProblemTexts(PageOnlineProblem problem) {
    switch (problem) {
        case PageOnlineProblem::Insecure:
            return {"Eine über https geladene Seite darf ihren Broker nur über wss:// erreichen, nicht „%s“.",
                    "A page loaded over https may reach its broker over wss:// only, not “%s”."};
        // Has no "%s", unlike the other two: the folder is what failed to load, whichever broker
        // was asked for.
        case PageOnlineProblem::ScriptsMissing:
            return {"Die Skripte für das Spiel über das Netz (Ordner online/) lassen sich nicht laden.",
                    "The scripts for playing online (the folder online/) cannot be loaded."};
        case PageOnlineProblem::Unreachable: break;
    }
    return {"Der Broker „%s“ ist nicht erreichbar.", "The broker “%s” cannot be reached."};
}
