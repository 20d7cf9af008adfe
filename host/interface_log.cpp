// InterfaceJNI where there is no Java host at all (the browser): every request is recorded
// in host::requestLog(), as on the desktop.
#include "host/interface_jni.hpp"
#include "host/request_log.hpp"

const char* AppActivityClassName = "org/fishcarousel/game/AppActivity";

void InterfaceJNI::BannerHide() { host::recordRequest("BannerHide"); }
void InterfaceJNI::BannerShow_Footer() { host::recordRequest("BannerShow_Footer"); }
void InterfaceJNI::IntertialCall() { host::recordRequest("IntertialCall"); }
void InterfaceJNI::Share() { host::recordRequest("Share"); }
void InterfaceJNI::RateGame() { host::recordRequest("RateGame"); }
void InterfaceJNI::MoreGame() { host::recordRequest("MoreGame"); }
