/*
 * Keeps a tree of owned nodes, steps their timers and actions, and draws them parent to child.
 * Callbacks may change the tree, timers or actions while these are being walked, so removals only
 * set flags then: sweepRemoved later destroys flagged nodes, and the outermost walk erases
 * finished timers and actions. World positions come from multiplying each node's cached local
 * matrix up the parent chain.
 */
#include "engine/node.hpp"

#include <algorithm>
#include <cassert>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/engine.hpp"

namespace engine {

namespace {

long currentFrame() {
  Engine* e = Engine::currentOrNull();
  return e ? e->frame() : 0;
}

bool treeChangesDeferred() {
  Engine* e = Engine::currentOrNull();
  return e && e->stepping();
}

}  // namespace

Node::Node() : arrival_(Engine::nextArrival()) {}

Node::~Node() = default;

void Node::attach(std::unique_ptr<Node> child) {
  assert(child && "addChild: the child must not be null");
  assert(!child->parent_ && "addChild: the node already has a parent");
  child->parent_ = this;
  child->arrival_ = Engine::nextArrival();
  children_.push_back(std::move(child));
}

// During a step this marks the node and flags its ancestors, so that sweepRemoved can find it from
// the root; a second call does nothing. Otherwise the node is destroyed before the call returns,
// and the caller must not touch it again.
void Node::removeFromParent() {
  if (!parent_ || removed_) return;
  if (treeChangesDeferred()) {
    // The frame may be walking the parent's children: drop it at the end of the frame.
    removed_ = true;
    for (Node* p = parent_; p; p = p->parent_) p->hasRemovedChild_ = true;
    return;
  }
  Node* parent = parent_;
  auto& siblings = parent->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  assert(it != siblings.end());
  siblings.erase(it);  // destroys this
}

// Descends only through flagged nodes, so a frame without removals costs one test at the root.
// Removed children go first, taking their subtrees with them.
void Node::sweepRemoved() {
  if (!hasRemovedChild_) return;
  hasRemovedChild_ = false;
  std::erase_if(children_, [](const auto& c) { return c->removed_; });
  for (auto& c : children_) c->sweepRemoved();
}

void Node::setScale(float sx, float sy) {
  scaleX_ = sx;
  scaleY_ = sy;
  dirty_ = true;
}

void Node::setOpacity(int o) {
  assert(o >= 0 && o <= 255 && "setOpacity: the value must be 0..255");
  opacity_ = o;
}

// The early return matters: a new arrival would move the node in front of siblings with the same
// z.
void Node::setZ(int z) {
  if (z == z_) return;
  z_ = z;
  arrival_ = Engine::nextArrival();
}

const Affine& Node::nodeToParent() const {
  if (dirty_) {
    // Applied right to left: anchor shift, scale, rotation, position. With size 100x50, anchor
    // 0.5, scale 2, no rotation and position (320, 430), the corner (0, 0) goes to (-50, -25),
    // (-100, -50), then (220, 380).
    local_ = Affine::translation(position_.x, position_.y) * Affine::rotationClockwise(rotation_) *
             Affine::scaling(scaleX_, scaleY_) *
             Affine::translation(-static_cast<double>(anchor_.x) * size_.width,
                                 -static_cast<double>(anchor_.y) * size_.height);
    dirty_ = false;
  }
  return local_;
}

Affine Node::nodeToWorld() const {
  Affine t = nodeToParent();
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParent() * t;
  return t;
}

// With a scale of 0 on the node or an ancestor the matrix has no inverse; Affine::inverse then
// returns all zeros and every point maps to (0, 0).
Vec2 Node::toNodeSpace(Vec2 world) const { return nodeToWorld().inverse().apply(world); }

Vec2 Node::toWorldSpace(Vec2 local) const { return nodeToWorld().apply(local); }

Rect Node::boundingBox() const { return nodeToParent().boundsOf(size_.width, size_.height); }

Rect Node::worldBoundingBox() const { return nodeToWorld().boundsOf(size_.width, size_.height); }

// The node owns the action; the returned pointer dangles once the action has finished or been
// stopped and is erased.
Action* Node::runAction(ActionPtr action) {
  assert(action && "runAction: the action must not be null");
  Action* raw = action.get();
  actions_.push_back({std::move(action), currentFrame()});
  return raw;
}

void Node::stopAllActions() {
  // Inside a walk the list must stay intact, since the caller may be running from an action's own
  // advance; stopped entries are erased when the walk ends.
  if (actionWalkDepth_ > 0) {
    for (auto& a : actions_) a.action->stop();
  } else {
    actions_.clear();
  }
}

size_t Node::runningActionCount() const {
  return static_cast<size_t>(std::count_if(actions_.begin(), actions_.end(), [](const RunningAction& a) {
    return !a.action->stopped() && !a.action->done();
  }));
}

void Node::schedule(const std::string& key, double interval, std::function<void(float)> fn) {
  // During a timer walk the cancelled timer stays in the list beside its replacement, which is why
  // lookups by key must also check the cancelled flag.
  unschedule(key);
  auto t = std::make_unique<Timer>();
  t->key = key;
  t->callback = std::move(fn);
  t->interval = interval;
  t->repeat = true;
  t->addedFrame = currentFrame();
  timers_.push_back(std::move(t));
}

void Node::scheduleOnce(const std::string& key, double delay, std::function<void(float)> fn) {
  unschedule(key);
  auto t = std::make_unique<Timer>();
  t->key = key;
  t->callback = std::move(fn);
  t->interval = delay;
  t->repeat = false;
  t->addedFrame = currentFrame();
  timers_.push_back(std::move(t));
}

void Node::unschedule(const std::string& key) {
  for (auto& t : timers_) {
    if (t->key == key) t->cancelled = true;
  }
  if (timerWalkDepth_ == 0) std::erase_if(timers_, [](const auto& t) { return t->cancelled; });
}

bool Node::isScheduled(const std::string& key) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const auto& t) { return t->key == key && !t->cancelled; });
}

TouchListener* Node::addTouchListener(TouchListener listener) {
  touchListeners_.push_back(std::make_unique<TouchListener>(std::move(listener)));
  return touchListeners_.back().get();
}

KeyListener* Node::addKeyListener(KeyListener listener) {
  keyListeners_.push_back(std::make_unique<KeyListener>(std::move(listener)));
  return keyListeners_.back().get();
}

void Node::stepTimers(double dt, long frame) {
  if (removed_) return;
  if (!timers_.empty()) {
    ++timerWalkDepth_;
    // Timers added while walking wait for the next frame; index walk since callbacks may add.
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
      // Timers live on the heap, so this pointer survives a callback that adds timers and makes
      // the vector grow.
      Timer* t = timers_[i].get();
      if (t->cancelled || t->addedFrame >= frame) continue;
      t->elapsed += dt;
      // Fires as often as the elapsed time allows and carries the rest over. Leaving the tolerance
      // aside, an interval of 0.01 at 1/60 per frame fires once, then twice, then twice. The
      // tolerance keeps rounding from delaying a firing by a frame.
      while (!t->cancelled && t->elapsed >= t->interval - kTimeEpsilon) {
        if (t->repeat) {
          t->elapsed -= t->interval;
        } else {
          // Cancelled before the callback runs, so the callback can schedule the same key again.
          t->cancelled = true;
        }
        // A once-only timer reports the whole time waited: a delay of 0.02 fires on the second
        // frame with about 0.033.
        const double fired = t->repeat ? t->interval : t->elapsed;
        auto fn = t->callback;  // the callback may unschedule its own timer
        fn(static_cast<float>(fired));
        // Subtracting such an interval never brings elapsed below the limit, so the loop would not
        // end without this break.
        if (t->interval <= 0 && t->repeat) break;  // an every-frame timer fires once a frame
      }
    }
    --timerWalkDepth_;
    if (timerWalkDepth_ == 0) std::erase_if(timers_, [](const auto& t) { return t->cancelled; });
  }
  // The size is read again each time because callbacks may add children.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->stepTimers(dt, frame);
}

void Node::stepActions(double dt, long frame) {
  if (removed_) return;
  if (!actions_.empty()) {
    ++actionWalkDepth_;
    const size_t count = actions_.size();
    for (size_t i = 0; i < count; ++i) {
      if (actions_[i].addedFrame >= frame) continue;
      Action* a = actions_[i].action.get();
      if (a->stopped() || a->done()) continue;
      a->advance(*this, dt);
    }
    --actionWalkDepth_;
    if (actionWalkDepth_ == 0) {
      std::erase_if(actions_, [](const RunningAction& a) { return a.action->stopped() || a.action->done(); });
    }
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->stepActions(dt, frame);
}

void Node::sortChildren(std::vector<Node*>& order) const {
  order.clear();
  for (const auto& c : children_) {
    if (!c->removed_) order.push_back(c.get());
  }
  // For equal z the later arrival is drawn on top: (z 0, arrival 7), (z 0, arrival 9) and (z -1,
  // arrival 12) are ordered 12, 7, 9.
  std::sort(order.begin(), order.end(),
            [](const Node* a, const Node* b) { return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_; });
}

std::vector<Node*> Node::childrenInDrawOrder() const {
  std::vector<Node*> order;
  order.reserve(children_.size());
  sortChildren(order);
  return order;
}

// Children with negative z are drawn beneath the node's own picture, the others above it. An
// invisible node hides its whole subtree.
void Node::visit(sdl::Video& video, const Affine& parentWorld) {
  if (!visible_ || removed_) return;
  const Affine world = parentWorld * nodeToParent();
  // Kept between frames, so drawing allocates nothing once the tree has settled.
  std::vector<Node*>& order = drawOrder_;
  sortChildren(order);
  size_t i = 0;
  for (; i < order.size() && order[i]->z_ < 0; ++i) order[i]->visit(video, world);
  draw(video, world);
  for (; i < order.size(); ++i) order[i]->visit(video, world);
}

void Node::draw(sdl::Video&, const Affine&) {}

void Node::dump(nlohmann::json& out) const {
  out["class"] = className();
  out["name"] = name_.empty() ? nlohmann::json(nullptr) : nlohmann::json(name_);
  out["picture"] = nullptr;
  out["text"] = nullptr;
  out["position"] = {position_.x, position_.y};
  out["anchor"] = {anchor_.x, anchor_.y};
  out["size"] = {size_.width, size_.height};
  out["scale"] = {scaleX_, scaleY_};
  out["rotation"] = rotation_;
  out["opacity"] = opacity_;
  out["visible"] = visible_;
  out["z"] = z_;
  out["tag"] = tag_;
  const Rect box = worldBoundingBox();
  out["bbox"] = {box.x, box.y, box.width, box.height};
  nlohmann::json state = nlohmann::json::object();
  dumpState(state);
  // The state entry appears only when dumpState has written something.
  if (!state.empty()) out["state"] = state;
  nlohmann::json kids = nlohmann::json::array();
  for (const Node* c : childrenInDrawOrder()) {
    nlohmann::json child;
    c->dump(child);
    kids.push_back(std::move(child));
  }
  out["children"] = std::move(kids);
}

void Node::dumpState(nlohmann::json&) const {}

}  // namespace engine
