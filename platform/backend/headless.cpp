// The headless backend: a virtual clock, recorded beeps and boxes, scripted box answers, and
// the test driver of platform/headless.h.
#include <deque>

#include "platform/backend/backend.h"
#include "platform/headless.h"
#include "platform/win32/gdi_internal.h"
#include "platform/win32/ui_internal.h"

using namespace plat;

namespace {

// Time, sound and message boxes are simulated by one shared object, which the free functions below
// read and steer. The clock is a plain counter that sleeping, beeping and hladvance move forward,
// so nothing really waits. Pointer and key calls feed the layer's input, and hlpump dispatches
// what is queued. When a message loop runs dry, wait answers the innermost open box, asks the idle
// callback for more, or posts a quit. hlreset makes this backend the current one and clears its
// clock, records and script.
constexpr int defaultw = 1920;
constexpr int defaulth = 1080;

// Left at its defaults when a box opens with the script empty: no callback, and 0 is tried before
// the box's default answer.
struct boxentry {
  int answer = 0;
  std::function<void(HWND)> during;
};

// rec is an index into boxes, not a pointer, because that vector may reallocate as further boxes
// open.
struct openbox {
  HWND box;
  size_t rec;
  boxentry entry;
  bool ran;
};

struct headless final : backend {
  uint32_t now = 0;
  int sw = defaultw, sh = defaulth;
  std::vector<hlbeeprec> beeps;
  std::vector<hlboxrec> boxes;
  std::deque<boxentry> script;
  std::vector<openbox> open;
  std::function<bool()> idle;

  const char* name() override { return "headless"; }
  uint32_t ticks() override { return now; }
  void sleep(uint32_t ms) override { now += ms; }
  void beep(uint32_t freq, uint32_t ms) override {
    beeps.push_back({freq, ms});
    now += ms;
  }
  int screenw() override { return sw; }
  int screenh() override { return sh; }
  void wait(int timeout) override;
  void windowchanged(HWND) override {}
  void cursorchanged(HCURSOR) override {}
  void boxopened(HWND box, const char* caption, const char* text, UINT flags) override;
  void boxclosed(HWND box, int answer) override;
};

// Allocated once and never deleted, so it stays usable while other static objects are destroyed at
// exit.
headless& hl() {
  static headless* h = new headless;
  return *h;
}

// A loop with nothing to retrieve: the innermost open box first runs its callback, then takes
// its answer; with no box open the idle callback may feed more input, else the loop ends.
void headless::wait(int) {
  if (!open.empty()) {
    size_t i = open.size() - 1;
    HWND box = open[i].box;
    if (!open[i].ran) {
      // Set before the callback runs: if the callback pumps messages and comes back into wait, the
      // box is answered instead of the callback starting again.
      open[i].ran = true;
      // The handle and the callback are copied out first, since the callback may open or close
      // boxes and so move or erase the elements of open.
      std::function<void(HWND)> fn = open[i].entry.during;
      if (fn) {
        fn(box);
        return;
      }
    }
    // The scripted answer goes first; the box's default is tried only if that one is refused.
    if (boxanswer(box, open[i].entry.answer) || boxanswer(box, boxdefault(box))) return;
    // Already answered, and a pump inside the callback took the box's wake-up message.
    PostMessageA(nullptr, WM_NULL, 0, 0);
    return;
  }
  if (idle && idle()) return;
  PostQuitMessage(0);
}

// Each opening box takes the oldest script entry, so answers must be queued in the order the boxes
// will open. The record keeps answer 0 until boxclosed fills it in.
void headless::boxopened(HWND box, const char* caption, const char* text, UINT flags) {
  boxes.push_back({caption, text, flags, 0});
  boxentry e;
  if (!script.empty()) {
    e = script.front();
    script.pop_front();
  }
  open.push_back({box, boxes.size() - 1, e, false});
}

void headless::boxclosed(HWND box, int answer) {
  for (size_t i = 0; i < open.size(); ++i)
    if (open[i].box == box) {
      boxes[open[i].rec].answer = answer;
      open.erase(open.begin() + long(i));
      return;
    }
}

// Only the screen position is passed on, not w. With client false and a window at (100, 50), the
// point (5, 7) becomes (105, 57).
void pointer(HWND w, int x, int y, bool client, UINT msg) {
  POINT p = {x, y};
  if (client) {
    if (!ClientToScreen(w, &p)) return;
  } else {
    RECT r;
    if (!GetWindowRect(w, &r)) return;
    p.x += r.left;
    p.y += r.top;
  }
  inputmouse(msg, p.x, p.y);
}

}  // namespace

backend* plat::headlessbackend() { return &hl(); }

void plat::hlreset() {
  headless& h = hl();
  backendset(&h);
  uireset();
  h.now = 0;
  h.sw = defaultw;
  h.sh = defaulth;
  h.beeps.clear();
  h.boxes.clear();
  h.script.clear();
  h.open.clear();
  h.idle = nullptr;
  // backendset above passed on the size from before the reset, so the drawing code is told again.
  gdisetscreen(h.sw, h.sh);
  fontpindefault();
}

void plat::hlmove(HWND w, int x, int y) { pointer(w, x, y, true, WM_MOUSEMOVE); }
void plat::hldown(HWND w, int x, int y) { pointer(w, x, y, true, WM_LBUTTONDOWN); }
void plat::hlup(HWND w, int x, int y) { pointer(w, x, y, true, WM_LBUTTONUP); }
void plat::hlmovewin(HWND w, int x, int y) { pointer(w, x, y, false, WM_MOUSEMOVE); }
void plat::hldownwin(HWND w, int x, int y) { pointer(w, x, y, false, WM_LBUTTONDOWN); }
void plat::hlupwin(HWND w, int x, int y) { pointer(w, x, y, false, WM_LBUTTONUP); }

void plat::hlclick(HWND w, int x, int y) {
  hlmove(w, x, y);
  hldown(w, x, y);
  hlup(w, x, y);
}

void plat::hlrclick(HWND w, int x, int y) {
  hlmove(w, x, y);
  pointer(w, x, y, true, WM_RBUTTONDOWN);
  pointer(w, x, y, true, WM_RBUTTONUP);
}

void plat::hlrestore(HWND w) {
  if (IsIconic(w)) ShowWindow(w, SW_RESTORE);
}

void plat::hlkeydown(int vk) { inputkey(vk, true); }
void plat::hlkeyup(int vk) { inputkey(vk, false); }

void plat::hlkey(int vk) {
  inputkey(vk, true);
  inputkey(vk, false);
}

int plat::hlpump() {
  int n = 0;
  MSG m;
  while (takemessage(&m, nullptr, false)) {
    if (m.message == WM_QUIT) {
      // Left for the program's own loop.
      PostQuitMessage(int(m.wParam));
      break;
    }
    TranslateMessage(&m);
    DispatchMessageA(&m);
    ++n;
  }
  return n;
}

// The clock stops at each timer's due time, so handlers see that time as now. From 1000 with ms
// 100 and a 30 ms timer set at 1000, it stops at 1030, 1060 and 1090, then ends at 1100. The
// signed differences keep the comparisons right when the counter wraps, for spans below 2^31 ms.
void plat::hladvance(uint32_t ms) {
  headless& h = hl();
  uint32_t end = h.now + ms;
  hlpump();
  uint32_t due;
  while (timernext(&due) && int32_t(due - h.now) > 0 && int32_t(end - due) >= 0) {
    h.now = due;
    hlpump();
  }
  // A handler that slept or beeped may already have moved the clock past end; it is never set
  // back.
  if (int32_t(end - h.now) > 0) h.now = end;
  hlpump();
}

uint32_t plat::hlnow() { return hl().now; }

void plat::hlsetscreen(int w, int h) {
  hl().sw = w;
  hl().sh = h;
  gdisetscreen(w, h);
}

void plat::hlidle(std::function<bool()> fn) { hl().idle = std::move(fn); }

void plat::hlboxanswer(int answer, std::function<void(HWND)> during) {
  hl().script.push_back({answer, std::move(during)});
}

// The live list, not a copy: opening another box may move its elements, and hlreset empties it.
const std::vector<hlboxrec>& plat::hlboxes() { return hl().boxes; }

HWND plat::hlopenbox() { return hl().open.empty() ? nullptr : hl().open.back().box; }

hlimage plat::hlsnap(HWND w) {
  hlimage img;
  cairo_surface_t* s = wincompose(w);
  if (!s) return img;
  img.w = cairo_image_surface_get_width(s);
  img.h = cairo_image_surface_get_height(s);
  img.client = winclientorigin(w);
  // Pixels with zero alpha keep this marker, which tells them from drawn black.
  img.px.resize(size_t(img.w) * img.h, hlnopixel);
  const unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      uint32_t p = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride)[x];
      // A stored 0xFF102030 has red 0x10, green 0x20 and blue 0x30; RGB puts red in the lowest
      // byte, giving 0x302010.
      if (p >> 24) img.px[size_t(y) * img.w + x] = RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
  cairo_surface_destroy(s);
  return img;
}

uint32_t plat::hlimage::atwin(int x, int y) const {
  if (x < 0 || y < 0 || x >= w || y >= h) return hlnopixel;
  return px[size_t(y) * w + x];
}

// Negative coordinates reach the frame: with the client origin at (4, 24), at(-1, -1) reads window
// pixel (3, 23).
uint32_t plat::hlimage::at(int x, int y) const { return atwin(x + client.x, y + client.y); }

uint32_t plat::hlpixelwin(HWND w, int x, int y) { return hlsnap(w).atwin(x, y); }

// Composes the whole window for one pixel; to check many, take one hlsnap and read from it.
uint32_t plat::hlpixel(HWND w, int x, int y) { return hlsnap(w).at(x, y); }

bool plat::hlpng(HWND w, const char* path) {
  cairo_surface_t* s = wincompose(w);
  if (!s || !path) return false;
  bool ok = cairo_surface_write_to_png(s, path) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

bool plat::hlvisible(HWND w) {
  window* p = winget(w);
  return p && p->visible;
}

bool plat::hlenabled(HWND w) {
  window* p = winget(w);
  return p && p->enabled;
}

std::string plat::hltext(HWND w) {
  window* p = winget(w);
  return p ? p->text : std::string();
}

bool plat::hlhasregion(HWND w) { return winregion(w) != nullptr; }

bool plat::hlinregion(HWND w, int x, int y) {
  SIZE s = winsize(w);
  if (!winget(w) || x < 0 || y < 0 || x >= s.cx || y >= s.cy) return false;
  HRGN r = winregion(w);
  // A window without a region counts as its full rectangle.
  return !r || rgncontains(r, x, y);
}

HCURSOR plat::hlcursor() { return cursorcurrent(); }

const std::vector<hlbeeprec>& plat::hlbeeps() { return hl().beeps; }
