/*
 * Shows modal message boxes: withtype settles the flags, then showbox makes the call. showbox runs
 * boxcapinit before each box, but appname is copied only while boxcaption is empty. A caption set
 * earlier therefore stays.
 */
#include "lib/msgbox.h"

#include "lib/startenv.h"

txt boxcaption;
HWND boxowner = nullptr;

namespace {

int showbox(const char* text, UINT flags) {
  boxcapinit();
  return MessageBoxA(boxowner, text ? text : "", txtstr(boxcaption), flags);
}

UINT withtype(int type, UINT deficon, UINT buttons) {
  UINT t = type == 0 ? deficon : static_cast<UINT>(type);
  return t | buttons | MB_SYSTEMMODAL;
}

}  // namespace

int msgok(const char* text, int type) {
  return showbox(text, withtype(type, MB_ICONEXCLAMATION, MB_OK));
}

// A box that could not be shown also gives 0, the same as No, because MessageBoxA then returns 0.
int msgyesno(const char* text, int type) {
  return showbox(text, withtype(type, MB_ICONQUESTION, MB_YESNO)) == IDYES ? 1 : 0;
}

int msgokcancel(const char* text, int type) {
  return showbox(text, withtype(type, MB_ICONQUESTION, MB_OKCANCEL)) == IDOK ? 1 : 0;
}

int msgwarn(const char* text) { return msgok(text, 0); }
int msgstop(const char* text) { return msgok(text, MB_ICONHAND); }
int askyesno(const char* text) { return msgyesno(text, 0); }
int askokcancel(const char* text) { return msgokcancel(text, 0); }

void boxcapinit() {
  if (txtempty(boxcaption)) txtset(boxcaption, txtstr(appname));
}
