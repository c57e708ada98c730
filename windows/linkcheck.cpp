// Links every library of the game into one Windows program; running it does nothing.
#include "platform/win.h"

int main() { return 0; }
