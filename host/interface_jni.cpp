#include "host/interface_jni.hpp"

#include <cassert>

#include <jni.h>

#include "engine/java_vm.hpp"
#include "host/request_log.hpp"

const char* AppActivityClassName = "org/fishcarousel/game/AppActivity";

namespace {

// The NDK's jni.h declares AttachCurrentThread(JNIEnv**, void*), the JDK's (void**, void*).
#ifdef __ANDROID__
using EnvOut = JNIEnv**;
#else
using EnvOut = void**;
#endif

// A failed look-up or a throwing host method leaves an exception pending, and any further
// JNI call but a few would then be undefined: clear it so the request is simply dropped.
bool dropPendingException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

void callHost(const char* method) {
  assert(AppActivityClassName && "AppActivityClassName: set it to the host activity's class path");
  auto* vm = static_cast<JavaVM*>(engine::javaVM());
  if (vm == nullptr) {
    host::recordRequest(method);
    return;
  }

  JNIEnv* env = nullptr;
  bool attachedHere = false;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
    if (vm->AttachCurrentThread(reinterpret_cast<EnvOut>(&env), nullptr) != JNI_OK) return;
    attachedHere = true;
  }

  jclass hostClass = env->FindClass(AppActivityClassName);
  if (!dropPendingException(env) && hostClass != nullptr) {
    jmethodID id = env->GetStaticMethodID(hostClass, method, "()V");
    if (!dropPendingException(env) && id != nullptr) {
      env->CallStaticVoidMethod(hostClass, id);
      dropPendingException(env);
    }
  }
  // A thread that stays attached (the game's main thread) would otherwise gather one
  // local reference per request for the life of the process.
  if (hostClass != nullptr) env->DeleteLocalRef(hostClass);

  if (attachedHere) vm->DetachCurrentThread();
}

}  // namespace

void InterfaceJNI::BannerHide() { callHost("BannerHide"); }
void InterfaceJNI::BannerShow_Footer() { callHost("BannerShow_Footer"); }
void InterfaceJNI::IntertialCall() { callHost("IntertialCall"); }
void InterfaceJNI::Share() { callHost("Share"); }
void InterfaceJNI::RateGame() { callHost("RateGame"); }
void InterfaceJNI::MoreGame() { callHost("MoreGame"); }
