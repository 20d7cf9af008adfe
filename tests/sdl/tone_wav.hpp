// A short tone written as a plain RIFF WAVE file, for tests that need a sound SDL_mixer reads.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "scratch_dir.hpp"

namespace engine::sdl::testing {

// Writes `samples` samples of a mono 16-bit 440 Hz tone at 22050 Hz to scratchDir()/name.
inline std::filesystem::path writeToneWav(const std::string& name, int samples) {
  const auto putLE = [](std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  const std::filesystem::path path = scratchDir() / name;
  std::ofstream out(path, std::ios::binary);
  const std::uint32_t rate = 22050;
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples) * 2;
  out.write("RIFF", 4);
  putLE(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  putLE(out, 16, 4);  // format block size
  putLE(out, 1, 2);   // PCM
  putLE(out, 1, 2);   // mono
  putLE(out, rate, 4);
  putLE(out, rate * 2, 4);  // bytes per second
  putLE(out, 2, 2);         // bytes per frame
  putLE(out, 16, 2);        // bits per sample
  out.write("data", 4);
  putLE(out, dataBytes, 4);
  for (int i = 0; i < samples; ++i) {
    const auto s = static_cast<std::int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / rate));
    putLE(out, static_cast<std::uint16_t>(s), 2);
  }
  return path;
}

}  // namespace engine::sdl::testing
