#include "host/request_log.hpp"

#include <utility>

namespace host {
namespace {

double zeroClock() { return 0.0; }

// Touched on the game's main thread only, like every other piece of game state.
std::function<double()> g_clock = zeroClock;
std::deque<Request> g_log;
std::size_t g_dropped = 0;

}  // namespace

void setClock(std::function<double()> now) { g_clock = now ? std::move(now) : zeroClock; }

void recordRequest(std::string_view name) {
  if (g_log.size() == kRequestLogWindow) {
    g_log.pop_front();
    ++g_dropped;
  }
  g_log.push_back({g_clock(), std::string(name)});
}

const std::deque<Request>& requestLog() { return g_log; }

std::size_t droppedRequests() { return g_dropped; }

void clearRequestLog() {
  g_log.clear();
  g_dropped = 0;
}

}  // namespace host
