// Work spread over the cores: every job runs exactly once, whatever their number.
#include "engine/sdl/side_by_side.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

using engine::sdl::runSideBySide;

TEST(SideBySide, RunsEveryJobOnceWhateverTheCount) {
  for (const int count : {0, 1, 3, 64}) {
    std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
    runSideBySide(count, [&](int i) { ++runs[i]; });
    for (int i = 0; i < count; ++i) EXPECT_EQ(runs[i].load(), 1) << "job " << i << " of " << count;
  }
}

}  // namespace
