// _kbhit/_getch on the standard input. A terminal is put in key-by-key mode without echo at the
// first use (and set back when the program ends); the escape sequences of the special keys
// become the two codes of the Windows console: 224 or 0, then the key's scan code. Enter gives
// 13 and Backspace 8, as there.
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "platform/win32/kernel.h"

namespace {

struct keyseq {
  const char* bytes;  // after the ESC
  int prefix;
  int code;
};

const keyseq sequences[] = {
    {"[A", 224, 72},  {"[B", 224, 80},  {"[C", 224, 77},  {"[D", 224, 75},  {"[H", 224, 71},
    {"[F", 224, 79},  {"OH", 224, 71},  {"OF", 224, 79},  {"[1~", 224, 71}, {"[2~", 224, 82},
    {"[3~", 224, 83}, {"[4~", 224, 79}, {"[5~", 224, 73}, {"[6~", 224, 81}, {"OP", 0, 59},
    {"OQ", 0, 60},    {"OR", 0, 61},    {"OS", 0, 62},    {"[15~", 0, 63},  {"[17~", 0, 64},
    {"[18~", 0, 65},  {"[19~", 0, 66},  {"[20~", 0, 67},  {"[21~", 0, 68},  {"[23~", 224, 133},
    {"[24~", 224, 134},
};

std::string rawbytes;    // read, not yet turned into keys
std::deque<int> keys;    // key codes ready for _getch
termios saved;
bool terminal = false;
bool started = false;

void restoreterminal() {
  if (terminal) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}

void start() {
  if (started) return;
  started = true;
  if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved) != 0) return;
  termios t = saved;
  t.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  t.c_iflag &= ~static_cast<tcflag_t>(ICRNL);
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &t) == 0) {
    terminal = true;
    atexit(restoreterminal);
  }
}

// Reads what is waiting, after up to ms milliseconds (-1: as long as it takes); false when
// nothing came (or the input has ended).
bool fill(int ms) {
  pollfd p = {STDIN_FILENO, POLLIN, 0};
  int r;
  do r = poll(&p, 1, ms);
  while (r < 0 && errno == EINTR);
  if (r <= 0 || !(p.revents & POLLIN)) return false;
  char buf[64];
  ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
  if (n <= 0) return false;
  rawbytes.append(buf, static_cast<size_t>(n));
  return true;
}

int plainkey(unsigned char c) {
  if (c == '\n') return 13;
  if (c == 127) return 8;
  return c;
}

// Turns the bytes read into keys. An ESC waits a moment for the rest of its sequence.
void parse() {
  while (!rawbytes.empty()) {
    if (rawbytes[0] != 27) {
      keys.push_back(plainkey(static_cast<unsigned char>(rawbytes[0])));
      rawbytes.erase(0, 1);
      continue;
    }
    if (rawbytes.size() == 1) fill(25);
    const keyseq* found = nullptr;
    for (const keyseq& s : sequences)
      if (rawbytes.compare(1, strlen(s.bytes), s.bytes) == 0) found = &s;
    if (!found) {
      keys.push_back(27);
      rawbytes.erase(0, 1);
      continue;
    }
    keys.push_back(found->prefix);
    keys.push_back(found->code);
    rawbytes.erase(0, 1 + strlen(found->bytes));
  }
}

}  // namespace

int _kbhit() {
  start();
  if (keys.empty() && fill(0)) parse();
  return keys.empty() ? 0 : 1;
}

// Waits for a key; -1 when the input has ended.
int _getch() {
  start();
  while (keys.empty()) {
    if (!fill(-1)) return -1;
    parse();
  }
  int k = keys.front();
  keys.pop_front();
  return k;
}
