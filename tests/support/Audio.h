// Small sound files for the tests of the sound layers: 16-bit PCM WAV of an exact length.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace testing_support {

// A WAV lasting `ms`: a sine tone of `toneHz` (silence at 0). It carries an extra chunk before its data, as
// files from editors do, so readers must step over chunks they do not know.
inline std::string pcmWav(int ms, int rate = 22050, int channels = 1, double toneHz = 440) {
  const int frames = rate * ms / 1000;
  std::string data;
  data.reserve(static_cast<std::size_t>(frames) * channels * 2);
  for (int i = 0; i < frames; ++i) {
    auto v = static_cast<std::int16_t>(toneHz > 0 ? 8000 * std::sin(i * 2 * M_PI * toneHz / rate) : 0);
    for (int c = 0; c < channels; ++c) data.append(reinterpret_cast<const char*>(&v), 2);
  }
  auto u32 = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
  std::string out = "RIFF" + u32(static_cast<std::uint32_t>(48 + data.size())) + "WAVE";
  out += "fmt " + u32(16) + u16(1) + u16(static_cast<std::uint16_t>(channels)) + u32(rate) + u32(rate * channels * 2) +
         u16(static_cast<std::uint16_t>(channels * 2)) + u16(16);
  out += "LIST" + u32(4) + "INFO";
  out += "data" + u32(static_cast<std::uint32_t>(data.size())) + data;
  return out;
}

}  // namespace testing_support
