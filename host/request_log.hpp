// The desktop stand-in for the Java host: requests are recorded with their game time.
#pragma once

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

// Sets the clock that stamps each request; an empty function restores the default (always 0).
void setClock(std::function<double()> now);
// Appends a request named `name`, stamped with the clock's time now.
void recordRequest(std::string_view name);
// Every request recorded since the start or the last clearRequestLog, oldest first.
const std::vector<Request>& requestLog();
// Empties the log; the clock stays as it is.
void clearRequestLog();

}  // namespace host
