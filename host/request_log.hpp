// The desktop stand-in for the Java host: requests are recorded with their game time.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// One request the game sent to the host.
struct Request {
  double time;       // game seconds, from the clock given to setClock
  std::string name;  // the host method's name, e.g. "BannerHide"

  friend bool operator==(const Request&, const Request&) = default;
};

// How many of the latest requests the log keeps; older ones are dropped and counted.
inline constexpr std::size_t kRequestLogWindow = 1024;

// Sets the clock that stamps each request; an empty function restores the default (always 0).
void setClock(std::function<double()> now);
// Appends a request named `name`, stamped with the clock's time now.
void recordRequest(std::string_view name);
// The latest requests since the start or the last clearRequestLog, oldest first: at most
// kRequestLogWindow of them.
const std::deque<Request>& requestLog();
// Requests dropped from the front of the log since the start or the last clearRequestLog.
std::size_t droppedRequests();
// Empties the log and its dropped count; the clock stays as it is.
void clearRequestLog();

}  // namespace host
