// One-way requests from the game to the Android host activity.
#pragma once

// Slash-separated JNI path of the host activity class; default "org/fishcarousel/game/AppActivity".
extern const char* AppActivityClassName;

// Each call runs the host activity's static "()V" method of the same name, synchronously,
// on the calling thread (attached for the call if it was not). A missing class or method,
// or a host method that throws, drops the request silently. Where no Java VM is set
// (desktop, headless) the request is recorded in host::requestLog() instead.
class InterfaceJNI {
 public:
  // Hides the banner ad.
  static void BannerHide();
  // Shows the banner ad at the foot of the screen.
  static void BannerShow_Footer();
  // Shows a full-screen interstitial ad.
  static void IntertialCall();
  // Opens sharing of the game.
  static void Share();
  // Opens the game's rating page.
  static void RateGame();
  // Opens the maker's other games.
  static void MoreGame();
};
