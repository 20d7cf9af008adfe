/*
 * Starts one JVM for the whole process on first use and lets tests read static fields and the text
 * the VM prints. That text passes through a print hook into a shared string guarded by a mutex,
 * since any thread may print. Taking the text also empties the string, so a test that wants only
 * its own messages takes once before it starts.
 */
#include "test_jvm.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace hosttest {
namespace {

std::mutex g_outputLock;
std::string g_output;

// The JVM's own printing (warnings, fatal errors) comes here instead of stdout.
jint JNICALL collectOutput(FILE* /*stream*/, const char* format, va_list args) {
  char buffer[2048];
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
  va_end(copy);
  std::lock_guard<std::mutex> lock(g_outputLock);
  // vsnprintf returns the untruncated length: a 3000-character message fills the buffer with 2047
  // characters and a terminator, so 2047 are appended. A negative result appends nothing.
  if (n > 0) g_output.append(buffer, std::min<size_t>(n, sizeof buffer - 1));
  return n;
}

JavaVM* createVM() {
  std::string classPath = std::string("-Djava.class.path=") + FC_TEST_CLASS_DIR;
  // A crash report goes to the build folder, not wherever the test was started.
  std::string errorFile = std::string("-XX:ErrorFile=") + FC_TEST_BINARY_DIR + "/hs_err_pid%p.log";
  // The options point into classPath and errorFile, so both strings must outlive JNI_CreateJavaVM.
  JavaVMOption options[] = {
      {const_cast<char*>(classPath.c_str()), nullptr},
      // Checked JNI reports a JNI call made with an exception pending and leaked local references.
      {const_cast<char*>("-Xcheck:jni"), nullptr},
      {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(collectOutput)},
      // Leave SIGINT and SIGTERM to the test runner.
      {const_cast<char*>("-Xrs"), nullptr},
      {const_cast<char*>(errorFile.c_str()), nullptr},
      {const_cast<char*>("-Xmx64m"), nullptr},
      {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
  };
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_6;
  args.nOptions = sizeof options / sizeof options[0];
  args.options = options;
  // An option the VM does not know makes start-up fail instead of being skipped.
  args.ignoreUnrecognized = JNI_FALSE;
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
    std::fprintf(stderr, "test_jvm: JNI_CreateJavaVM failed\n");
    std::abort();
  }
  return vm;
}

}  // namespace

JavaVM* testVM() {
  static JavaVM* vm = createVM();
  return vm;
}

JNIEnv* currentEnv() {
  JNIEnv* env = nullptr;
  // GetEnv does not attach; a detached thread gets a recorded failure and null.
  const jint rc = testVM()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  EXPECT_EQ(rc, JNI_OK) << "currentEnv: this thread is not attached";
  return env;
}

std::string takeJvmOutput() {
  std::lock_guard<std::mutex> lock(g_outputLock);
  std::string out;
  out.swap(g_output);
  return out;
}

int staticInt(const char* className, const char* field) {
  JNIEnv* env = currentEnv();
  jclass cls = env->FindClass(className);
  // The exception is cleared first, because a pending one would upset later JNI calls.
  if (env->ExceptionCheck() || cls == nullptr) {
    env->ExceptionClear();
    ADD_FAILURE() << "staticInt: no class " << className;
    return -1;
  }
  jfieldID id = env->GetStaticFieldID(cls, field, "I");
  int value = -1;
  if (env->ExceptionCheck() || id == nullptr) {
    env->ExceptionClear();
    ADD_FAILURE() << "staticInt: no int field " << className << "." << field;
  } else {
    value = env->GetStaticIntField(cls, id);
  }
  // Without a return to Java, local references last until the thread detaches, so repeated reads
  // would pile them up.
  env->DeleteLocalRef(cls);
  return value;
}

}  // namespace hosttest
