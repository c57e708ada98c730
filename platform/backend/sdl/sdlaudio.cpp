// Beep through SDL audio: a square wave of the given frequency, queued on one output device
// opened at the first tone. Without a device the call stays silent but takes as long.
#include <algorithm>

#include "platform/backend/sdl/sdl_internal.h"

using namespace plat;

namespace {

constexpr int rate = 22050;
constexpr int16_t level = 6000;     // a quarter of full scale: audible, not harsh
constexpr uint32_t drainmax = 100;  // longest wait for the device to play the queued tail

SDL_AudioDeviceID device() {
  sdlstate& s = sdl();
  if (s.audiotried) return s.audio;
  s.audiotried = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  SDL_AudioSpec want = {}, got = {};
  want.freq = rate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 256;
  s.audio = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
  s.audiorate = got.freq;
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
