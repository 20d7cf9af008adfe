// The geometry that ties the pictures together: rod grips and tip, line, hook and probe,
// fish mouths against the catch zones, eye overlays against the painted lids, the net's bag
// against the drop zone, and the pictures that swap on one sprite. Positions and sizes are the
// layout's, in the game's bottom-left, y-up pixels; sizes and pixels come from the real files,
// grips, swings and cup looks from the game's theme records (theme_rows.hpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "asset_image.hpp"
#include "theme_rows.hpp"

namespace asset_test {
namespace {

constexpr int kOpaque = 128;  // alpha from which a pixel counts as drawn

Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }

// Rotation by deg degrees, clockwise positive: R(θ)(x, y) = (x cos θ + y sin θ, −x sin θ + y cos θ).
Vec rotate(Vec v, double deg) {
  const double t = deg * std::numbers::pi / 180, c = std::cos(t), s = std::sin(t);
  return {v.x * c + v.y * s, -v.x * s + v.y * c};
}

struct Box {
  double x0, y0, x1, y1;
  double area() const { return std::max(0.0, x1 - x0) * std::max(0.0, y1 - y0); }
};

// Axis-aligned bounds of a w x h rectangle centred on c and turned by deg (a bounding box).
Box rotatedBounds(Vec c, double w, double h, double deg) {
  const double t = deg * std::numbers::pi / 180;
  const double hw = 0.5 * (w * std::abs(std::cos(t)) + h * std::abs(std::sin(t)));
  const double hh = 0.5 * (w * std::abs(std::sin(t)) + h * std::abs(std::cos(t)));
  return {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
}

Box intersection(Box a, Box b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

std::string describe(Box b) {
  std::ostringstream s;
  s << "x " << b.x0 << ".." << b.x1 << ", y " << b.y0 << ".." << b.y1;
  return s.str();
}

// Loads a picture or fails the test; every test below reads pictures through this.
#define LOAD(var, name)                  \
  const AssetImage& var = picture(name); \
  ASSERT_TRUE(var.ok()) << var.error()

// True when the pixel holding point p, or any pixel whose centre lies within reach of p, is drawn.
bool drawnNear(const AssetImage& img, Vec p, double reach) {
  if (reach == 0) return img.alpha(int(std::floor(p.x)), int(std::floor(p.y))) >= kOpaque;
  for (int y = int(std::floor(p.y - reach - 1)); y <= int(std::ceil(p.y + reach)); ++y)
    for (int x = int(std::floor(p.x - reach - 1)); x <= int(std::ceil(p.x + reach)); ++x)
      if (std::hypot(x + 0.5 - p.x, y + 0.5 - p.y) <= reach && img.alpha(x, y) >= kOpaque) return true;
  return false;
}

// A point of a picture that the layout puts on something drawn.
struct DrawnPoint {
  std::string what;
  const char* picture;
  Vec point;
  double reach;  // 0: the pixel under the point itself; otherwise the search radius in px
};
void PrintTo(const DrawnPoint& r, std::ostream* os) { *os << r.what; }

class DrawnPoints : public ::testing::TestWithParam<DrawnPoint> {};

TEST_P(DrawnPoints, LieOnOpaquePixels) {
  const DrawnPoint& row = GetParam();
  LOAD(img, row.picture);
  EXPECT_TRUE(drawnNear(img, row.point, row.reach))
      << row.what << ": nothing drawn at (" << row.point.x << ", " << row.point.y << ") of " << row.picture;
}

// Every theme's grips lie on the rod, then the points where the lines hang.
std::vector<DrawnPoint> drawnPoints() {
  std::vector<DrawnPoint> rows;
  for (const HeldRod& r : firstHandRods())
    if (r.grip != 0) rows.push_back({r.name + ": the grip on the rod", "Fishing_Hook.png", r.inRod, 0});
  rows.push_back({"top of the rod's tip ring, where the line hangs", "Fishing_Hook.png", {292, 150}, 1.5});
  // The stick may end in an eyelet around the point, so its ring counts.
  rows.push_back({"tip of the title stick, where the title line hangs", "Splash_Title_Stick.png", {220.5, 182}, 6});
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Layout, DrawnPoints, ::testing::ValuesIn(drawnPoints()),
                         [](const auto& info) { return "row" + std::to_string(info.index); });

// Grabbing a grip moves the rod's anchor to fixed fractions of its canvas; where the rod stands
// under the finger each anchor must sit on the drawn rod and near its grip, or the rod jumps
// under the finger. (A theme that shifts the rod sideways anchors it off the canvas.)
std::vector<HeldRod> gripsUnderTheFinger() {
  std::vector<HeldRod> rows;
  for (const HeldRod& r : firstHandRods())
    if (r.grip != 0 && r.underFinger) rows.push_back(r);
  return rows;
}

class GripAnchors : public ::testing::TestWithParam<HeldRod> {};

TEST_P(GripAnchors, SitOnTheRodNearTheirGrip) {
  const HeldRod& row = GetParam();
  LOAD(rod, "Fishing_Hook.png");
  const Vec anchor{row.anchor.x * rod.width(), row.anchor.y * rod.height()};
  EXPECT_TRUE(drawnNear(rod, anchor, 0)) << row.name << " anchor (" << anchor.x << ", " << anchor.y
                                         << ") is off the drawn rod";
  EXPECT_LE(std::hypot(anchor.x - row.inRod.x, anchor.y - row.inRod.y), 10.0)
      << row.name << " anchor is far from its grip";
}

INSTANTIATE_TEST_SUITE_P(Rod, GripAnchors, ::testing::ValuesIn(gripsUnderTheFinger()),
                         [](const auto& info) { return info.param.name; });

// The line hangs from the top of the ring: the rod ends there, nothing of it sticks out above.
TEST(RodTip, EndsAtTheLinesAttachment) {
  LOAD(rod, "Fishing_Hook.png");
  for (int y = 152; y < rod.height(); ++y)
    for (int x = 288; x <= 296; ++x)
      EXPECT_LT(rod.alpha(x, y), 64) << "rod drawn above the ring's top at (" << x << ", " << y << ")";
}

TEST(Line, IsAStringDownToTheHookAndClearBelowIt) {
  LOAD(line, "Line_Level2.png");
  for (int y = 184; y < line.height(); ++y) EXPECT_GE(line.alpha(2, y), 200) << "string missing at x 2, y " << y;
  int strayPixels = 0;
  for (int y = 0; y < 176; ++y)
    for (int x = 0; x < line.width(); ++x) strayPixels += line.alpha(x, y) > 8;
  EXPECT_EQ(strayPixels, 0) << "the line must be transparent below the hook's eye (y < 176)";
}

// The hook probe is an invisible copy of the hook picture on the rod, turned in step with the
// line; it must lie over the drawn hook whatever grip holds the rod, at rest and at both ends
// of the swing. The picture sizes were chosen for the first hand (its rod unmirrored) of the
// themes whose rod stands under the finger.
struct ProbeCase {
  HeldRod held;
  const char* pose;
  double line, probe;  // rotations in degrees
};
void PrintTo(const ProbeCase& r, std::ostream* os) { *os << r.held.name << " " << r.pose; }

std::vector<ProbeCase> probeCases() {
  std::vector<ProbeCase> rows;
  for (const HeldRod& held : firstHandRods()) {
    if (!held.underFinger) continue;
    rows.push_back({held, "rest", 0, 0});
    rows.push_back({held, "swungLeft", held.lineSwing[0], held.probeSwing[0]});
    rows.push_back({held, "swungRight", held.lineSwing[1], held.probeSwing[1]});
  }
  return rows;
}

class HookProbe : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(HookProbe, OverlapsTheDrawnHook) {
  const ProbeCase& row = GetParam();
  LOAD(rod, "Fishing_Hook.png");
  LOAD(line, "Line_Level2.png");
  LOAD(hook, "Fishing_Hook1.png");
  // Drawn hook: the line pivots on its top centre at (292, 150) of the rod; the hook hangs at (2, 165) of the line.
  const Vec linePivot{292, 150};
  const Vec hookInLine{2 - 0.5 * line.width(), 165.0 - line.height()};
  const Vec hookCentre = linePivot + rotate(hookInLine, row.line);
  const Box drawn = rotatedBounds(hookCentre, hook.width(), hook.height(), row.line);
  // Probe: the hook picture at 0.9 with anchor (0.5, 28.7), placed at the grip's anchor plus offset.
  const Vec probePivot{row.held.anchor.x * rod.width() + row.held.probe.x,
                       row.held.anchor.y * rod.height() + row.held.probe.y};
  const double probeScale = 0.9;
  const Vec probeCentre = probePivot + rotate({0, -(28.7 - 0.5) * probeScale * hook.height()}, row.probe);
  const Box probe = rotatedBounds(probeCentre, probeScale * hook.width(), probeScale * hook.height(), row.probe);
  EXPECT_GT(intersection(drawn, probe).area(), 0.0) << row.held.name << ", " << row.pose << ": probe "
                                                    << describe(probe) << " misses the drawn hook " << describe(drawn);
}

INSTANTIATE_TEST_SUITE_P(FirstHand, HookProbe, ::testing::ValuesIn(probeCases()),
                         [](const auto& info) { return info.param.held.name + "_" + info.param.pose; });

// Pixels of a picture as a mask, with the few shape operations the eye and mouth checks need.
struct Mask {
  int w = 0, h = 0;
  std::vector<char> on;
  Mask(int width, int height) : w(width), h(height), on(std::size_t(width) * height, 0) {}
  bool get(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && on[std::size_t(y) * w + x]; }
  void set(int x, int y) { on[std::size_t(y) * w + x] = 1; }
  int count() const { return int(std::count(on.begin(), on.end(), 1)); }
  // Pixels all of whose neighbours within distance |r| are on (r > 0), or that have any on
  // pixel that near (r < 0): erosion and dilation by a disc.
  Mask grown(int r) const {
    Mask out(w, h);
    const int k = std::abs(r);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        bool all = true, any = false;
        for (int dy = -k; dy <= k; ++dy)
          for (int dx = -k; dx <= k; ++dx) {
            if (dx * dx + dy * dy > k * k) continue;
            const bool v = get(x + dx, y + dy);
            all = all && v;
            any = any || v;
          }
        if (r > 0 ? all : any) out.set(x, y);
      }
    return out;
  }
};

Mask opaqueMask(const AssetImage& img, int threshold = kOpaque) {
  Mask m(img.width(), img.height());
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.alpha(x, y) >= threshold) m.set(x, y);
  return m;
}

// Connected parts (4-neighbour) of a mask with at least minPixels pixels, each as its own mask.
std::vector<Mask> blobs(const Mask& m, int minPixels) {
  std::vector<Mask> out;
  Mask seen(m.w, m.h);
  for (int y0 = 0; y0 < m.h; ++y0)
    for (int x0 = 0; x0 < m.w; ++x0) {
      if (!m.get(x0, y0) || seen.get(x0, y0)) continue;
      Mask blob(m.w, m.h);
      std::vector<std::pair<int, int>> stack{{x0, y0}};
      seen.set(x0, y0);
      while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        blob.set(x, y);
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
          if (m.get(x + dx, y + dy) && !seen.get(x + dx, y + dy)) {
            seen.set(x + dx, y + dy);
            stack.push_back({x + dx, y + dy});
          }
      }
      if (blob.count() >= minPixels) out.push_back(std::move(blob));
    }
  return out;
}

double luminance(Rgba p) { return 0.2126 * p.r + 0.7152 * p.g + 0.0722 * p.b; }

std::string fishName(int design, const char* family) { return std::to_string(design) + family; }

// The open mouth, found as the pixels in the upper half of the canvas where the open fish differs
// from the shut one (eye overlays excluded): its bounds in fish-canvas pixels.
Box openMouth(int design) {
  const AssetImage& open = picture(fishName(design, "Toy_Fish.png"));
  const AssetImage& shut = picture(fishName(design, "Toy_Fish2.png"));
  const AssetImage& eyeOpen = picture(fishName(design, "Toy_Fish_eye.png"));
  const AssetImage& eyeShut = picture(fishName(design, "Toy_Fish2eye.png"));
  Box b{1e9, 1e9, -1e9, -1e9};
  for (int y = open.height() / 2; y < open.height(); ++y)
    for (int x = 0; x < open.width(); ++x) {
      if (eyeOpen.alpha(x, y) > 0 || eyeShut.alpha(x, y) > 0) continue;
      const Rgba a = open.at(x, y), s = shut.at(x, y);
      const int diff = std::abs(a.r - s.r) + std::abs(a.g - s.g) + std::abs(a.b - s.b) + std::abs(a.a - s.a);
      if (diff <= 48) continue;
      b = {std::min(b.x0, double(x)), std::min(b.y0, double(y)), std::max(b.x1, x + 1.0), std::max(b.y1, y + 1.0)};
    }
  return b;
}

class FishMouth : public ::testing::TestWithParam<int> {};

TEST_P(FishMouth, IsWideOpenAtTheTopCentre) {
  const int design = GetParam();
  for (const char* f : {"Toy_Fish.png", "Toy_Fish2.png", "Toy_Fish_eye.png", "Toy_Fish2eye.png"}) {
    LOAD(img, fishName(design, f));
  }
  const Box m = openMouth(design);
  ASSERT_GT(m.area(), 0.0) << "design " << design << ": open and shut fish look the same";
  const Vec centre{0.5 * (m.x0 + m.x1), 0.5 * (m.y0 + m.y1)};
  EXPECT_NEAR(centre.x, 56, 4) << "design " << design << " mouth " << describe(m);
  EXPECT_NEAR(centre.y, 113, 4) << "design " << design << " mouth " << describe(m);
  // About 30 x 24 when open.
  EXPECT_GE(m.x1 - m.x0, 20) << "design " << design << " mouth " << describe(m);
  EXPECT_LE(m.x1 - m.x0, 40) << "design " << design << " mouth " << describe(m);
  EXPECT_GE(m.y1 - m.y0, 14) << "design " << design << " mouth " << describe(m);
  EXPECT_LE(m.y1 - m.y0, 32) << "design " << design << " mouth " << describe(m);
}

INSTANTIATE_TEST_SUITE_P(Designs, FishMouth, ::testing::Range(1, 9),
                         [](const auto& info) { return "design" + std::to_string(info.param); });

// A seat (cup) carries the fish as a child; the catch zone is the hook picture at 1.44 x 1.04,
// centred `lift` above the seat's position, in the seat's parent space.
class CatchZone : public ::testing::TestWithParam<std::tuple<CupLook, int>> {};

TEST_P(CatchZone, CoversTheOpenMouth) {
  const auto& [seat, design] = GetParam();
  LOAD(cup, seat.cup);
  LOAD(fish, fishName(design, "Toy_Fish.png"));
  LOAD(hook, "Fishing_Hook1.png");
  const Box m = openMouth(design);
  ASSERT_GT(m.area(), 0.0);
  // Fish canvas point -> offset from the seat's position (the seat is centred on it).
  auto place = [&](Vec c) {
    const Vec inSeat{seat.fish.x + seat.fishScale * (c.x - 0.5 * fish.width()),
                     seat.fish.y + seat.fishScale * (c.y - 0.5 * fish.height())};
    return Vec{seat.seatScale * (inSeat.x - 0.5 * cup.width()), seat.seatScale * (inSeat.y - 0.5 * cup.height())};
  };
  const Vec lo = place({m.x0, m.y0}), hi = place({m.x1, m.y1});
  const Box mouth{lo.x, lo.y, hi.x, hi.y};
  const Box zone = rotatedBounds({0, seat.lift}, 1.44 * hook.width(), 1.04 * hook.height(), 0);
  const Vec centre{0.5 * (mouth.x0 + mouth.x1), 0.5 * (mouth.y0 + mouth.y1)};
  EXPECT_TRUE(centre.x > zone.x0 && centre.x < zone.x1 && centre.y > zone.y0 && centre.y < zone.y1)
      << seat.name << ", design " << design << ": mouth centre (" << centre.x << ", " << centre.y
      << ") outside the zone " << describe(zone);
  EXPECT_GE(intersection(mouth, zone).area(), 0.75 * mouth.area())
      << seat.name << ", design " << design << ": mouth " << describe(mouth) << " mostly outside the zone "
      << describe(zone);
}

INSTANTIATE_TEST_SUITE_P(Themes, CatchZone, ::testing::Combine(::testing::ValuesIn(cupLooks()), ::testing::Range(1, 9)),
                         [](const auto& info) {
                           return std::get<0>(info.param).name + "_design" + std::to_string(std::get<1>(info.param));
                         });

// The farthest any theme's cup puts the eye from its fish, in fish-canvas pixels (both are
// drawn at the look's fish scale), rounded up.
int seatedEyeOffset() {
  double farthest = 0;
  for (const CupLook& look : cupLooks())
    farthest = std::max(farthest, std::hypot(look.eye.x - look.fish.x, look.eye.y - look.fish.y) / look.fishScale);
  return int(std::ceil(farthest));
}

// A fish body and the eye overlay drawn over it at the same place.
struct EyePair {
  const char* body;
  const char* eye;
  int margin;  // px of eye every lid pixel needs around it; -1 where the eye always sits exactly
};
void PrintTo(const EyePair& r, std::ostream* os) { *os << r.body << " + " << r.eye; }

class EyeOverlay : public ::testing::TestWithParam<std::tuple<EyePair, int>> {};

// The overlay is a full-canvas picture holding nothing but the open eyes, and they sit on the body.
TEST_P(EyeOverlay, HoldsOnlyTheEyesOnTheBody) {
  const auto& [pair, design] = GetParam();
  LOAD(body, fishName(design, pair.body));
  LOAD(eye, fishName(design, pair.eye));
  const Mask eyes = opaqueMask(eye);
  const Mask anything = opaqueMask(eye, 1);
  const int canvas = eye.width() * eye.height();
  EXPECT_LE(anything.count(), canvas * 12 / 100) << fishName(design, pair.eye) << " holds more than eyes";
  const std::size_t parts = blobs(eyes, 10).size();
  EXPECT_TRUE(parts == 1 || parts == 2) << fishName(design, pair.eye) << " has " << parts << " separate shapes";
  const Mask onBody = opaqueMask(body);
  int over = 0;
  for (int y = 0; y < eyes.h; ++y)
    for (int x = 0; x < eyes.w; ++x) over += eyes.get(x, y) && onBody.get(x, y);
  EXPECT_GE(over, eyes.count() * 9 / 10) << fishName(design, pair.eye) << ": eyes float off the body";
}

// Dark interior strokes of a fish body: pixels away from the outline ring (4 px) and darker than
// halfway between the body's colour and its outline ink. Lids, mouth and patterns all qualify.
Mask darkStrokes(const AssetImage& body) {
  const Mask solid = opaqueMask(body);
  const Mask interior = solid.grown(4);
  std::vector<double> inkLum, bodyLum;
  for (int y = 0; y < body.height(); ++y)
    for (int x = 0; x < body.width(); ++x) {
      if (interior.get(x, y))
        bodyLum.push_back(luminance(body.at(x, y)));
      else if (solid.get(x, y) && body.alpha(x, y) >= 250)
        inkLum.push_back(luminance(body.at(x, y)));
    }
  Mask dark(body.width(), body.height());
  if (inkLum.empty() || bodyLum.empty()) return dark;
  auto median = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
  };
  const double below = 0.5 * (median(inkLum) + median(bodyLum));
  for (int y = 0; y < body.height(); ++y)
    for (int x = 0; x < body.width(); ++x)
      if (interior.get(x, y) && luminance(body.at(x, y)) < below) dark.set(x, y);
  return dark;
}

// The painted lids of one design: its dark strokes that at least six of the eight designs share
// (the lids belong to the common fish shape, a design's own pattern does not).
Mask paintedLids(const char* family, int design) {
  const Mask own = darkStrokes(picture(fishName(design, family)));
  std::vector<int> votes(own.on.size(), 0);
  for (int k = 1; k <= 8; ++k) {
    const Mask other = darkStrokes(picture(fishName(k, family)));
    if (other.on.size() != votes.size()) continue;
    for (std::size_t i = 0; i < votes.size(); ++i) votes[i] += other.on[i];
  }
  Mask lids(own.w, own.h);
  for (std::size_t i = 0; i < votes.size(); ++i) lids.on[i] = own.on[i] && votes[i] >= 6;
  return lids;
}

// Under each open eye the body shows a shut lid, so that the fish blinks when the overlay hides.
// On the seats the themes place the eye a few pixels away from its fish, so there every lid
// pixel must keep `margin` px of eye all round it.
TEST_P(EyeOverlay, CoversThePaintedLids) {
  const auto& [pair, design] = GetParam();
  LOAD(body, fishName(design, pair.body));
  LOAD(eye, fishName(design, pair.eye));
  for (int k = 1; k <= 8; ++k) {
    LOAD(other, fishName(k, pair.body));
  }
  const Mask solid = opaqueMask(body);
  const Mask lids = paintedLids(pair.body, design);
  for (const Mask& disc : blobs(opaqueMask(eye), 10)) {
    const Mask safe = disc.grown(std::max(pair.margin, 0)), near = disc.grown(-2);
    int under = 0, covered = 0, lidUnder = 0, lid = 0, lidSafe = 0;
    Box unsafe{1e9, 1e9, -1e9, -1e9};
    for (int y = 0; y < disc.h; ++y)
      for (int x = 0; x < disc.w; ++x) {
        if (disc.get(x, y)) ++under, covered += solid.get(x, y);
        if (!near.get(x, y) || !lids.get(x, y)) continue;
        ++lid;
        lidUnder += disc.get(x, y);
        if (safe.get(x, y)) {
          ++lidSafe;
        } else {
          unsafe = {std::min(unsafe.x0, double(x)), std::min(unsafe.y0, double(y)), std::max(unsafe.x1, x + 1.0),
                    std::max(unsafe.y1, y + 1.0)};
        }
      }
    EXPECT_GE(covered, under * 95 / 100) << fishName(design, pair.body) << " is see-through under an eye";
    EXPECT_GE(lidUnder, 5) << fishName(design, pair.body) << " has no lid painted under an eye of "
                           << fishName(design, pair.eye);
    if (pair.margin < 0) continue;
    EXPECT_GE(lidSafe, lid * 95 / 100) << fishName(design, pair.body) << ": " << lid - lidSafe << " of " << lid
                                       << " lid pixels, in " << describe(unsafe) << ", are less than " << pair.margin
                                       << " px inside the edge of the eye in " << fishName(design, pair.eye);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, EyeOverlay,
    ::testing::Combine(::testing::Values(EyePair{"Toy_Fish2.png", "Toy_Fish2eye.png", seatedEyeOffset()},
                                         EyePair{"Toy_Fish.png", "Toy_Fish_eye.png", seatedEyeOffset()},
                                         // On the hook and in the net the eye sits at
                                         // the fish's centre, offset 0.
                                         EyePair{"Toy_Fish3.png", "Toy_Fish3eye.png", -1}),
                       ::testing::Range(1, 9)),
    [](const auto& info) {
      std::string s = std::get<0>(info.param).body;
      s = s.substr(0, s.find('.'));
      return s + "_design" + std::to_string(std::get<1>(info.param));
    });

// Where the net sits once it has slid in, and where its drop zone is, for each hand.
struct NetPlacement {
  const char* hand;
  Vec pivot;        // screen position of the net's anchor (1, 1)
  double turn;      // net rotation, degrees
  bool mirrored;    // hand 2 flips the net horizontally
  Vec zone;         // drop-zone centre on screen
  double zoneTurn;  // drop-zone rotation, degrees
};
void PrintTo(const NetPlacement& r, std::ostream* os) { *os << r.hand; }

class DropZone : public ::testing::TestWithParam<NetPlacement> {};

// A fish lands in the net when the probe meets the drop zone, so the zone must lie over the bag
// (the hoop and mesh left of the handle, x <= 195 of the net picture).
TEST_P(DropZone, LiesOverTheNetsBag) {
  const NetPlacement& row = GetParam();
  LOAD(net, "Net2.png");
  LOAD(dummy, "Nett_Dummy.png");
  const Vec corner{double(net.width()), double(net.height())};
  auto toScreen = [&](Vec c) {
    const Vec local = row.mirrored ? Vec{-(c.x - corner.x), c.y - corner.y} : c - corner;
    return row.pivot + rotate(local, row.turn);
  };
  const Box zone = rotatedBounds(row.zone, dummy.width(), dummy.height(), row.zoneTurn);
  int bag = 0, inZone = 0;
  double nearest = 1e9;
  Box bagBounds{1e9, 1e9, -1e9, -1e9};
  for (int y = 0; y < net.height(); ++y)
    for (int x = 0; x <= 195 && x < net.width(); ++x) {
      if (net.alpha(x, y) < 64) continue;
      const Vec s = toScreen({x + 0.5, y + 0.5});
      ++bag;
      inZone += s.x > zone.x0 && s.x < zone.x1 && s.y > zone.y0 && s.y < zone.y1;
      nearest = std::min(nearest, std::hypot(s.x - row.zone.x, s.y - row.zone.y));
      bagBounds = {std::min(bagBounds.x0, s.x), std::min(bagBounds.y0, s.y), std::max(bagBounds.x1, s.x),
                   std::max(bagBounds.y1, s.y)};
    }
  ASSERT_GT(bag, 0) << "Net2.png draws no bag";
  EXPECT_LE(nearest, 12.0) << row.hand << ": the drop-zone centre is " << nearest << " px from the bag";
  EXPECT_GE(inZone, bag / 4) << row.hand << ": the zone " << describe(zone) << " covers only " << inZone << " of "
                             << bag << " bag pixels (bag on screen " << describe(bagBounds) << ")";
}

INSTANTIATE_TEST_SUITE_P(Hands, DropZone,
                         ::testing::Values(NetPlacement{"hand1", {800, 835}, -25, false, {525, 675}, -25},
                                           NetPlacement{"hand2", {-150, 835}, 25, true, {75, 675}, 25}),
                         [](const auto& info) { return std::string(info.param.hand); });

// Pictures that replace one another on the same sprite must share one canvas, or the sprite's
// anchor, bounding box and children shift when they swap.
struct SwapGroup {
  std::string what;
  std::vector<std::string> pictures;
};
void PrintTo(const SwapGroup& r, std::ostream* os) { *os << r.what; }

std::vector<SwapGroup> swapGroups() {
  std::vector<SwapGroup> groups;
  std::vector<std::string> hooked;
  for (int k = 1; k <= 8; ++k) {
    SwapGroup g{"fish design " + std::to_string(k), {}};
    for (const char* f :
         {"Toy_Fish2.png", "Toy_Fish2eye.png", "Toy_Fish.png", "Toy_Fish_eye.png", "Toy_Fish3.png", "Toy_Fish3eye.png"})
      g.pictures.push_back(fishName(k, f));
    groups.push_back(g);
    hooked.push_back(fishName(k, "Toy_Fish3.png"));
    hooked.push_back(fishName(k, "Toy_Fish3eye.png"));
  }
  groups.push_back({"hook and net fish", hooked});
  groups.push_back({"popup panel", {"Alert2.png", "Alert1.png"}});
  groups.push_back({"music button", {"BT_On_Music.png", "BT_Off_Music.png"}});
  groups.push_back(
      {"fold-out menu", {"BT_setting.png", "BT_On_Music.png", "BT_Off_Music.png", "BT_like.png", "BT_Share.png"}});
  groups.push_back({"time radio", {"Alert_Time_Redio_BT1.png", "Alert_Time_Redio_BT2.png"}});
  groups.push_back({"more-games frames", {"Splash_BT_More.png", "Splash_BT_More_1.png"}});
  groups.push_back({"net front and back", {"Net2.png", "Net1.png"}});
  for (const char* family : {"Dish1_", "Dish2_Down_", "Dish2_Up_", "Dish3_"}) {
    SwapGroup g{std::string(family) + " variants", {}};
    for (int v = 1; v <= 3; ++v) g.pictures.push_back(family + std::to_string(v) + ".png");
    groups.push_back(g);
  }
  return groups;
}

class SharedCanvas : public ::testing::TestWithParam<SwapGroup> {};

TEST_P(SharedCanvas, IsTheSameForEveryPictureOfTheGroup) {
  const SwapGroup& g = GetParam();
  LOAD(first, g.pictures.front());
  for (const std::string& name : g.pictures) {
    LOAD(img, name);
    EXPECT_TRUE(img.width() == first.width() && img.height() == first.height())
        << g.what << ": " << name << " is " << img.width() << "x" << img.height() << " but " << g.pictures.front()
        << " is " << first.width() << "x" << first.height();
  }
}

INSTANTIATE_TEST_SUITE_P(Swaps, SharedCanvas, ::testing::ValuesIn(swapGroups()), [](const auto& info) {
  std::string s = info.param.what;
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return s;
});

}  // namespace
}  // namespace asset_test
