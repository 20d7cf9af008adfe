// The run record's readers: sizes, captures, set values, seconds and frames, and how long a run lasts.
#include "platform/runner/run_options.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <vector>

#include "screen/shared_state.hpp"

namespace {

// "3_720x1280" from row 3 with text "720x1280": a readable, unique test name.
template <class Row>
std::string rowName(const ::testing::TestParamInfo<Row>& info) {
  // The index keeps names apart when their texts reduce to the same characters: " 1", "+1" and
  // "-1" all become "_1".
  std::string name = std::to_string(info.index) + "_";
  // GoogleTest names may hold letters, digits and underscores, so the rest is replaced. The cast
  // matters because isalnum is undefined for a negative char.
  for (const char* c = info.param.text; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

struct SizeRow {
  const char* text;
  bool ok;
  // Compared when ok is true; refused rows carry zeros as filler.
  int width, height;
};

class SizeText : public ::testing::TestWithParam<SizeRow> {};

TEST_P(SizeText, ReadsWidthAndHeightOrRefuses) {
  const SizeRow& row = GetParam();
  // No accepted size is negative, so -1 shows whether parseSize wrote to its outputs.
  int w = -1, h = -1;
  std::string error;
  EXPECT_EQ(parseSize(row.text, w, h, error), row.ok) << row.text;
  if (row.ok) {
    EXPECT_EQ(w, row.width);
    EXPECT_EQ(h, row.height);
  } else {
    EXPECT_NE(error.find("--size"), std::string::npos) << error;
    EXPECT_EQ(w, -1) << "a refused size must not change the values";
  }
}

// Either case of x separates the numbers. A zero side, a sign, a leading space, a second x and a
// missing half are refused, and 20000 shows that there is an upper limit too.
INSTANTIATE_TEST_SUITE_P(Rows, SizeText,
                         ::testing::Values(SizeRow{"720x1280", true, 720, 1280}, SizeRow{"640X1136", true, 640, 1136},
                                           SizeRow{"1x1", true, 1, 1}, SizeRow{"0x10", false, 0, 0},
                                           SizeRow{"10x", false, 0, 0}, SizeRow{"x10", false, 0, 0},
                                           SizeRow{"10x10x", false, 0, 0}, SizeRow{" 10x10", false, 0, 0},
                                           SizeRow{"-5x10", false, 0, 0}, SizeRow{"20000x10", false, 0, 0},
                                           SizeRow{"720", false, 0, 0}),
                         rowName<SizeRow>);

struct CaptureRow {
  const char* text;
  bool ok;
  // The time is kept as given and the frame is the rounded one, so a row states both.
  double time;
  long frame;
  const char* path;
};

class CaptureText : public ::testing::TestWithParam<CaptureRow> {};

TEST_P(CaptureText, SplitsTimeAndFileAtTheFirstColon) {
  const CaptureRow& row = GetParam();
  Capture c;
  std::string error;
  // A wrong answer stops the test here, since the fields checked below mean something after a
  // successful read alone.
  ASSERT_EQ(parseCapture(row.text, Capture::Kind::Dump, c, error), row.ok) << row.text;
  if (!row.ok) {
    // The error has to name the option that belongs to the kind passed in, here Dump.
    EXPECT_NE(error.find("--dump"), std::string::npos) << error;
    return;
  }
  EXPECT_EQ(c.kind, Capture::Kind::Dump);
  EXPECT_DOUBLE_EQ(c.time, row.time);
  EXPECT_EQ(c.frame, row.frame);
  EXPECT_EQ(c.path, row.path);
}

// 1.001 s is 60.06 frames and gives 60, while 1.009 s is 60.54 and gives 61. In "0.5:c:/x.json"
// the first colon ends the time, so the path keeps the second. An empty time or an empty path is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Rows, CaptureText,
    ::testing::Values(
        CaptureRow{"2:/tmp/a.json", true, 2.0, 120, "/tmp/a.json"}, CaptureRow{"0:a.json", true, 0.0, 0, "a.json"},
        CaptureRow{"0.5:c:/x.json", true, 0.5, 30, "c:/x.json"}, CaptureRow{"1.001:f", true, 1.001, 60, "f"},
        CaptureRow{"1.009:f", true, 1.009, 61, "f"}, CaptureRow{"a.json", false, 0, 0, ""},
        CaptureRow{":a.json", false, 0, 0, ""}, CaptureRow{"2:", false, 0, 0, ""}, CaptureRow{"-1:a", false, 0, 0, ""},
        CaptureRow{"inf:a", false, 0, 0, ""}, CaptureRow{"2s:a", false, 0, 0, ""},
        // A year of game time is the most; beyond it the frame would overflow.
        CaptureRow{"31536000:y", true, 31536000.0, 1892160000L, "y"}, CaptureRow{"31536000.1:y", false, 0, 0, ""},
        CaptureRow{"1e300:h.png", false, 0, 0, ""}, CaptureRow{"1.6e17:h.png", false, 0, 0, ""}),
    rowName<CaptureRow>);

struct SettingRow {
  const char* text;
  bool ok;
  const char* name;
  int value;
  const char* complaint;  // part of the error when refused
};

class SettingText : public ::testing::TestWithParam<SettingRow> {};

TEST_P(SettingText, AcceptsOnlyKnownNamesAndWholeNumbers) {
  const SettingRow& row = GetParam();
  Setting s;
  std::string error;
  // The return value decides which half of the row applies: name and value, or the complaint.
  ASSERT_EQ(parseSetting(row.text, s, error), row.ok) << row.text;
  if (row.ok) {
    EXPECT_EQ(s.name, row.name);
    EXPECT_EQ(s.value, row.value);
  } else {
    EXPECT_NE(error.find(row.complaint), std::string::npos) << error;
  }
}

// Names are matched with their case, so hand_index is unknown. The complaints differ by cause: no
// equals sign, a name not on the list, or a value that is empty or has a fraction. A negative
// value is accepted.
INSTANTIATE_TEST_SUITE_P(Rows, SettingText,
                         ::testing::Values(SettingRow{"Hand_Index=2", true, "Hand_Index", 2, ""},
                                           SettingRow{"Timer_Index=500", true, "Timer_Index", 500, ""},
                                           SettingRow{"Last_Timer_Index=-5", true, "Last_Timer_Index", -5, ""},
                                           SettingRow{"Hand_Index", false, "", 0, "NAME=VALUE"},
                                           SettingRow{"Foo=1", false, "", 0, "unknown name Foo"},
                                           SettingRow{"hand_index=2", false, "", 0, "unknown name"},
                                           SettingRow{"Hand_Index=", false, "", 0, "whole number"},
                                           SettingRow{"Dish_Index=2.5", false, "", 0, "whole number"}),
                         rowName<SettingRow>);

TEST(SharedStateNames, EachNameReachesItsOwnGlobal) {
  const std::vector<std::string>& names = sharedStateNames();
  ASSERT_EQ(names.size(), 5u);
  // Each slot gets a number of its own, 100 to 104 in list order, so two names that share a global
  // or are swapped fail one of the checks below.
  for (size_t i = 0; i < names.size(); ++i) *sharedStateSlot(names[i]) = 100 + static_cast<int>(i);
  EXPECT_EQ(Dish_Index, 100);
  EXPECT_EQ(Hand_Index, 101);
  EXPECT_EQ(Timer_Index, 102);
  EXPECT_EQ(Last_Timer_Index, 103);
  EXPECT_EQ(Level_Index, 104);
  // A name that is not on the list gives a null pointer, so a caller with outside text has to
  // check before writing through it.
  EXPECT_EQ(sharedStateSlot("SoundOn"), nullptr);
  // The globals belong to the whole process and would carry these numbers into later tests.
  ResetSharedState();
}

TEST(RunLength, FromSecondsCapturesTheStopFrameOrTheDefault) {
  struct Row {
    bool headless;
    std::optional<double> seconds;
    // The latest one counts, whatever the order: 30, 300, 90 gives 300. A single capture at frame
    // 0 gives a run of 0 frames, not the default of 600.
    std::vector<long> captureFrames;
    std::optional<long> stopAt;
    // -1 stands for a run with no end of its own.
    long frames;
  };
  const std::optional<double> noSeconds;
  const std::optional<long> noStop;
  // Seconds go before captures: 1.0 s gives 60 frames though a capture waits at 300. Without
  // seconds, a headless run lasts to its latest capture, or 600 frames if it has none, while a
  // windowed run goes on even with a capture at 30.
  const Row rows[] = {
      {true, 2.5, {}, noStop, 150},
      {true, noSeconds, {}, noStop, 600},
      {true, noSeconds, {30, 300, 90}, noStop, 300},
      {true, 1.0, {300}, noStop, 60},
      {false, noSeconds, {30}, noStop, -1},
      {false, 3.0, {}, noStop, 180},
      {true, noSeconds, {0}, noStop, 0},
      // A stop frame ends a run that would go on, and never lengthens one.
      {false, noSeconds, {}, 90L, 90},
      {true, noSeconds, {}, 90L, 90},
      {true, 1.0, {}, 90L, 60},
      {true, noSeconds, {30, 300}, 120L, 120},
      {false, 3.0, {}, 0L, 0},
  };
  for (const Row& r : rows) {
    RunOptions o;
    o.headless = r.headless;
    o.seconds = r.seconds;
    o.stopAt = r.stopAt;
    // The time is derived from the frame, so both fields describe the same moment.
    for (long f : r.captureFrames) o.captures.push_back({Capture::Kind::Screenshot, f / 60.0, f, "x"});
    EXPECT_EQ(runFrames(o), r.frames) << "headless " << r.headless << ", seconds " << r.seconds.value_or(-1)
                                      << ", stop at " << r.stopAt.value_or(-1);
  }
}

// Serves both seconds and frame numbers. A double holds whole numbers as large as the frame limit,
// 1892160000, exactly, so the cast back to long in FrameText loses nothing.
struct NumberRow {
  const char* text;
  bool ok;
  double value;
};

class SecondsText : public ::testing::TestWithParam<NumberRow> {};

TEST_P(SecondsText, TakesPlainDecimalsOnly) {
  const NumberRow& row = GetParam();
  // A refused text has to leave this -1 in place, and no accepted text can produce it.
  double seconds = -1;
  ASSERT_EQ(parseSeconds(row.text, seconds), row.ok) << row.text;
  EXPECT_DOUBLE_EQ(seconds, row.ok ? row.value : -1) << "a refused text must not change the value";
}

// This is stricter than strtod, which would take a leading space, a plus sign, hexadecimal, inf
// and nan. Exponents are accepted, and so is a point with no digit on one side of it.
INSTANTIATE_TEST_SUITE_P(
    Rows, SecondsText,
    ::testing::Values(NumberRow{"0", true, 0}, NumberRow{"2.5", true, 2.5}, NumberRow{".5", true, 0.5},
                      NumberRow{"60.", true, 60}, NumberRow{"1e2", true, 100}, NumberRow{"1E-1", true, 0.1},
                      NumberRow{"", false, 0}, NumberRow{" 1", false, 0}, NumberRow{"1 ", false, 0},
                      NumberRow{"+1", false, 0}, NumberRow{"-1", false, 0}, NumberRow{"0x10", false, 0},
                      NumberRow{"inf", false, 0}, NumberRow{"nan", false, 0}, NumberRow{"1e999", false, 0},
                      NumberRow{"1,5", false, 0}, NumberRow{"2s", false, 0},
                      // At most a year: times past it once rounded to a negative frame, "no end".
                      NumberRow{"31536000", true, 31536000}, NumberRow{"31536001", false, 0},
                      NumberRow{"1.6e17", false, 0}, NumberRow{"2e17", false, 0}, NumberRow{"1e300", false, 0}),
    rowName<NumberRow>);

class FrameText : public ::testing::TestWithParam<NumberRow> {};

TEST_P(FrameText, TakesWholeNumbersFromZero) {
  const NumberRow& row = GetParam();
  long frame = -1;
  ASSERT_EQ(parseFrame(row.text, frame), row.ok) << row.text;
  EXPECT_EQ(frame, row.ok ? static_cast<long>(row.value) : -1) << "a refused text must not change the value";
}

// The limit is a year at 60 frames a second: 31536000 times 60 is 1892160000, and one more is
// refused. The last row has twenty digits, more than a 64-bit long can hold.
INSTANTIATE_TEST_SUITE_P(Rows, FrameText,
                         ::testing::Values(NumberRow{"0", true, 0}, NumberRow{"120", true, 120},
                                           NumberRow{"18000", true, 18000}, NumberRow{"", false, 0},
                                           NumberRow{"-1", false, 0}, NumberRow{"1.5", false, 0},
                                           NumberRow{"12a", false, 0}, NumberRow{" 5", false, 0},
                                           NumberRow{"1892160000", true, 1892160000}, NumberRow{"1892160001", false, 0},
                                           NumberRow{"99999999999999999999", false, 0}),
                         rowName<NumberRow>);

TEST(FrameAt, RoundsToTheNearestFrame) {
  EXPECT_EQ(frameAt(0), 0);
  EXPECT_EQ(frameAt(2.0), 120);
  // 0.49 and 0.51 of a frame lie on either side of the half, which shows the rounding without
  // resting on an exact tie.
  EXPECT_EQ(frameAt(1.0 / 60 * 0.49), 0);
  EXPECT_EQ(frameAt(1.0 / 60 * 0.51), 1);
  EXPECT_EQ(frameAt(300), 18000);
}

}  // namespace
