// Beep through SDL audio: a square wave of the given frequency, queued on one output device
// opened at the first tone. Without a device the call stays silent but takes as long.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/backend/sdl/sdl_internal.h"

using namespace plat;

namespace {

constexpr int rate = 22050;
constexpr int16_t level = 6000;     // a quarter of full scale: audible, not harsh
constexpr uint32_t drainmax = 100;  // longest wait for the device to play the queued tail

SDL_AudioDeviceID opendevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  SDL_AudioSpec want = {}, got = {};
  want.freq = rate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 256;
  SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
  sdl().audiorate = got.freq;
  return dev;
}

// The sound libraries under SDL report a missing card on stderr in many lines of their own:
// while the device opens, stderr goes nowhere, and a failure is told in one line of ours.
SDL_AudioDeviceID device() {
  sdlstate& s = sdl();
  if (s.audiotried) return s.audio;
  s.audiotried = true;
  std::fflush(stderr);
  int saved = dup(2), null = open("/dev/null", O_WRONLY);
  if (saved >= 0 && null >= 0) dup2(null, 2);
  s.audio = opendevice();
  std::fflush(stderr);
  if (saved >= 0 && null >= 0) dup2(saved, 2);
  if (saved >= 0) close(saved);
  if (null >= 0) close(null);
  if (!s.audio) {
    std::fprintf(stderr, "Tessak: no sound device (%s): beeps are silent\n", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return s.audio;
}

// Queues the samples [from, from + n) of the tone and lets the device play.
void queuepart(SDL_AudioDeviceID dev, uint32_t freq, size_t from, size_t n) {
  double half = double(sdl().audiorate) / (2.0 * freq);  // samples in half a period
  std::vector<int16_t> wave(n);
  for (size_t i = 0; i < n; ++i) wave[i] = (long(double(from + i) / half) % 2) ? -level : level;
  SDL_QueueAudio(dev, wave.data(), Uint32(n * sizeof(int16_t)));
  SDL_PauseAudioDevice(dev, 0);
}

}  // namespace

// The tone is queued a quarter of a second ahead at a time, so that a long one never needs
// more memory than that.
void plat::sdltone(uint32_t freq, uint32_t ms) {
  uint32_t start = SDL_GetTicks();
  SDL_AudioDeviceID dev = device();
  size_t total = dev ? size_t(sdl().audiorate) * ms / 1000 : 0, done = 0;
  size_t ahead = size_t(sdl().audiorate) / 4;
  for (;;) {
    if (done < total && SDL_GetQueuedAudioSize(dev) < ahead * sizeof(int16_t)) {
      size_t n = std::min(ahead, total - done);
      queuepart(dev, freq, done, n);
      done += n;
    }
    uint32_t spent = SDL_GetTicks() - start;
    if (spent >= ms) break;
    SDL_Delay(std::min<uint32_t>(10, ms - spent));
  }
  if (!dev) return;
  while (SDL_GetQueuedAudioSize(dev) > 0 && SDL_GetTicks() - start < ms + drainmax) SDL_Delay(2);
  SDL_ClearQueuedAudio(dev);
  SDL_PauseAudioDevice(dev, 1);
}
