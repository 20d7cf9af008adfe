// soundgen OUTDIR: synthesises every sound of the game and writes them there as MP3 files.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "effects.hpp"
#include "mp3_encoder.hpp"
#include "music.hpp"

namespace {

// One output file: its name as the game spells it, how to make it and its bit rate.
struct SoundFile {
  const char* name;
  // The pointer's return type, Mono or Stereo, later decides whether the file is encoded with one
  // channel or two.
  std::variant<soundgen::Mono (*)(), soundgen::Stereo (*)()> make;
  int kbps;
};

const SoundFile kFiles[] = {
    {"bgsound.mp3", soundgen::backgroundTune, 128},
    {"CatchFish.mp3", soundgen::catchFish, 96},
    {"Topli.mp3", soundgen::dropInNet, 96},
    {"PlayButton.mp3", soundgen::playButton, 96},
    {"pop_up_open.mp3", soundgen::popupOpen, 96},
    {"Select_Item.mp3", soundgen::selectItem, 96},
    {"ClickOnButton.mp3", soundgen::clickOnButton, 96},
};

bool writeFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open is caught here too, because writing to a stream that never opened leaves it in a
  // failed state.
  return static_cast<bool>(out);
}

}  // namespace

// Returns 2 for a wrong argument count, 1 at the first sound that fails, leaving files already
// written in place, and 0 once all are written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen OUTDIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // Tests ec and not the return value, which is also false when the directory already exists.
  if (ec) {
    std::fprintf(stderr, "soundgen: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }
  for (const SoundFile& f : kFiles) {
    std::string error;
    // The generic lambda is compiled once per pointer type, so overload resolution picks the
    // matching encodeMp3.
    const std::vector<unsigned char> bytes =
        std::visit([&](auto make) { return soundgen::encodeMp3(make(), f.kbps, error); }, f.make);
    // Every encoder failure returns an empty vector with its reason in error, while a success
    // holds at least the info tag.
    if (bytes.empty()) {
      std::fprintf(stderr, "soundgen: %s: %s\n", f.name, error.c_str());
      return 1;
    }
    if (!writeFile(dir / f.name, bytes)) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", (dir / f.name).c_str());
      return 1;
    }
  }
  return 0;
}
