// The scene-graph node: where a thing is, what it holds, what runs on it.
//
//   auto* seat = layer->addChild(std::make_unique<Sprite>("Fishing_Dish1_1.png"), 2);
//   seat->setPosition({320, 430});
//   seat->runAction(act::moveTo(2.0, {226, 330}));
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/action.hpp"
#include "engine/geometry.hpp"
#include "engine/input.hpp"

namespace engine {

namespace sdl {
class Video;
}

// Repeating or once-only callback on a node; its clock is kept in double.
struct Timer {
  std::string key;
  std::function<void(float dt)> callback;
  double interval = 0;  // seconds
  bool repeat = true;
  double elapsed = 0;
  long addedFrame = 0;
  bool cancelled = false;
};

class Node {
 public:
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // Game class name for dumps ("Node", "Sprite", "PlayAreaToy", ...).
  virtual const char* className() const { return "Node"; }

  // Takes ownership; returns the plain pointer for the caller to keep. The child gets the
  // newest arrival among its siblings; the second form also sets its z-order.
  template <class T>
  T* addChild(std::unique_ptr<T> child) {
    T* raw = child.get();
    attach(std::move(child));
    return raw;
  }
  template <class T>
  T* addChild(std::unique_ptr<T> child, int z) {
    child->z_ = z;
    return addChild(std::move(child));
  }
  // Detaches and destroys this node (deferred to the end of the frame while one runs).
  void removeFromParent();
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

  Vec2 position() const { return position_; }
  void setPosition(Vec2 p) { changeTransform(position_, p); }
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 a) { changeTransform(anchor_, a); }  // fractions of the size, any value
  Size contentSize() const { return size_; }
  void setContentSize(Size s) { changeTransform(size_, s); }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  void setScale(float s) { setScale(s, s); }
  void setScale(float sx, float sy);  // negative mirrors
  void setScaleX(float sx) { changeTransform(scaleX_, sx); }
  void setScaleY(float sy) { changeTransform(scaleY_, sy); }
  float rotation() const { return rotation_; }  // degrees, clockwise
  void setRotation(float deg) { changeTransform(rotation_, deg); }
  bool visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  int opacity() const { return opacity_; }  // 0..255, this node only
  void setOpacity(int o);
  Color color() const { return color_; }  // tint, this node only
  void setColor(Color c) { color_ = c; }
  int tag() const { return tag_; }
  void setTag(int t) { tag_ = t; }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  int z() const { return z_; }
  // A new value also makes this the newest arrival among siblings; the same value changes nothing.
  void setZ(int z);
  unsigned long arrival() const { return arrival_; }

  // Node space -> parent space.
  const Affine& nodeToParent() const;
  Affine nodeToWorld() const;
  Vec2 toNodeSpace(Vec2 world) const;
  Vec2 toWorldSpace(Vec2 local) const;
  // Axis-aligned box of the content rectangle in the parent's space.
  Rect boundingBox() const;
  Rect worldBoundingBox() const;

  // Actions start stepping on the frame after they are run.
  Action* runAction(ActionPtr action);
  void stopAllActions();
  size_t runningActionCount() const;

  // Every `interval` seconds, for ever; a key already in use is replaced.
  void schedule(const std::string& key, double interval, std::function<void(float)> fn);
  // Once after `delay` seconds (0: on the next frame).
  void scheduleOnce(const std::string& key, double delay, std::function<void(float)> fn);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;

  // Listeners fire only while the node belongs to the running scene.
  TouchListener* addTouchListener(TouchListener listener);
  KeyListener* addKeyListener(KeyListener listener);
  const std::vector<std::unique_ptr<TouchListener>>& touchListeners() const { return touchListeners_; }
  const std::vector<std::unique_ptr<KeyListener>>& keyListeners() const { return keyListeners_; }

  // Engine internals: one frame's timers and actions for this subtree; drawing; dumps.
  void stepTimers(double dt, long frame);
  void stepActions(double dt, long frame);
  void visit(sdl::Video& video, const Affine& parentWorld);
  virtual void draw(sdl::Video& video, const Affine& world);
  virtual void dump(nlohmann::json& out) const;
  // Layers report their state fields here.
  virtual void dumpState(nlohmann::json& out) const;
  // Children in drawing order: z < 0, then z >= 0, each by (z, arrival).
  std::vector<Node*> childrenInDrawOrder() const;
  void sweepRemoved();
  bool removed() const { return removed_; }

 private:
  // Sets one part of the local transform; the cached matrix is rebuilt when next asked for.
  template <class T>
  void changeTransform(T& part, T value) {
    part = value;
    dirty_ = true;
  }
  void attach(std::unique_ptr<Node> child);
  void sortChildren(std::vector<Node*>& order) const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  Vec2 position_;
  Vec2 anchor_{0.5f, 0.5f};
  Size size_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  bool visible_ = true;
  int opacity_ = 255;
  Color color_;
  int tag_ = -1;
  int z_ = 0;
  unsigned long arrival_ = 0;
  std::string name_;
  mutable Affine local_;
  mutable bool dirty_ = true;
  bool removed_ = false;
  bool hasRemovedChild_ = false;

  struct RunningAction {
    ActionPtr action;
    long addedFrame;
  };
  std::vector<RunningAction> actions_;
  int actionWalkDepth_ = 0;
  std::vector<std::unique_ptr<Timer>> timers_;
  int timerWalkDepth_ = 0;
  std::vector<std::unique_ptr<TouchListener>> touchListeners_;
  std::vector<std::unique_ptr<KeyListener>> keyListeners_;
  std::vector<Node*> drawOrder_;  // visit's scratch
};

}  // namespace engine
