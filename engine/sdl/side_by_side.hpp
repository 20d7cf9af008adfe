// Work spread over the machine's cores, where the platform has threads.
//
//   runSideBySide(bands, [&](int i) { fill(band[i]); });   // returns when every band is done
#pragma once

#include <functional>

namespace engine::sdl {

// Worker threads can run here: not in a browser build without pthreads, nor on one core.
bool threadsAvailable();

// Runs job(0) ... job(count - 1) on up to one thread per core (or on this thread alone where
// there are no threads) and returns when all are done.
void runSideBySide(int count, const std::function<void(int)>& job);

}  // namespace engine::sdl
