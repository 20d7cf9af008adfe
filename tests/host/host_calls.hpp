// The six host requests as a table, for tests that run each of them.
#pragma once

#include <ostream>

#include "host/interface_jni.hpp"

namespace hosttest {

struct HostCall {
  const char* name;  // the host method it reaches
  void (*send)();
};

inline constexpr HostCall kHostCalls[] = {
    {"BannerHide", &InterfaceJNI::BannerHide},       {"BannerShow_Footer", &InterfaceJNI::BannerShow_Footer},
    {"IntertialCall", &InterfaceJNI::IntertialCall}, {"Share", &InterfaceJNI::Share},
    {"RateGame", &InterfaceJNI::RateGame},           {"MoreGame", &InterfaceJNI::MoreGame},
};

inline std::ostream& operator<<(std::ostream& out, const HostCall& call) { return out << call.name; }

}  // namespace hosttest
