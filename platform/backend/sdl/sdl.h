// The SDL backend: the game's windows on a real desktop.
#pragma once

#include "platform/backend/backend.h"

namespace plat {

// The SDL backend (one instance for the program). Without a display it says so in one line on
// stderr and ends the program with exit code 1.
backend* sdlbackend();

}  // namespace plat
