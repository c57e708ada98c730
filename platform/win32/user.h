// USER32 operations of the layer: window classes and windows, messages and the message loop,
// painting requests, timers, input, controls, message boxes, cursors, clock, Beep.
#pragma once

#include "platform/win32/types.h"
