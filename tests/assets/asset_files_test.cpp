// Every asset the game names is in the asset folder and reads through the same SDL libraries
// the engine uses: pictures at their catalogue size, sounds within their length and level,
// the font with the glyphs and widths the layout relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include "asset_image.hpp"
#include "mp3_probe.hpp"
#include "screen/asset_catalogue.hpp"

namespace assets {
// Readable parameter values in test names and failure messages.
void PrintTo(const PictureEntry& e, std::ostream* os) { *os << e.name; }
void PrintTo(const SoundEntry& e, std::ostream* os) { *os << e.name; }
}  // namespace assets

namespace asset_test {
namespace {

// gtest parameter names allow only letters, digits and '_'.
std::string testName(const char* file) {
  std::string s = file;
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return s;
}

TEST(Catalogue, NamesAreUnique) {
  std::set<std::string> seen;
  for (const auto& p : assets::kPictures) EXPECT_TRUE(seen.insert(p.name).second) << "listed twice: " << p.name;
  for (const auto& s : assets::kSounds) EXPECT_TRUE(seen.insert(s.name).second) << "listed twice: " << s.name;
  EXPECT_NE(assets::findSound(assets::kMusicFile), nullptr) << "the music file must be one of the sounds";
}

class PictureFile : public ::testing::TestWithParam<assets::PictureEntry> {};

TEST_P(PictureFile, DecodesAtItsCanvasSize) {
  const assets::PictureEntry& e = GetParam();
  ASSERT_TRUE(std::filesystem::exists(assetPath(e.name))) << e.name << " is missing from " << FC_ASSET_DIR;
  const AssetImage& img = picture(e.name);
  ASSERT_TRUE(img.ok()) << img.error();
  EXPECT_EQ(img.width(), e.width) << e.name << " has the wrong canvas width";
  EXPECT_EQ(img.height(), e.height) << e.name << " has the wrong canvas height";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, PictureFile, ::testing::ValuesIn(assets::kPictures),
                         [](const auto& info) { return testName(info.param.name); });

// A sound decoded by SDL_mixer into the device format opened below (float samples).
struct Decoded {
  std::vector<float> samples;  // interleaved
  int channels = 0;
  int rate = 0;
  double seconds() const { return channels ? double(samples.size()) / channels / rate : 0; }
  // Level in dBFS of all channels over frames [from, to).
  double rmsDb(std::size_t from, std::size_t to) const {
    double sum = 0;
    for (std::size_t i = from * channels; i < to * channels; ++i) sum += double(samples[i]) * samples[i];
    return 10 * std::log10(sum / double((to - from) * channels) + 1e-30);
  }
  double peakDb() const {
    float p = 0;
    for (float v : samples) p = std::max(p, std::abs(v));
    return 20 * std::log10(double(p) + 1e-30);
  }
  std::size_t frames() const { return channels ? samples.size() / channels : 0; }
};

class SoundTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024), 0) << Mix_GetError();
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // The whole sound decoded through Mix_LoadWAV; a failed decode is a test failure.
  static Decoded decode(const std::string& name) {
    Decoded d;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_F32SYS) {
      ADD_FAILURE() << "the mixer did not open with float samples";
      return d;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(assetPath(name).c_str());
    if (!chunk) {
      ADD_FAILURE() << "Mix_LoadWAV cannot decode " << name << ": " << Mix_GetError();
      return d;
    }
    const auto* f = reinterpret_cast<const float*>(chunk->abuf);
    d.samples.assign(f, f + chunk->alen / sizeof(float));
    d.channels = channels;
    d.rate = rate;
    Mix_FreeChunk(chunk);
    return d;
  }
};

class SoundFile : public SoundTest, public ::testing::WithParamInterface<assets::SoundEntry> {};

TEST_P(SoundFile, IsMpeg1Layer3At44kHzWithGaplessTag) {
  const std::string name = GetParam().name;
  const Mp3Probe probe = probeMp3(assetPath(name));
  ASSERT_TRUE(probe.error.empty()) << name << ": " << probe.error;
  EXPECT_EQ(probe.mpegVersion, 1) << name;
  EXPECT_EQ(probe.layer, 3) << name;
  EXPECT_EQ(probe.sampleRate, 44100) << name;
  EXPECT_TRUE(probe.hasLameTag) << name << " carries no LAME info tag, so decoders cannot trim it";
  EXPECT_GT(probe.encoderDelay, 0) << name << ": the info tag records no encoder delay";
}

TEST_P(SoundFile, DecodesWithinItsLength) {
  const assets::SoundEntry& e = GetParam();
  const Decoded d = decode(e.name);
  ASSERT_GT(d.frames(), 0u) << e.name << " decodes to nothing";
  EXPECT_GE(d.seconds(), e.minSeconds) << e.name;
  EXPECT_LE(d.seconds(), e.maxSeconds) << e.name;

  Mix_Music* music = Mix_LoadMUS(assetPath(e.name).c_str());
  ASSERT_NE(music, nullptr) << "Mix_LoadMUS cannot open " << e.name << ": " << Mix_GetError();
  const double length = Mix_MusicDuration(music);
  Mix_FreeMusic(music);
  EXPECT_GE(length, e.minSeconds) << e.name << " as music";
  EXPECT_LE(length, e.maxSeconds) << e.name << " as music";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SoundFile, ::testing::ValuesIn(assets::kSounds),
                         [](const auto& info) { return testName(info.param.name); });

std::vector<assets::SoundEntry> effects() {
  std::vector<assets::SoundEntry> out;
  for (const auto& s : assets::kSounds)
    if (std::string(s.name) != assets::kMusicFile) out.push_back(s);
  return out;
}

class EffectFile : public SoundTest, public ::testing::WithParamInterface<assets::SoundEntry> {};

// Effects play 20 dB over the music, so they are mastered to about -6 dBFS at their peak,
// and they stop cleanly: the last 5 ms are at least 30 dB under that peak.
TEST_P(EffectFile, PeaksNearMinus6dBAndEndsQuietly) {
  const std::string name = GetParam().name;
  const Decoded d = decode(name);
  ASSERT_GT(d.frames(), 441u) << name;
  EXPECT_GE(d.peakDb(), -8.0) << name << " is too quiet";
  EXPECT_LE(d.peakDb(), -4.5) << name << " is too loud";
  EXPECT_LE(d.rmsDb(d.frames() - 220, d.frames()), d.peakDb() - 30) << name << " is cut off while sounding";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EffectFile, ::testing::ValuesIn(effects()),
                         [](const auto& info) { return testName(info.param.name); });

class MusicLoop : public SoundTest {};

// The music plays at volume 0.1, so it is mastered loud, but it never clips.
TEST_F(MusicLoop, IsLoudWithoutClipping) {
  const Decoded d = decode(assets::kMusicFile);
  ASSERT_GT(d.frames(), 0u);
  EXPECT_GE(d.rmsDb(0, d.frames()), -18.0);
  EXPECT_LE(d.peakDb(), -0.3);
}

// Looping jumps from the last sample straight to the first. Both ends are soft, and the
// jump is no bigger than the steps the tune itself takes just before the seam, so no click.
TEST_F(MusicLoop, SeamIsSoftAndContinuous) {
  const Decoded d = decode(assets::kMusicFile);
  ASSERT_GT(d.frames(), 44100u);
  const std::size_t n = d.frames(), edge = 4410, near = 441;  // 100 ms and 10 ms
  const double whole = d.rmsDb(0, n);
  EXPECT_LE(d.rmsDb(0, edge), whole - 6) << "the loop starts loudly";
  EXPECT_LE(d.rmsDb(n - edge, n), whole - 6) << "the loop ends loudly";
  for (int c = 0; c < d.channels; ++c) {
    auto s = [&](std::size_t frame) { return double(d.samples[frame * d.channels + c]); };
    double largestStep = 0;
    for (std::size_t i = n - near; i + 1 < n; ++i) largestStep = std::max(largestStep, std::abs(s(i + 1) - s(i)));
    EXPECT_LE(std::abs(s(0) - s(n - 1)), std::max(1.5 * largestStep, 0.002)) << "click at the seam, channel " << c;
  }
}

class FontFile : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  static void TearDownTestSuite() { TTF_Quit(); }
  static TTF_Font* open(int size) {
    TTF_Font* font = TTF_OpenFont(assetPath(assets::kFontFile).c_str(), size);
    if (!font) ADD_FAILURE() << "cannot open " << assets::kFontFile << " at " << size << ": " << TTF_GetError();
    return font;
  }
  static int widthOf(TTF_Font* font, const char* text) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text, &w, &h);
    return w;
  }
};

TEST_F(FontFile, HasEveryGlyphTheLabelsUseAndItsLicence) {
  TTF_Font* font = open(30);
  ASSERT_NE(font, nullptr);
  for (char c : std::string("0123456789:/Unlimited "))
    EXPECT_TRUE(TTF_GlyphIsProvided(font, Uint16(c))) << "glyph '" << c << "'";
  TTF_CloseFont(font);
  const std::string licence = assetPath("Arial Bold.LICENSE.txt");
  ASSERT_TRUE(std::filesystem::exists(licence)) << "the font's licence must ship beside it";
  EXPECT_GT(std::filesystem::file_size(licence), 0u);
}

// The centred clock must not jitter as its digits change.
TEST_F(FontFile, DigitsAreTabular) {
  TTF_Font* font = open(30);
  ASSERT_NE(font, nullptr);
  int reference = -1;
  for (char c = '0'; c <= '9'; ++c) {
    int minx, maxx, miny, maxy, advance;
    ASSERT_EQ(TTF_GlyphMetrics(font, Uint16(c), &minx, &maxx, &miny, &maxy, &advance), 0);
    if (reference < 0) reference = advance;
    EXPECT_EQ(advance, reference) << "digit " << c;
  }
  TTF_CloseFont(font);
}

// Label widths the layout of badges and popups was measured with (rendered width x scale).
struct LabelWidth {
  const char* text;
  int size;
  double scale;
  double expected;  // px on the reference screen
};
void PrintTo(const LabelWidth& r, std::ostream* os) { *os << '"' << r.text << "\" at " << r.size; }

class FontWidth : public FontFile, public ::testing::WithParamInterface<LabelWidth> {};

TEST_P(FontWidth, MatchesTheLayout) {
  const LabelWidth& row = GetParam();
  TTF_Font* font = open(row.size);
  ASSERT_NE(font, nullptr);
  const double width = widthOf(font, row.text) * row.scale;
  TTF_CloseFont(font);
  EXPECT_NEAR(width, row.expected, 0.06 * row.expected) << '"' << row.text << "\" at " << row.size;
}

INSTANTIATE_TEST_SUITE_P(Labels, FontWidth,
                         ::testing::Values(LabelWidth{"03:00", 30, 1.0, 77}, LabelWidth{"Unlimited", 30, 0.75, 103},
                                           LabelWidth{"19", 30, 1.0, 33}, LabelWidth{"03:00", 60, 1.0, 153},
                                           LabelWidth{"19/19", 60, 1.0, 150}),
                         [](const auto& info) {
                           return testName(info.param.text) + "_at_" + std::to_string(info.param.size);
                         });

}  // namespace
}  // namespace asset_test
