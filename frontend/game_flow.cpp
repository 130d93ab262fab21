// PLACEHOLDER until the game flow lands: the start key returns straight to the menu.
#include "frontend/game_flow.h"

void playGame(GameState&, Language, const Edition&) {}
