// The Windows game as a player meets it: started in an empty folder, it copies itself to its
// canonical name, shows its main window, takes a click on a cell and a digit key, runs the
// stopwatch of the grid, saves on a command answered by a key, and closes through its
// question; its settings file is checked.
// The game runs in a process of its own; this test drives it from outside, as a user would.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands.h"
#include "platform/win.h"

namespace {

const char* const mainclass = "DemoVELK";  // the class of the game's main window
const char* const settingsname = "Tessak demo 169.TXT";
// A client point on an empty cell of grid 1 (the second cell), and its solution's digit.
const POINT emptycell = {223, 120};
const int celldigit = '6';

// Polls until fn gives a window or about ten seconds pass.
template <class Fn>
HWND waitfor(Fn fn) {
  for (int i = 0; i < 500; i++) {
    if (HWND w = fn()) return w;
    Sleep(20);
  }
  return nullptr;
}

struct boxsearch {
  DWORD pid;
  HWND found;
};

BOOL CALLBACK findbox(HWND w, LPARAM lp) {
  boxsearch* s = reinterpret_cast<boxsearch*>(lp);
  char cls[32];
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  if (pid == s->pid && IsWindowVisible(w) && GetClassNameA(w, cls, sizeof cls) &&
      strcmp(cls, "#32770") == 0) {
    s->found = w;
    return FALSE;
  }
  return TRUE;
}

// The open message box of the process, or NULL.
HWND openbox(DWORD pid) {
  boxsearch s{pid, nullptr};
  EnumWindows(findbox, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

// Answers the message box that the process opens next by the key of a button's underlined
// letter; 1 when a box came and went.
int answerbox(DWORD pid, char key) {
  HWND box = waitfor([&] { return openbox(pid); });
  if (!box) return 0;
  PostMessageA(box, WM_CHAR, static_cast<WPARAM>(key), 0);
  for (int i = 0; i < 500 && IsWindow(box); i++) Sleep(20);
  return !IsWindow(box);
}

// A digit key held down while the game handles a message (it looks at the keys after each).
void pressdigit(HWND w, int vk) {
  INPUT in[2] = {};
  in[0].type = in[1].type = INPUT_KEYBOARD;
  in[0].ki.wVk = in[1].ki.wVk = static_cast<WORD>(vk);
  in[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(1, &in[0], sizeof(INPUT));
  Sleep(100);
  SendMessageA(w, WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
  Sleep(100);
  SendInput(1, &in[1], sizeof(INPUT));
}

BOOL CALLBACK addtext(HWND w, LPARAM lp) {
  char t[256] = "";
  GetWindowTextA(w, t, sizeof t);
  reinterpret_cast<std::vector<std::string>*>(lp)->push_back(t);
  return TRUE;
}

// The texts of the window's child windows (the panel's fields and buttons), in their order.
std::vector<std::string> childtexts(HWND w) {
  std::vector<std::string> texts;
  EnumChildWindows(w, addtext, reinterpret_cast<LPARAM>(&texts));
  return texts;
}

void click(HWND w, POINT p) {
  PostMessageA(w, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
  PostMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  PostMessageA(w, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
}

std::string readbytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// The file's bytes once a save has replaced what it held (old), or after about ten seconds: the
// game writes the file after its question box has gone.
std::string savedbytes(const std::string& path, const std::string& old) {
  std::string now;
  for (int i = 0; i < 500; i++) {
    now = readbytes(path);
    if (!now.empty() && now != old) break;
    Sleep(20);
  }
  return now;
}

// The lines of the file's bytes that start with key, each without its line end and followed
// by "|"; "" when none.
std::string lineswith(const std::string& bytes, const std::string& key) {
  std::string found;
  for (size_t at = 0; at < bytes.size();) {
    size_t end = bytes.find_first_of("\r\n", at);
    if (end == std::string::npos) end = bytes.size();
    if (bytes.compare(at, key.size(), key) == 0) found += bytes.substr(at, end - at) + "|";
    at = bytes.find_first_not_of("\r\n", end);
  }
  return found;
}

// A new empty folder under the temporary folder, removed with what is in it.
struct emptyfolder {
  std::string path;
  emptyfolder() {
    char tmp[MAX_PATH];
    GetTempPathA(MAX_PATH, tmp);
    for (int n = 0; path.empty() && n < 1000; n++) {
      std::string p = std::string(tmp) + "tessak-game-" + std::to_string(GetCurrentProcessId()) +
                      "-" + std::to_string(n);
      if (CreateDirectoryA(p.c_str(), nullptr)) path = p;
    }
  }
  ~emptyfolder() {
    WIN32_FIND_DATAA e;
    HANDLE h = FindFirstFileA((path + "\\*").c_str(), &e);
    if (h != INVALID_HANDLE_VALUE) {
      do DeleteFileA((path + "\\" + e.cFileName).c_str());
      while (FindNextFileA(h, &e));
      FindClose(h);
    }
    RemoveDirectoryA(path.c_str());
  }
  std::string at(const char* name) const { return path + "\\" + name; }
  bool has(const char* name) const { return GetFileAttributesA(at(name).c_str()) != INVALID_FILE_ATTRIBUTES; }
};

}  // namespace

TEST(WindowsGame, PlaysSavesAndClosesInAnEmptyFolder) {
  emptyfolder d;
  ASSERT_FALSE(d.path.empty());
  ASSERT_TRUE(CopyFileA(TESSAK_GAME, d.at("tessak.exe").c_str(), FALSE));
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi = {};
  std::string exe = d.at("tessak.exe");
  ASSERT_TRUE(CreateProcessA(exe.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr,
                             d.path.c_str(), &si, &pi));
  DWORD started = GetTickCount();
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);

  // The game runs as its copy under the canonical name, which removes the first file.
  HWND w = waitfor([] { return FindWindowA(mainclass, nullptr); });
  ASSERT_NE(w, nullptr) << "no main window";
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  HANDLE game = OpenProcess(SYNCHRONIZE, FALSE, pid);
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(d.has("Tessak-demo169.exe"));
  for (int i = 0; i < 100 && d.has("tessak.exe"); i++) Sleep(20);
  EXPECT_FALSE(d.has("tessak.exe"));

  // A save before any move, then one after a digit written into an empty cell of grid 1.
  PostMessageA(w, WM_COMMAND, cmdsave, 0);
  EXPECT_TRUE(answerbox(pid, 'y')) << "no save question";
  std::string first = savedbytes(d.at(settingsname), "");
  std::string before = lineswith(first, "gv1:");
  EXPECT_FALSE(before.empty());
  pressdigit(w, celldigit);
  click(w, emptycell);
  Sleep(200);
  // Meanwhile the stopwatch of grid 1 runs on the system's tick count, and the timer shows its
  // time in the panel: nothing else changes the texts.
  std::vector<std::string> fields = childtexts(w);
  Sleep(2100);
  EXPECT_NE(childtexts(w), fields) << "the time shown does not move";
  PostMessageA(w, WM_COMMAND, cmdsave, 0);
  EXPECT_TRUE(answerbox(pid, 'y')) << "no save question";
  std::string bytes = savedbytes(d.at(settingsname), first);
  std::string after = lineswith(bytes, "gv1:");
  EXPECT_FALSE(after.empty());
  EXPECT_NE(after, before) << "the move is not in the saved state";
  std::string time = lineswith(bytes, "tps1=");  // the seconds of grid 1's stopwatch
  int secs = time.size() > 5 ? atoi(time.c_str() + 5) : 0;
  EXPECT_GE(secs, 2) << time;
  EXPECT_LE(secs, static_cast<int>((GetTickCount() - started) / 1000) + 1);

  // Closed through its question, answered Yes; nothing more is written.
  PostMessageA(w, WM_CLOSE, 0, 0);
  EXPECT_TRUE(answerbox(pid, 'y')) << "no quit question";
  EXPECT_EQ(WaitForSingleObject(game, 10000), WAIT_OBJECT_0) << "the game did not end";
  CloseHandle(game);
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(readbytes(d.at(settingsname)), bytes);

  // Every line of the settings file ends in CR LF.
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  for (size_t i = 0; i < bytes.size(); i++) {
    bool lf = bytes[i] == '\n', cr = bytes[i] == '\r';
    EXPECT_FALSE(lf && (i == 0 || bytes[i - 1] != '\r')) << "bare LF at " << i;
    EXPECT_FALSE(cr && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) << "bare CR at " << i;
  }
  EXPECT_EQ(lineswith(bytes, "gri="), "gri=1|");
}
