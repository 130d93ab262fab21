// PLACEHOLDER until the rules land.
#include "rules/moves.h"
