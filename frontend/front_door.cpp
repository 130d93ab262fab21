// PLACEHOLDER until the front door lands.
#include "frontend/front_door.h"
