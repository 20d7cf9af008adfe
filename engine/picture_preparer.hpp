// Decodes pictures ahead of their first use, on worker threads where the platform has them
// (several cores), otherwise one picture a step on the caller's thread.
//
//   PicturePreparer ahead(assetDir, PicturePreparer::threadsAvailable());
//   ahead.add({"Menu.png"});
//   std::shared_ptr<sdl::Picture> p;
//   if (ahead.take("Menu.png", p)) { ... }     // waits for it if a worker is on it
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

namespace sdl {
class Picture;
}

class PicturePreparer {
 public:
  // Workers decode only while pictures wait and end when none is left.
  PicturePreparer(std::string assetDir, bool threads);
  ~PicturePreparer();  // waits for the pictures under way; drops the rest
  PicturePreparer(const PicturePreparer&) = delete;
  PicturePreparer& operator=(const PicturePreparer&) = delete;

  // Worker threads can run here: not in a browser build without pthreads, nor on one core.
  static bool threadsAvailable();

  // Queues names for decoding; a name already queued or decoded is not queued twice, but one
  // whose file was missing or broken is queued again.
  void add(const std::vector<std::string>& names);
  // True when `name` is decoded or under way: waits for it and hands the picture over (null
  // for a missing or broken file). False when it was never queued or no one has started on
  // it yet (it is then dropped from the queue: the caller decodes it itself).
  bool take(const std::string& name, std::shared_ptr<sdl::Picture>& picture);
  // Hands over any one picture already decoded, without waiting: false when none is (a
  // missing or broken file stays for `take`, which reports it).
  bool takeDecoded(std::string& name, std::shared_ptr<sdl::Picture>& picture);
  // Without threads: decodes the next queued picture on this thread. With threads: nothing.
  void step();
  // Waits until nothing is queued or under way (without threads: decodes the rest here).
  void finish();

 private:
  enum class State { Queued, Decoding, Done };
  struct Slot {
    State state = State::Queued;
    std::shared_ptr<sdl::Picture> picture;
  };

  void work();
  // Decodes the next queued name, with `lock` held on entry and exit; false when none.
  bool decodeNext(std::unique_lock<std::mutex>& lock);

  std::string assetDir_;
  bool threads_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> queue_;
  std::map<std::string, Slot> slots_;
  std::vector<std::thread> workers_;
  int running_ = 0;  // workers not yet ended
  bool stopping_ = false;
};

}  // namespace engine
