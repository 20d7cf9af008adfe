#include "music.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "mastering.hpp"
#include "voices.hpp"

namespace soundgen {

namespace {

constexpr double kBeat = 60.0 / kTuneTempo;  // seconds
constexpr int kBeatsPerBar = 4;

// The score. Bars are separated by '|'; a note is NAME:BEATS, "r" is a rest.

// Lead line played on marimba (rests where the xylophone takes the B section).
constexpr const char* kMarimbaLead =
    "r:4 |"                                                          // intro
    "E5:1 G5:0.5 E5:0.5 C5:1 G4:1 | A4:0.5 C5:0.5 E5:1 A5:1 G5:1 |"  // A
    "F5:1 A5:0.5 F5:0.5 C5:1 A4:1 | B4:0.5 D5:0.5 G5:1 F5:0.5 E5:0.5 D5:1 |"
    "E5:1 G5:0.5 E5:0.5 C6:1 G5:1 | A5:0.5 G5:0.5 E5:1 C5:1 E5:1 |"  // A'
    "F5:0.5 E5:0.5 D5:1 B4:0.5 C5:0.5 D5:1 | C5:1.5 G4:0.5 C5:1 r:1 |"
    "r:4 | r:4 | r:4 | r:4 |"                                        // B
    "E5:1 G5:0.5 E5:0.5 C5:1 G4:1 | A4:0.5 C5:0.5 E5:1 A5:1 C6:1 |"  // A return
    "F5:0.5 A5:0.5 G5:0.5 F5:0.5 E5:0.5 F5:0.5 D5:1 | C5:2 r:2";

// The B section's tune, brighter and higher, on xylophone.
constexpr const char* kXylophoneLead =
    "r:4 | r:4 | r:4 | r:4 | r:4 | r:4 | r:4 | r:4 | r:4 |"
    "A5:0.5 A5:0.5 G5:0.5 F5:0.5 C6:1.5 A5:0.5 | B5:0.5 B5:0.5 A5:0.5 G5:0.5 D6:1.5 B5:0.5 |"
    "G5:0.5 B5:0.5 E5:1 A5:0.5 C6:0.5 A5:1 | F5:0.5 A5:0.5 D6:1 B5:0.5 A5:0.5 G5:0.5 F5:0.5 |"
    "r:4 | r:4 | r:4 | r:4";

// Music-box intro, a sparkle at the B section and the soft pickup back into the intro; the glockenspiel also doubles
// the lead in A' and the return.
constexpr const char* kGlockenspiel =
    "C6:1 G5:1 E5:1 D5:1 |"
    "r:4 | r:4 | r:4 | r:4 | r:4 | r:4 | r:4 | r:4 |"
    "C7:4 | r:4 | r:4 | r:4 | r:4 | r:4 | r:4 | r:3 G5:1";

// Pizzicato bass: roots and fifths in the A sections, a walking line in B.
constexpr const char* kBass =
    "r:4 |"
    "C3:2 G2:2 | A2:2 E2:2 | F2:2 C3:2 | G2:2 D3:2 |"
    "C3:2 G2:2 | A2:2 E2:2 | F2:2 G2:2 | C3:2 G2:2 |"
    "F2:1 A2:1 C3:1 A2:1 | G2:1 B2:1 D3:1 B2:1 | E2:1 G2:1 A2:1 C3:1 | D3:1 F2:1 G2:1 B2:1 |"
    "C3:2 G2:2 | A2:2 E2:2 | F2:2 G2:2 | C3:1.5 r:2.5";

// Harmony, one or two chords a bar (two chords share the bar equally).
constexpr const char* kChords[kTuneBars] = {"",  "C", "Am",    "F",    "G", "C",  "Am",  "F G", "C",
                                            "F", "G", "Em Am", "Dm G", "C", "Am", "F G", "C"};

// How the marimba plays the harmony in each bar.
enum class Comping { None, OffBeats, Arpeggio, Final };
constexpr Comping kComping[kTuneBars] = {
    Comping::None,     Comping::OffBeats, Comping::OffBeats, Comping::OffBeats, Comping::OffBeats, Comping::OffBeats,
    Comping::OffBeats, Comping::OffBeats, Comping::OffBeats, Comping::Arpeggio, Comping::Arpeggio, Comping::Arpeggio,
    Comping::Arpeggio, Comping::OffBeats, Comping::OffBeats, Comping::OffBeats, Comping::Final};

// Bars whose lead the glockenspiel doubles an octave up, softly.
constexpr bool kDoubled[kTuneBars] = {false, false, false, false, false, true, true, true, true,
                                      false, false, false, false, true,  true, true, false};

// Percussion, one character per sixteenth: '.' silent, '1'..'9' loudness.
struct DrumBar {
  const char* kick;
  const char* shaker;
  const char* wood;
};
constexpr DrumBar kIntroDrums = {"................", "1.1.1.2.2.2.3.3.", "................"};
constexpr DrumBar kGroove = {"8.......6.......", "3.5.3.5.3.5.3.5.", "................"};
constexpr DrumBar kGrooveFill = {"8.......6.......", "3.5.3.5.3.5.3.5.", "..........5.4.6."};
constexpr DrumBar kBackbeat = {"8.......6.......", "3.5.3.5.3.5.3.5.", "....5.......5..."};
constexpr DrumBar kBackbeatFill = {"8.......6.......", "3.5.3.5.3.5.3.5.", "....5.....4.4.6."};
constexpr DrumBar kEnding = {"7...............", "3.3.2.2.1.1.1...", "................"};
constexpr const DrumBar* kDrums[kTuneBars] = {
    &kIntroDrums, &kGroove,   &kGroove,   &kGroove,       &kGrooveFill, &kGroove, &kGroove,     &kGroove, &kGrooveFill,
    &kBackbeat,   &kBackbeat, &kBackbeat, &kBackbeatFill, &kGroove,     &kGroove, &kGrooveFill, &kEnding};

// One note of a part: start in beats from the loop's start, pitch name, length in beats.
struct Note {
  double beat;
  std::string name;
  double beats;
};

// Splits a part's text into notes, checking that every bar holds exactly four beats.
std::vector<Note> parse(std::string_view text) {
  std::vector<Note> notes;
  double barStart = 0;
  double pos = 0;
  int bar = 0;
  std::size_t i = 0;
  while (i <= text.size()) {
    const std::size_t end = std::min(text.find_first_of(" |", i), text.size());
    const std::string_view token = text.substr(i, end - i);
    if (!token.empty()) {
      const std::size_t colon = token.find(':');
      assert(colon != std::string_view::npos && "a note is written NAME:BEATS");
      const double beats = std::strtod(std::string(token.substr(colon + 1)).c_str(), nullptr);
      const std::string name(token.substr(0, colon));
      if (name != "r") notes.push_back({pos, name, beats});
      pos += beats;
    }
    if (end < text.size() && text[end] == '|') {
      assert(pos - barStart == kBeatsPerBar && "every bar holds four beats");
      barStart = pos;
      ++bar;
    }
    i = end + 1;
  }
  assert(pos - barStart == kBeatsPerBar && "every bar holds four beats");
  assert(bar + 1 == kTuneBars && "every part spans the whole tune");
  (void)barStart;
  (void)bar;
  return notes;
}

// Accent by position in the bar: strong downbeat, medium third beat, lighter elsewhere.
double accent(double beat) {
  const double inBar = std::fmod(beat, kBeatsPerBar);
  if (inBar == 0) return 0.9;
  if (inBar == 2) return 0.8;
  if (std::fmod(inBar, 1.0) == 0) return 0.72;
  return 0.62;
}

// The three chord tones of a chord name, voiced close around middle C.
std::vector<const char*> voicing(std::string_view chord) {
  if (chord == "C") return {"C4", "E4", "G4"};
  if (chord == "Am") return {"A3", "C4", "E4"};
  if (chord == "F") return {"A3", "C4", "F4"};
  if (chord == "G") return {"B3", "D4", "G4"};
  if (chord == "Em") return {"B3", "E4", "G4"};
  if (chord == "Dm") return {"A3", "D4", "F4"};
  assert(false && "chord missing from the voicing table");
  return {};
}

// A stereo mix under construction; the loop's tails fold back onto its start.
class Mix {
 public:
  explicit Mix(std::size_t length) {
    out_.left.assign(length, 0.0);
    out_.right.assign(length, 0.0);
  }
  // Places a note at `beat` with a constant-power pan (-1 left .. +1 right).
  void add(const Mono& note, double beat, double gain, double pan) {
    const double angle = (pan + 1) * std::numbers::pi / 4;
    const std::size_t at = samplesFor(beat * kBeat);
    mixInto(out_.left, note, at, gain * std::cos(angle), true);
    mixInto(out_.right, note, at, gain * std::sin(angle), true);
  }
  Stereo& result() { return out_; }

 private:
  Stereo out_;
};

// Small, fixed variations in loudness so repeated notes do not sound stamped.
double humanise(Noise& noise, double velocity) { return std::clamp(velocity * (1 + 0.08 * noise.next()), 0.0, 1.0); }

void addLeads(Mix& mix, Noise& noise) {
  for (const Note& n : parse(kMarimbaLead)) {
    const double v = humanise(noise, accent(n.beat));
    mix.add(marimba(noteFrequency(n.name.c_str()), v, noise), n.beat, 0.55, 0.1);
    const int bar = int(n.beat / kBeatsPerBar);
    if (kDoubled[bar]) mix.add(glockenspiel(2 * noteFrequency(n.name.c_str()), 0.5 * v), n.beat, 0.16, -0.35);
  }
  for (const Note& n : parse(kXylophoneLead))
    mix.add(xylophone(noteFrequency(n.name.c_str()), humanise(noise, accent(n.beat)), noise), n.beat, 0.5, 0.15);
  for (const Note& n : parse(kGlockenspiel))
    mix.add(glockenspiel(noteFrequency(n.name.c_str()), humanise(noise, 0.4)), n.beat, 0.28, -0.35);
}

void addBass(Mix& mix, Noise& noise) {
  for (const Note& n : parse(kBass)) {
    const double length = std::min(n.beats * kBeat, 0.9);
    mix.add(pizzicato(noteFrequency(n.name.c_str()), humanise(noise, accent(n.beat)), length), n.beat, 0.42, 0.0);
  }
}

void addHarmony(Mix& mix, Noise& noise) {
  for (int bar = 0; bar < kTuneBars; ++bar) {
    std::vector<std::string> chords;
    for (std::string_view rest = kChords[bar]; !rest.empty();) {
      const std::size_t space = std::min(rest.find(' '), rest.size());
      chords.emplace_back(rest.substr(0, space));
      rest.remove_prefix(std::min(space + 1, rest.size()));
    }
    const double barBeat = bar * kBeatsPerBar;
    const double span = chords.empty() ? 0 : double(kBeatsPerBar) / double(chords.size());
    for (std::size_t c = 0; c < chords.size(); ++c) {
      const std::vector<const char*> tones = voicing(chords[c]);
      const double from = barBeat + span * double(c);
      switch (kComping[bar]) {
        case Comping::OffBeats:  // the "pah" after each "oom" of the bass
          for (double b = from + 1; b < from + span; b += 2)
            for (const char* t : tones) mix.add(marimba(noteFrequency(t), humanise(noise, 0.5), noise), b, 0.25, -0.3);
          break;
        case Comping::Arpeggio: {  // rolling eighths up and down the chord
          const int order[] = {0, 1, 2, 1};
          for (int k = 0; k < int(span * 2); ++k)
            mix.add(marimba(noteFrequency(tones[order[k % 4]]), humanise(noise, k % 2 ? 0.4 : 0.5), noise),
                    from + 0.5 * k, 0.32, -0.3);
          break;
        }
        case Comping::Final:
          for (const char* t : tones)
            mix.add(marimba(noteFrequency(t), humanise(noise, 0.45), noise), from, 0.25, -0.3);
          break;
        case Comping::None:
          break;
      }
    }
  }
}

void addDrums(Mix& mix, Noise& noise) {
  for (int bar = 0; bar < kTuneBars; ++bar) {
    const DrumBar& d = *kDrums[bar];
    for (int step = 0; step < 16; ++step) {
      const double beat = bar * kBeatsPerBar + step * 0.25;
      if (d.kick[step] != '.') mix.add(softKick((d.kick[step] - '0') / 9.0), beat, 0.4, 0.0);
      if (d.shaker[step] != '.') mix.add(shaker(humanise(noise, (d.shaker[step] - '0') / 9.0), noise), beat, 0.16, 0.4);
      if (d.wood[step] != '.') {
        const double pitch = d.wood[step] >= '6' ? 1250 : 880;  // the loudest stroke is the high block
        mix.add(woodblock(pitch, (d.wood[step] - '0') / 9.0), beat, 0.2, -0.2);
      }
    }
  }
}

}  // namespace

Stereo backgroundTune() {
  // Length in whole samples; rounding the last bar keeps every note on its computed sample.
  Mix mix(samplesFor(kTuneBars * kBeatsPerBar * kBeat));
  Noise noise(0x70E5);
  addLeads(mix, noise);
  addBass(mix, noise);
  addHarmony(mix, noise);
  addDrums(mix, noise);
  Stereo& loop = mix.result();
  addLoopingRoom(loop, 0.5);
  // About 5 dB of peak limiting makes it fairly loud, as the game plays it at volume 0.1.
  limitLoop(loop, 1.8 / std::max(peak(loop.left), peak(loop.right)), 0.84);
  return loop;
}

}  // namespace soundgen
