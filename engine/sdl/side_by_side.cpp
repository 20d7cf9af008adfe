/*
 * Hands out job indices from one shared atomic counter to the calling thread and short-lived
 * helpers, so quicker threads take more.
 */
#include "engine/sdl/side_by_side.hpp"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace engine::sdl {

bool threadsAvailable() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return false;
#else
  return std::thread::hardware_concurrency() > 1;
#endif
}

void runSideBySide(int count, const std::function<void(int)>& job) {
  // The caller works too: 3 jobs on 8 cores start 2 helpers.
  const int helpers =
      threadsAvailable() ? std::min<int>(count, static_cast<int>(std::thread::hardware_concurrency())) - 1 : 0;
  std::atomic<int> next{0};
  auto work = [&] {
    for (int i = next++; i < count; i = next++) job(i);
  };
  std::vector<std::thread> threads;
  threads.reserve(static_cast<size_t>(std::max(0, helpers)));
  for (int i = 0; i < helpers; ++i) threads.emplace_back(work);
  work();
  // Helpers hold `next` and `job` by reference, so they must end before this returns.
  for (std::thread& t : threads) t.join();
}

}  // namespace engine::sdl
