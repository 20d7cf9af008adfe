#include "host/request_log.hpp"

#include <utility>

namespace host {
namespace {

double zeroClock() { return 0.0; }

// Touched on the game's main thread only, like every other piece of game state.
std::function<double()> g_clock = zeroClock;
std::vector<Request> g_log;

}  // namespace

void setClock(std::function<double()> now) { g_clock = now ? std::move(now) : zeroClock; }

void recordRequest(std::string_view name) { g_log.push_back({g_clock(), std::string(name)}); }

const std::vector<Request>& requestLog() { return g_log; }

void clearRequestLog() { g_log.clear(); }

}  // namespace host
