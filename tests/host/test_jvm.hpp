// A real JVM for the bridge's tests, started once per process with checked JNI on.
#pragma once

#include <string>

#include <jni.h>

namespace hosttest {

// The process's test VM, created on first use on the calling thread (which stays attached),
// with the test host classes on its class path. Aborts the test run if it cannot start.
JavaVM* testVM();
// The calling thread's environment; the thread must be attached.
JNIEnv* currentEnv();
// Everything the JVM printed (checked-JNI warnings among it) since the last call.
std::string takeJvmOutput();
// A static int field of a class on the test class path ("org/fishcarousel/test/TestHost").
int staticInt(const char* className, const char* field);

}  // namespace hosttest
