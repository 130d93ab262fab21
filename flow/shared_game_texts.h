// The texts of a game shared with another device.
#pragma once

#include <array>

#include "flow/language.h"
#include "platform/codepage.h"
#include "platform/shared_game.h"

// While the other device has not chosen to start the game yet.
inline constexpr ByLanguage AWAITING_START = {
    "Warte, bis das andere Gerät das Spiel startet..."_cp850,
    "Waiting for the other device to start the game..."_cp850,
};

// Why the shared game ended, by SharedEnd: a name stands before the first two where the other
// player has typed one; before that, the other player is named so.
inline constexpr ByLanguage OTHER_PLAYER = {"Der andere Spieler"_cp850, "The other player"_cp850};
inline constexpr std::array<ByLanguage, 4> SHARED_END_LINES = {{
    {" hat das Spiel verlassen."_cp850, " has left the game."_cp850},
    {" ist nicht zurückgekommen und hat das Spiel verlassen."_cp850, " did not come back and has left the game."_cp850},
    {"Die beiden Geräte zeigen nicht mehr dasselbe Spiel; es ist beendet."_cp850,
     "The two devices no longer show the same game; it has ended."_cp850},
    {"Die Verbindung zum Broker ist verloren; das Spiel ist beendet."_cp850,
     "The connection to the broker is lost; the game has ended."_cp850},
}};

// While the game waits for the other device (its player's name follows the first part) or for
// this device's own connection.
inline constexpr ByLanguage WAITING_FOR_DEVICE_OF = {"Warte auf das Gerät von "_cp850, "Waiting for the device of "_cp850};
inline constexpr ByLanguage WAITING_FOR_LINK = {
    "Die Verbindung ist unterbrochen; neuer Versuch..."_cp850,
    "The connection is lost; trying again..."_cp850,
};

// On a device that watches a game of two other devices.
inline constexpr ByLanguage WATCHING_LINE = {"Du schaust diesem Spiel zu."_cp850, "You are watching this game."_cp850};

// Whether the end's line begins with the other player's name.
constexpr bool namesOtherPlayer(SharedEnd end) { return end == SharedEnd::PeerLeft || end == SharedEnd::PeerGone; }
