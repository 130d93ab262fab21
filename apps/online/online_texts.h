// What an online game says before the language is chosen: in both languages, German first.
#pragma once

#include "flow/language.h"
#include "platform/codepage.h"

// Holds the fixed lines of the invitation, the waiting screens and a refused join, each as a pair
// whose order picks the language, so the two strings must not change places. The _cp850 literals
// turn the source's text into code page 850, and constexpr has that done while compiling. No
// string has a placeholder, so the code, the join command and the link have to be shown
// separately.
inline constexpr ByLanguage INVITATION_TITLE = {"Plumpsturm über das Netz"_cp850, "Drobbletop online"_cp850};
inline constexpr ByLanguage CODE_LABEL = {"Spielcode"_cp850, "Game code"_cp850};
inline constexpr ByLanguage TO_JOIN = {"So spielt das andere Gerät mit"_cp850, "The other device joins with"_cp850};
inline constexpr ByLanguage PAGE_JOINS = {"oder im Browser"_cp850, "or in a browser"_cp850};
// Playing or watching depends on the seats: the code joins as player 2 while that seat is free,
// and watches once both are taken.
inline constexpr ByLanguage CODE_IS_SECRET = {
    "Wer den Code kennt, kann mitspielen oder zuschauen."_cp850,
    "Whoever knows the code can join or watch."_cp850,
};
inline constexpr ByLanguage AWAITING_JOIN = {
    "Warte auf das andere Gerät... (Strg+C beendet)"_cp850,
    "Waiting for the other device... (Ctrl+C ends)"_cp850,
};
// A page ends when its tab is closed.
inline constexpr ByLanguage AWAITING_JOIN_IN_PAGE = {
    "Warte auf das andere Gerät..."_cp850,
    "Waiting for the other device..."_cp850,
};
inline constexpr ByLanguage CONNECTING = {"Verbinde mit dem Broker..."_cp850, "Connecting to the broker..."_cp850};
inline constexpr ByLanguage JOINING = {"Trete dem Spiel bei..."_cp850, "Joining the game..."_cp850};
// For the device that created the game; the one turned away has CANNOT_JOIN_OTHER, a single line
// for a differing edition or version.
inline constexpr ByLanguage OTHER_EDITION_REFUSED = {
    "Ein Gerät der anderen Ausgabe wollte mitspielen und wurde abgewiesen."_cp850,
    "A device of the other edition tried to join and was refused."_cp850,
};
inline constexpr ByLanguage CANNOT_JOIN_OTHER = {
    "Dieses Spiel läuft mit einer anderen Ausgabe oder Version; hier nicht spielbar."_cp850,
    "This game runs with another edition or version; this device cannot join it."_cp850,
};
inline constexpr ByLanguage NO_SUCH_GAME = {
    "Unter diesem Code wartet auf diesem Broker kein Spiel."_cp850,
    "No game with this code waits on this broker."_cp850,
};
inline constexpr ByLanguage OTHER_VERSION_REFUSED = {
    "Ein Gerät einer anderen Version wollte mitspielen und wurde abgewiesen."_cp850,
    "A device of another version tried to join and was refused."_cp850,
};
