#include "host/request_log.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/java_vm.hpp"
#include "host_calls.hpp"

namespace host {
// Readable failure messages: [time, name], as the dump writes a request.
void PrintTo(const Request& r, std::ostream* out) { *out << "[" << r.time << ", " << r.name << "]"; }
}  // namespace host

namespace {

using hosttest::HostCall;
using hosttest::kHostCalls;

constexpr double kFrame = 1.0 / 60.0;

std::vector<host::Request> logged() { return {host::requestLog().begin(), host::requestLog().end()}; }

// No Java VM set: the desktop and headless case.
class DesktopStandIn : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setJavaVM(nullptr);
    host::setClock({});
    host::clearRequestLog();
  }
  void TearDown() override {
    host::setClock({});
    host::clearRequestLog();
  }
};

TEST_F(DesktopStandIn, EveryCallIsLoggedWithTheClockTimeInOrder) {
  int frame = 0;
  host::setClock([&frame] { return frame * kFrame; });
  // Out of declaration order, with a repeat and two calls in one frame, so that a call
  // logged under another's name or out of turn shows.
  struct Step {
    int frame;
    HostCall call;
  };
  const Step steps[] = {{0, kHostCalls[5]},   {0, kHostCalls[0]},   {1, kHostCalls[3]},  {90, kHostCalls[3]},
                        {150, kHostCalls[2]}, {600, kHostCalls[1]}, {751, kHostCalls[4]}};
  std::vector<host::Request> expected;
  for (const Step& step : steps) {
    frame = step.frame;
    step.call.send();
    expected.push_back({step.frame * kFrame, step.call.name});
  }
  EXPECT_EQ(logged(), expected);
}

TEST_F(DesktopStandIn, EmptyClockStampsZeroAndClearKeepsTheClock) {
  int frame = 30;
  host::setClock([&frame] { return frame * kFrame; });
  InterfaceJNI::BannerHide();
  host::clearRequestLog();
  EXPECT_TRUE(host::requestLog().empty());

  frame = 45;
  InterfaceJNI::Share();
  host::setClock({});
  InterfaceJNI::RateGame();
  const std::vector<host::Request> expected = {{45 * kFrame, "Share"}, {0.0, "RateGame"}};
  EXPECT_EQ(logged(), expected);
}

// A game left running all day: the log keeps the latest window of requests and counts the
// ones it let go, and a clear starts both afresh.
TEST_F(DesktopStandIn, TheLogKeepsARecentWindowAndCountsWhatItDropped) {
  int frame = 0;
  host::setClock([&frame] { return frame * kFrame; });
  const int extra = 25;
  for (frame = 0; frame < static_cast<int>(host::kRequestLogWindow) + extra; ++frame) InterfaceJNI::BannerHide();
  ASSERT_EQ(host::requestLog().size(), host::kRequestLogWindow);
  EXPECT_EQ(host::droppedRequests(), static_cast<std::size_t>(extra));
  EXPECT_DOUBLE_EQ(host::requestLog().front().time, extra * kFrame) << "the oldest kept is the first not dropped";
  EXPECT_DOUBLE_EQ(host::requestLog().back().time, (frame - 1) * kFrame);
  host::clearRequestLog();
  EXPECT_EQ(host::droppedRequests(), 0u);
  EXPECT_TRUE(host::requestLog().empty());
}

}  // namespace
