#include "app/shellvals.h"

// Start values, before the settings file is read.
char wintitle[wintitlesize] = "";
int16_t vermajor = 3, verminor = 6;
int16_t vcr = 3;
int16_t curgrid = 0;
int16_t winleft = 60, wintop = 60;
uint8_t cviz = 0;
uint8_t paintok = 0;
HWND chronostatic = nullptr;
