// The native library's entry points on Android. The hook's symbol spells the class in
// AppActivityClassName (org/fishcarousel/game/AppActivity): rename both together.
#include <jni.h>

#include "engine/java_vm.hpp"
#include "host/native_start.hpp"

// Runs once, when the activity's System.loadLibrary loads this library.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  engine::setJavaVM(vm);
  return JNI_VERSION_1_6;
}

// AppActivity.nativeInit(), a static native method called when the drawing surface is first created.
extern "C" JNIEXPORT void JNICALL Java_org_fishcarousel_game_AppActivity_nativeInit(JNIEnv* /*env*/, jclass /*cls*/) {
  fcNativeStart();
}

// AppActivity.nativePause() and nativeResume(), queued to the drawing thread when the activity
// leaves the screen and when it comes back.
extern "C" JNIEXPORT void JNICALL Java_org_fishcarousel_game_AppActivity_nativePause(JNIEnv* /*env*/, jclass /*cls*/) {
  fcNativePause();
}

extern "C" JNIEXPORT void JNICALL Java_org_fishcarousel_game_AppActivity_nativeResume(JNIEnv* /*env*/, jclass /*cls*/) {
  fcNativeResume();
}
