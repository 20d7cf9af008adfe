#include "host/interface_jni.hpp"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <thread>

#include "engine/java_vm.hpp"
#include "host/request_log.hpp"
#include "host_calls.hpp"
#include "test_jvm.hpp"

namespace {

using hosttest::HostCall;
using hosttest::kHostCalls;

constexpr const char* kTestHost = "org/fishcarousel/test/TestHost";
constexpr const char* kThrowingHost = "org/fishcarousel/test/TestHost$Throwing";
constexpr size_t kCallCount = std::size(kHostCalls);

using Counts = std::array<int, kCallCount>;

// How often TestHost's method of each call has run so far.
Counts hostCounts() {
  Counts counts{};
  for (size_t i = 0; i < kCallCount; ++i)
    counts[i] = hosttest::staticInt(kTestHost, (std::string(kHostCalls[i].name) + "Calls").c_str());
  return counts;
}

// `before` with one more call of kHostCalls[index].
Counts plusOne(Counts before, size_t index) {
  before[index] += 1;
  return before;
}

size_t indexOf(const HostCall& call) {
  for (size_t i = 0; i < kCallCount; ++i)
    if (std::string(kHostCalls[i].name) == call.name) return i;
  return kCallCount;
}

// JNI_OK, JNI_EDETACHED, ...: whether the calling thread is attached to the test VM.
jint attachState() {
  JNIEnv* env = nullptr;
  return hosttest::testVM()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
}

// The bridge against a real JVM, with TestHost as the host activity. After every test the
// main thread has no exception pending, checked JNI has nothing to report, and nothing
// went to the desktop stand-in's log.
class HostBridge : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { hosttest::testVM(); }

  void SetUp() override {
    savedClassName_ = AppActivityClassName;
    AppActivityClassName = kTestHost;
    engine::setJavaVM(hosttest::testVM());
    host::clearRequestLog();
    hosttest::takeJvmOutput();
  }

  void TearDown() override {
    engine::setJavaVM(nullptr);
    AppActivityClassName = savedClassName_;
    if (attachState() != JNI_OK) {
      ADD_FAILURE() << "the main thread was detached";
      return;
    }
    EXPECT_FALSE(hosttest::currentEnv()->ExceptionCheck()) << "a Java exception was left pending";
    EXPECT_EQ(hosttest::takeJvmOutput(), "") << "checked JNI reported a misuse";
    EXPECT_TRUE(host::requestLog().empty()) << "with a VM set, no request goes to the stand-in log";
  }

 private:
  const char* savedClassName_ = nullptr;
};

class HostBridgeCall : public HostBridge, public ::testing::WithParamInterface<HostCall> {
 protected:
  size_t index() const { return indexOf(GetParam()); }
};

TEST_P(HostBridgeCall, ReachesItsOwnStaticMethod) {
  const Counts before = hostCounts();
  GetParam().send();
  ASSERT_EQ(attachState(), JNI_OK) << "the bridge detached a thread it did not attach";
  EXPECT_EQ(hostCounts(), plusOne(before, index()));
}

// The main thread stays attached for the life of the process, so a class reference kept per
// call would pile up; checked JNI reports local references beyond the frame's capacity.
TEST_P(HostBridgeCall, RepeatedCallsKeepNoLocalReferences) {
  const Counts before = hostCounts();
  constexpr int kRepeats = 200;
  for (int i = 0; i < kRepeats; ++i) GetParam().send();
  EXPECT_EQ(hostCounts()[index()], before[index()] + kRepeats);
}

TEST_P(HostBridgeCall, FromAnUnattachedThreadAttachesForTheCallOnly) {
  const Counts before = hostCounts();
  jint stateBefore = JNI_OK;
  jint stateAfter = JNI_OK;
  std::thread worker([&] {
    stateBefore = attachState();
    GetParam().send();
    stateAfter = attachState();
  });
  worker.join();
  EXPECT_EQ(stateBefore, JNI_EDETACHED);
  EXPECT_EQ(stateAfter, JNI_EDETACHED) << "the bridge attached the thread and must detach it";
  EXPECT_EQ(hostCounts(), plusOne(before, index()));
}

TEST_P(HostBridgeCall, LeavesAThreadItDidNotAttachAttached) {
  const Counts before = hostCounts();
  jint stateAfter = JNI_EDETACHED;
  std::thread worker([&] {
    JavaVM* vm = hosttest::testVM();
    JNIEnv* env = nullptr;
    ASSERT_EQ(vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr), JNI_OK);
    GetParam().send();
    stateAfter = attachState();
    vm->DetachCurrentThread();
  });
  worker.join();
  EXPECT_EQ(stateAfter, JNI_OK);
  EXPECT_EQ(hostCounts(), plusOne(before, index()));
}

INSTANTIATE_TEST_SUITE_P(Calls, HostBridgeCall, ::testing::ValuesIn(kHostCalls),
                         [](const auto& info) { return std::string(info.param.name); });

// A host that cannot take the request, and whether its method is reached before it fails.
struct BrokenHost {
  const char* label;
  const char* className;
  bool methodRuns;
};

void PrintTo(const BrokenHost& host, std::ostream* out) { *out << host.label; }

const BrokenHost kBrokenHosts[] = {
    {"MissingClass", "org/fishcarousel/test/NoSuchHost", false},
    {"DottedPath", "org.fishcarousel.test.TestHost", false},
    {"MissingMethod", "org/fishcarousel/test/TestHost$Empty", false},
    {"ClassInitThrows", "org/fishcarousel/test/TestHost$FailingInit", false},
    {"MethodThrows", kThrowingHost, true},
};

class HostBridgeBroken : public HostBridge, public ::testing::WithParamInterface<std::tuple<BrokenHost, HostCall>> {};

TEST_P(HostBridgeBroken, DropsTheRequestAndTheNextOneArrives) {
  const auto& [broken, call] = GetParam();
  const Counts before = hostCounts();
  const int thrownBefore = hosttest::staticInt(kThrowingHost, "reached");

  AppActivityClassName = broken.className;
  call.send();
  EXPECT_FALSE(hosttest::currentEnv()->ExceptionCheck()) << "the failure was left pending";
  EXPECT_EQ(hosttest::staticInt(kThrowingHost, "reached"), thrownBefore + (broken.methodRuns ? 1 : 0));
  EXPECT_EQ(hostCounts(), before);

  AppActivityClassName = kTestHost;
  call.send();
  EXPECT_EQ(hostCounts(), plusOne(before, indexOf(call)));
}

// A thread the bridge attached is detached again even when the request was dropped.
TEST_P(HostBridgeBroken, DetachesAfterADroppedRequest) {
  const auto& [broken, call] = GetParam();
  AppActivityClassName = broken.className;
  jint stateAfter = JNI_OK;
  std::thread worker([&, send = call.send] {
    send();
    stateAfter = attachState();
  });
  worker.join();
  EXPECT_EQ(stateAfter, JNI_EDETACHED);
}

std::string brokenCaseName(const ::testing::TestParamInfo<std::tuple<BrokenHost, HostCall>>& info) {
  return std::string(std::get<0>(info.param).label) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Hosts, HostBridgeBroken,
                         ::testing::Combine(::testing::ValuesIn(kBrokenHosts), ::testing::ValuesIn(kHostCalls)),
                         brokenCaseName);

}  // namespace
