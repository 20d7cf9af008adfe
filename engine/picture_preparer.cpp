/*
 * Names travel through a queue and a slot map, both guarded by one mutex. add() queues a name and
 * gives it a slot, decodeNext() takes the front name and stores its result there, and take() or
 * takeDecoded() moves the picture out and erases the slot. With threads, workers loop over
 * decodeNext() until the queue is empty; otherwise step() and finish() run it on the caller's
 * thread. One condition variable announces both finished pictures and ended workers.
 */
#include "engine/picture_preparer.hpp"

#include <algorithm>

#include "engine/sdl/side_by_side.hpp"
#include "engine/sdl/video.hpp"

namespace engine {

namespace {
// Leaves one core to the game's own thread; more than this gains little on 80 pictures.
constexpr unsigned kMaxWorkers = 8;
}  // namespace

PicturePreparer::PicturePreparer(std::string assetDir, bool threads)
    : assetDir_(std::move(assetDir)), threads_(threads) {}

PicturePreparer::~PicturePreparer() {
  {
    // The flag and the emptied queue make decodeNext() return false, so a worker ends after the
    // picture it is on. The lock must be released before the joins, because workers need it to
    // finish.
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  changed_.notify_all();
  for (std::thread& w : workers_) w.join();
}

bool PicturePreparer::threadsAvailable() { return sdl::threadsAvailable(); }

void PicturePreparer::add(const std::vector<std::string>& names) {
  std::unique_lock lock(mutex_);
  for (const std::string& n : names) {
    auto [slot, fresh] = slots_.try_emplace(n);
    // A decode that found nothing is tried again: the file may have arrived since (a browser
    // build downloads most pictures while the loading screen shows).
    const bool retry = !fresh && slot->second.state == State::Done && !slot->second.picture;
    if (retry) slot->second.state = State::Queued;
    if (fresh || retry) queue_.push_back(n);
  }
  // Workers still running pick up the new names themselves. A worker keeps the mutex from finding
  // the queue empty until it has lowered running_, so no name can slip in between and stay
  // unserved.
  if (!threads_ || queue_.empty() || running_ > 0) return;
  // The workers of an earlier batch have all ended; their threads only wait to be joined.
  for (std::thread& w : workers_) w.join();
  workers_.clear();
  const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
  // With 4 cores and 80 names this gives min(3, 8, 80) = 3 workers; an unknown core count (0) is
  // raised to 2 and gives one.
  const auto count = static_cast<int>(std::min({cores - 1, kMaxWorkers, static_cast<unsigned>(queue_.size())}));
  running_ = count;
  for (int i = 0; i < count; ++i) workers_.emplace_back([this] { work(); });
}

bool PicturePreparer::decodeNext(std::unique_lock<std::mutex>& lock) {
  if (queue_.empty() || stopping_) return false;
  const std::string name = std::move(queue_.front());
  queue_.pop_front();
  slots_[name].state = State::Decoding;
  // Decoding runs unlocked so that other workers and callers can go on; the slot stays in the map
  // meanwhile, since take() waits for a Decoding slot and takeDecoded() passes it over.
  lock.unlock();
  std::shared_ptr<sdl::Picture> picture = sdl::decodePicture(assetDir_ + "/" + name);
  lock.lock();
  Slot& slot = slots_[name];
  slot.picture = std::move(picture);
  slot.state = State::Done;
  changed_.notify_all();
  return true;
}

void PicturePreparer::work() {
  std::unique_lock lock(mutex_);
  while (decodeNext(lock)) {
  }
  sdl::endDecodingThread();
  --running_;
  changed_.notify_all();
}

bool PicturePreparer::take(const std::string& name, std::shared_ptr<sdl::Picture>& picture) {
  std::unique_lock lock(mutex_);
  auto it = slots_.find(name);
  if (it == slots_.end()) return false;
  if (it->second.state == State::Queued) {
    // Name and slot go together, so that a Queued slot keeps a matching queue entry.
    queue_.erase(std::find(queue_.begin(), queue_.end(), name));
    slots_.erase(it);
    return false;
  }
  changed_.wait(lock, [&] { return slots_.at(name).state == State::Done; });
  it = slots_.find(name);
  picture = std::move(it->second.picture);
  slots_.erase(it);
  return true;
}

bool PicturePreparer::takeDecoded(std::string& name, std::shared_ptr<sdl::Picture>& picture) {
  std::unique_lock lock(mutex_);
  for (auto it = slots_.begin(); it != slots_.end(); ++it) {
    if (it->second.state == State::Done && it->second.picture) {
      name = it->first;
      picture = std::move(it->second.picture);
      slots_.erase(it);
      return true;
    }
  }
  return false;
}

void PicturePreparer::step() {
  if (threads_) return;
  std::unique_lock lock(mutex_);
  decodeNext(lock);
}

void PicturePreparer::finish() {
  std::unique_lock lock(mutex_);
  if (!threads_) {
    while (decodeNext(lock)) {
    }
    return;
  }
  // Workers end only on an empty queue or at shutdown, so none running means nothing is left to
  // decode.
  changed_.wait(lock, [&] { return running_ == 0; });
}

}  // namespace engine
