// The process's JNI virtual machine, kept for whoever talks to the Java host.
#pragma once

namespace engine {

// Stores the VM (a JavaVM*, passed opaquely so this header needs no jni.h); null clears it.
// Set once when the native library is loaded; safe to read from any thread after that.
void setJavaVM(void* vm);
// The stored VM, or null where there is none (desktop and headless runs).
void* javaVM();

}  // namespace engine
