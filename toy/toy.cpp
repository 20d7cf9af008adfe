/*
 * Builds a toy's sprites from its theme record and sets them moving. Construction places dish,
 * seats, rings and fish on the layer and starts the eyes and mouths; RoundAnimation later sends
 * seats round their rings, with arrival events changing z-orders and hidden flags. Sprites are
 * kept in arrays indexed by seat number, which the fish, eyes and catch zones share. Catch zones
 * are separate layer children, so they get rides of their own that mirror the seats'.
 */
#include "toy/toy.hpp"

#include <cassert>

#include "play/theme/check.hpp"
#include "play/theme/picture_names.hpp"
#include "screen/node_name.hpp"
#include "screen/shared_state.hpp"
#include "toy/seat_rides.hpp"

namespace {

using engine::Vec2;

template <class T>
T* Named(T* node, const std::string& name) {
  node->setName(name);
  return node;
}

}  // namespace

// The order matters: the helpers place things through layer_, storeRings reads the positions of
// seats already placed, fish are attached to those seats, and startEyes runs actions on the eyes
// that addFish made.
void Toy::build(SceneLayer& layer, std::span<const char* const> dishNames) {
  assert(ThemeIsSound(theme_) && "Toy: the theme record is faulty");
  assert((dishNames.empty() || dishNames.size() == theme_.dish.size()) && "Toy: one name per dish layer");
  layer_ = &layer;
  addDish(dishNames);
  addSeats();
  storeRings();
  addFish();
  startEyes();
}

void Toy::addDish(std::span<const char* const> dishNames) {
  for (size_t i = 0; i < theme_.dish.size(); ++i) {
    const DishLayer& d = theme_.dish[i];
    // Caller's names replace the record's one for one, by layer index, or not at all when the list
    // is empty.
    const char* name = dishNames.empty() ? d.name : dishNames[i];
    engine::Sprite* s = Named(layer_->addChild(engine::makeSprite(DishPicture(d.pictureFormat, 1)), d.z), name);
    s->setPicture(DishPicture(d.pictureFormat, Dish_Index));
    s->setPosition(layer_->GetPositionMinComman(d.design));
    s->setScale(d.scale * layer_->MinScale);
    Dish.push_back(s);
  }
}

void Toy::addSeats() {
  for (int n : theme_.seatOrder) {
    const SeatRow& row = seatRow(n);
    const SeatLook& l = look(n);
    FishSeat[n] = Named(layer_->addChild(engine::makeSprite(l.picture)), Indexed("FishSeat", n));
    FishSeat[n]->setPosition(layer_->GetPositionMinComman(row.design));
    FishSeat[n]->setScale(l.scale * layer_->MinScale);
  }
  // A separate pass, since an entry may name any seat and its sprite must exist by then.
  for (const ZStep& z : theme_.startZ) SetLocalZorderCall(FishSeat[z.seat], z.z);
}

void Toy::storeRings() {
  // Emptied first so that storing again replaces the rings instead of appending to them, which
  // would give seats a second ride.
  Rings.clear();
  for (size_t r = 0; r < theme_.rings.size(); ++r) {
    const RingTable& table = theme_.rings[r];
    Ring ring;
    ring.descending = table.descending;
    for (const RingPoint& p : table.points) {
      ring.points.push_back(layer_->GetPositionMinComman(p.design));
      ring.stepSeconds.push_back(p.moveSeconds);
    }
    // A point where a seat starts is that seat's placed position.
    for (const SeatRow& s : theme_.seats) {
      // Reading the sprite's position makes the lap close exactly where the seat was put, even if
      // its design position differs from the ring point's.
      if (s.ring == static_cast<int>(r)) ring.points[static_cast<size_t>(s.point)] = FishSeat[s.seat]->position();
    }
    Rings.push_back(std::move(ring));
  }
  if (theme_.centre) CentrePoint = FishSeat[theme_.centre->seat]->position();
}

void Toy::addFish() {
  for (const SeatRow& s : theme_.seats) {
    const SeatLook& l = look(s.seat);
    // As children of the seat, the fish and its eye travel with it and need no ride of their own.
    FishSprite[s.seat] = Named(FishSeat[s.seat]->addChild(engine::makeSprite(FishPicture(s.design0, FishLook::Shut))),
                               Indexed("FishSprite", s.seat));
    FishSprite[s.seat]->setPosition(l.fishAt);
    FishSprite[s.seat]->setScale(l.fishScale);
    FishSprite[s.seat]->setTag(1);
  }
  for (const SeatRow& s : theme_.seats) {
    const SeatLook& l = look(s.seat);
    FishEye[s.seat] = Named(FishSeat[s.seat]->addChild(engine::makeSprite(FishPicture(s.design0, FishLook::ShutEye))),
                            Indexed("FishEye", s.seat));
    FishEye[s.seat]->setPosition(l.eyeAt);
    FishEye[s.seat]->setScale(l.fishScale);
    FishEye[s.seat]->setTag(1);
  }
}

// The chain of mouth steps rides on the fish's eye, beside the eye's blink, so that stopping
// the eye's actions (a catch) ends both.
void Toy::startEyes() {
  using namespace engine::act;
  for (const FishRow& f : theme_.fish) {
    FishEye[f.fish]->runAction(repeatForever(sequence(show(), wait(f.eyeOpen), hide(), wait(f.eyeShut))));
  }
  for (const FishRow& f : theme_.fish) {
    // The number is copied out for the lambda, which outlives this loop; it also holds this, so
    // the Toy must outlast the running action.
    const int n = f.fish;
    FishEye[n]->runAction(callChain(f.firstCall, [this, n] { return Fish_Call(n); }));
  }
}

// Call after build, as positions come from the seats, and before RoundAnimation, which runs
// actions on these zones when catchZones_ is set.
void Toy::addCatchZones() {
  assert(catchZones_ && layer_ && "Toy::addCatchZones: a toy children fish from, built first");
  const float s = layer_->MinScale;
  for (const SeatRow& row : theme_.seats) {
    CatchZone[row.seat] =
        Named(layer_->addChild(engine::makeSprite("Fishing_Hook1.png"), 5), Indexed("CatchZone", row.seat));
    // RoundAnimation adds the same lift to the ring points, so the zone does not jump when its
    // ride begins.
    CatchZone[row.seat]->setPosition(FishSeat[row.seat]->position() + Vec2{0, look(row.seat).zoneLift});
    CatchZone[row.seat]->setScale(1.44f * s, 1.04f * s);
  }
}

// Flips the mouth between open and shut and returns the theme's duration for the state just set,
// which paces the chain begun in startEyes.
double Toy::Fish_Call(int n) {
  assert(hasFish(n) && "Fish_Call: the theme has no such fish");
  const FishRow& f = fishRow(n);
  const Vec2 at = look(n).fishAt;
  // Fish are created with design0, so the first call is also where the picture changes to the
  // cycle's design.
  const int k = seatRow(n).cycleDesign;
  engine::Sprite* fish = FishSprite[n];
  engine::Sprite* eye = FishEye[n];
  // The fish's opacity doubles as the record of the mouth's state, so changing it elsewhere alters
  // which half of the cycle comes next.
  if (fish->opacity() == kMouthShut) {
    if (f.nudge) fish->setPosition(at);
    fish->setOpacity(kMouthOpen);
    fish->setPicture(FishPicture(k, FishLook::Open));
    eye->setPicture(FishPicture(k, FishLook::OpenEye));
    return f.mouthOpen;
  }
  // Both positions are computed from the fixed resting place, not from the current one, so
  // repeated nudges cannot drift.
  if (f.nudge) fish->setPosition(at + Vec2{-2, -2});
  fish->setOpacity(kMouthShut);
  fish->setPicture(FishPicture(k, FishLook::Shut));
  eye->setPicture(FishPicture(k, FishLook::ShutEye));
  return f.mouthShut;
}

void Toy::RoundAnimation() {
  // Copies of this lambda live on inside the actions and reach the seats through this, so the Toy
  // must exist as long as they run.
  auto perform = [this](const RideEvent& e) {
    switch (e.kind) {
      case RideEventKind::ZOrder:
        SetLocalZorderCall(FishSeat[e.seat], e.value);
        break;
      case RideEventKind::Hide:
        FishHide(e.seat);
        break;
      case RideEventKind::Show:
        FishShow(e.seat);
        break;
    }
  };
  const Wobble* centre = theme_.centre;
  auto placed = [this](const Vec2(&design)[3]) {
    std::vector<Vec2> points;
    for (const Vec2& p : design) points.push_back(layer_->GetPositionMinComman(p));
    return points;
  };
  if (centre) FishSeat[centre->seat]->runAction(BuildWobbleAction(placed(centre->seatPoints), centre->seconds));
  for (size_t r = 0; r < Rings.size(); ++r) {
    for (const SeatRow& s : theme_.seats) {
      // Seats whose ring number matches no stored ring get no ride here, which also satisfies the
      // ring check in PlanSeatRide.
      if (s.ring != static_cast<int>(r)) continue;
      const Ride ride = PlanSeatRide(theme_, Rings[r], s, catchZones_);
      // Building the action already performs the start events, so where two seats set the same
      // z-order at the start, the one handled later wins.
      FishSeat[s.seat]->runAction(BuildRideAction(Rings[r], ride, {0, 0}, perform));
    }
  }
  if (!catchZones_) return;
  for (size_t r = 0; r < Rings.size(); ++r) {
    for (const SeatRow& s : theme_.seats) {
      if (s.ring != static_cast<int>(r)) continue;
      // Same ring, start and step times as the seat but without events, so the zone keeps pace and
      // the seat's events are not performed twice.
      const Ride plain = PlanRide(Rings[r], s.point);
      CatchZone[s.seat]->runAction(
          BuildRideAction(Rings[r], plain, {0, look(s.seat).zoneLift}, [](const RideEvent&) {}));
    }
  }
  if (centre) CatchZone[centre->seat]->runAction(BuildWobbleAction(placed(centre->zonePoints), centre->seconds));
}

void Toy::SetLocalZorderCall(engine::Node* seat, int z) {
  assert(seat && "SetLocalZorderCall: no such seat");
  seat->setZ(z);
}

void Toy::FishHide(int n) {
  // Flags run from 1 to the theme's hiddenFlags; a number outside that range is ignored and
  // touches no memory.
  if (n >= 1 && n <= theme_.hiddenFlags) Hidden[n] = 1;
}

void Toy::FishShow(int n) {
  if (n >= 1 && n <= theme_.hiddenFlags) Hidden[n] = 0;
}

// The range is tested before the array is read, so any number may be asked about.
bool Toy::hasFish(int n) const { return n > 0 && n < kFishSlots && FishSprite[n] != nullptr; }

const SeatRow& Toy::seatRow(int n) const {
  for (const SeatRow& s : theme_.seats) {
    if (s.seat == n) return s;
  }
  assert(false && "Toy: the theme has no such seat");
  return theme_.seats.front();
}

const FishRow& Toy::fishRow(int n) const {
  for (const FishRow& f : theme_.fish) {
    if (f.fish == n) return f;
  }
  assert(false && "Toy: the theme has no such fish");
  return theme_.fish.front();
}

// A seat's row holds an index into the looks, which lets several seats share one look.
const SeatLook& Toy::look(int n) const { return theme_.looks[static_cast<size_t>(seatRow(n).look)]; }
