// Depth as a child sees it: wherever two fish on the same tier of a toy cover each other on
// screen, the nearer one (lower on the screen) is drawn in front. Checked over a whole lap of
// every ring, every 0.1 s, on the pictures' opaque pixels, not on their boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/assets/asset_image.hpp"
#include "tests/rotation/toy_rides.hpp"

namespace {

using engine::Rect;
using engine::Vec2;

constexpr int kOpaque = 128;  // alpha from which a pixel counts as drawn
constexpr int kEveryFrames = 6;

struct DepthCase {
  const char* screen;
  const Theme& (*theme)();
  double lapSeconds;    // the longest ring's lap
  bool outerTierApart;  // ring 0 rides a lower tier than the other rings and the centre
};

void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.screen; }

// The sprites a seat draws: its cup, and its fish and eye while they show.
std::vector<const engine::Sprite*> Drawn(const engine::Node& seat) {
  std::vector<const engine::Sprite*> out{dynamic_cast<const engine::Sprite*>(&seat)};
  for (const auto& c : seat.children()) {
    const auto* s = dynamic_cast<const engine::Sprite*>(c.get());
    if (s && s->visible() && s->opacity() > 0) out.push_back(s);
  }
  return out;
}

bool OpaqueAt(const engine::Sprite& s, Vec2 world) {
  const Vec2 p = s.toNodeSpace(world);
  return asset_test::picture(s.picture()).alpha(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))) >=
         kOpaque;
}

Rect Intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
  const float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Whether some window pixel is opaque in both seats' drawings.
bool Covers(const engine::Node& a, const engine::Node& b) {
  const auto drawnA = Drawn(a), drawnB = Drawn(b);
  for (const engine::Sprite* sa : drawnA) {
    for (const engine::Sprite* sb : drawnB) {
      const Rect both = Intersection(sa->worldBoundingBox(), sb->worldBoundingBox());
      for (float y = std::floor(both.minY()) + 0.5f; y < both.maxY(); ++y)
        for (float x = std::floor(both.minX()) + 0.5f; x < both.maxX(); ++x)
          if (OpaqueAt(*sa, {x, y}) && OpaqueAt(*sb, {x, y})) return true;
    }
  }
  return false;
}

class Depth : public ToyRides, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(Depth, NearerFishIsDrawnInFront) {
  const DepthCase& c = GetParam();
  go(c.screen);
  const Theme& theme = c.theme();
  struct Seat {
    int n;
    int tier;
    const engine::Node* node;
  };
  std::vector<Seat> seats;
  for (const SeatRow& s : theme.seats) seats.push_back({s.seat, c.outerTierApart && s.ring == 0 ? 0 : 1, seat(s.seat)});
  const long frames = std::lround(c.lapSeconds * 60);
  // Each pair drawn the wrong way round: the samples, the first and the last.
  struct Wrong {
    int samples = 0;
    double first = 0, last = 0;
  };
  std::map<std::pair<int, int>, Wrong> wrong;
  std::set<std::pair<int, int>> covering;  // pairs seen covering each other at all
  for (long f = 0; f <= frames; f += kEveryFrames) {
    if (f > 0) stepFrames(kEveryFrames);
    const double t = static_cast<double>(f) / 60;
    const std::vector<engine::Node*> order = layer()->childrenInDrawOrder();
    auto drawnAt = [&](const engine::Node* n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
    for (const Seat& p : seats) {
      for (const Seat& q : seats) {
        // p the farther (higher on the screen), q the nearer, on one tier.
        if (p.tier != q.tier || p.node->position().y <= q.node->position().y) continue;
        if (!Covers(*p.node, *q.node)) continue;
        covering.insert({p.n, q.n});
        if (drawnAt(q.node) > drawnAt(p.node)) continue;
        Wrong& w = wrong[{p.n, q.n}];
        if (w.samples++ == 0) w.first = t;
        w.last = t;
      }
    }
  }
  EXPECT_FALSE(covering.empty()) << "no two fish ever covered each other: nothing was checked";
  for (const auto& [pair, w] : wrong)
    ADD_FAILURE() << "seat " << pair.first << " is drawn over the nearer seat " << pair.second << " in " << w.samples
                  << " samples from " << w.first << " s to " << w.last << " s";
}

INSTANTIATE_TEST_SUITE_P(Toys, Depth,
                         ::testing::Values(DepthCase{"PlayAreaToy_2", Theme2, 24, true},
                                           DepthCase{"MainMenu", Theme2, 24, true},
                                           DepthCase{"PlayAreaToy_3", Theme3, 12, false}),
                         [](const ::testing::TestParamInfo<DepthCase>& info) {
                           return std::string(info.param.screen);
                         });

}  // namespace
