/*
 * Table tests for the web page's inputs: the scene size worked out from a viewport, the run
 * options read from the address's query, and the decoding of one query component. Each table pairs
 * an input with its expected result, and one parameterised test body checks all its rows. A new
 * case therefore needs just a new row.
 */
#include "platform/web/page_options.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SizeRow {
  const char* name;
  Viewport viewport;
  int width, height;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of
// SizeRow. With it a failure shows the row's name; without it, the raw bytes of the struct.
void PrintTo(const SizeRow& row, std::ostream* os) { *os << row.name; }

class SceneSize : public ::testing::TestWithParam<SizeRow> {};

TEST_P(SceneSize, FollowsTheViewport) {
  int w = 0, h = 0;
  sceneSizeFor(GetParam().viewport, w, h);
  EXPECT_EQ(w, GetParam().width);
  EXPECT_EQ(h, GetParam().height);
}

// Portrait sizes are each side times the ratio, rounded: 411.43 x 2.625 = 1080.004 gives 1080. In
// landscape the height alone counts: 800 x 1.5 = 1200, and the width 676 fits the proportion
// 640:1136 (1200 x 640 / 1136 = 676.06). The last row keeps both sides at 1 or more.
INSTANTIATE_TEST_SUITE_P(
    Viewports, SceneSize,
    ::testing::Values(SizeRow{"phone at ratio 3: its device pixels", {390, 844, 3}, 1170, 2532},
                      SizeRow{"tablet in portrait at ratio 2", {768, 1024, 2}, 1536, 2048},
                      SizeRow{"odd ratio rounds each side", {411.43, 867.43, 2.625}, 1080, 2277},
                      SizeRow{"square counts as portrait", {500, 500, 2}, 1000, 1000},
                      SizeRow{"landscape window: portrait scene of its height", {1280, 800, 1.5}, 676, 1200},
                      SizeRow{"landscape phone", {844, 390, 3}, 659, 1170},
                      SizeRow{"no ratio given reads as 1", {720, 1280, 0}, 720, 1280},
                      SizeRow{"an empty viewport still gives a scene", {0, 0, 1}, 1, 1}));

struct QueryRow {
  const char* name;
  const char* query;
  int width, height;  // expected scene size (the viewport is 390 x 844 at 3)
  const char* scene;
  bool autoplay;
  long stopAt;           // -1: none
  const char* settings;  // "NAME=V;" in order
  size_t problems;
};

void PrintTo(const QueryRow& row, std::ostream* os) { *os << row.name; }

class PageQuery : public ::testing::TestWithParam<QueryRow> {};

TEST_P(PageQuery, FillsTheRunOptions) {
  const QueryRow& row = GetParam();
  RunOptions options;
  // The viewport is the same for every row, so 1170 x 2532 (390 x 3 by 844 x 3) is what a query
  // without a usable size must give.
  const auto problems = readPageQuery(row.query, {390, 844, 3}, options);
  EXPECT_EQ(problems.size(), row.problems) << (problems.empty() ? "" : problems.front());
  EXPECT_EQ(options.width, row.width);
  EXPECT_EQ(options.height, row.height);
  EXPECT_EQ(options.scene, row.scene);
  EXPECT_EQ(options.autoplay, row.autoplay);
  EXPECT_EQ(options.stopAt.value_or(-1), row.stopAt);
  // Joining the settings into one text checks names, values, order and repeats in a single
  // comparison.
  std::string settings;
  for (const Setting& s : options.settings) settings += s.name + "=" + std::to_string(s.value) + ";";
  EXPECT_EQ(settings, row.settings);
  EXPECT_FALSE(options.headless);
}

// For a repeated autoplay the last one wins, while repeated settings are all kept. A given size is
// taken as it stands, not multiplied by the ratio. A bad value adds one problem and leaves its
// option at the default, and the rest of the query is still read: "?size=big&autoplay" keeps 1170
// x 2532 and turns autoplay on.
INSTANTIATE_TEST_SUITE_P(
    Queries, PageQuery,
    ::testing::Values(QueryRow{"empty: the viewport's size", "", 1170, 2532, "", false, -1, "", 0},
                      QueryRow{"a lone question mark", "?", 1170, 2532, "", false, -1, "", 0},
                      QueryRow{"size overrides the viewport", "?size=540x960", 540, 960, "", false, -1, "", 0},
                      QueryRow{"the autoplayed run of the tests", "?autoplay&stopAt=2400&size=720x1280", 720, 1280, "",
                               true, 2400, "", 0},
                      QueryRow{"autoplay=1 and autoplay=0", "?autoplay=1&autoplay=0", 1170, 2532, "", false, -1, "", 0},
                      QueryRow{"a first screen", "?scene=PlayAreaToy_2", 1170, 2532, "PlayAreaToy_2", false, -1, "", 0},
                      QueryRow{"settings kept in order", "?set=Hand_Index=2&set=Dish_Index=3&set=Hand_Index=1", 1170,
                               2532, "", false, -1, "Hand_Index=2;Dish_Index=3;Hand_Index=1;", 0},
                      QueryRow{"escaped names and values", "?sc%65ne=Main%4Denu&set=Hand_Index%3D2", 1170, 2532,
                               "MainMenu", false, -1, "Hand_Index=2;", 0},
                      QueryRow{"the address's own parameters are no business of the game",
                               "?utm_source=tablet&fbclid=x&&", 1170, 2532, "", false, -1, "", 0},
                      QueryRow{"a bad size is reported and the viewport's kept", "?size=big&autoplay", 1170, 2532, "",
                               true, -1, "", 1},
                      QueryRow{"an unknown screen is reported", "?scene=Nowhere", 1170, 2532, "", false, -1, "", 1},
                      QueryRow{"an unknown setting is reported", "?set=Colour=2&set=Hand_Index=x", 1170, 2532, "",
                               false, -1, "", 2},
                      QueryRow{"a negative stop frame is reported", "?stopAt=-5", 1170, 2532, "", false, -1, "", 1}));

struct DecodeRow {
  const char* text;
  const char* decoded;
};

void PrintTo(const DecodeRow& row, std::ostream* os) { *os << row.text; }

class QueryComponent : public ::testing::TestWithParam<DecodeRow> {};

TEST_P(QueryComponent, Decodes) { EXPECT_EQ(decodeQueryComponent(GetParam().text), GetParam().decoded); }

// A percent sign counts as an escape only with two hex digits after it: %41 is "A", while "100%",
// "%4" and "%zz1" come through unchanged. Decoding may yield "=" and "&".
INSTANTIATE_TEST_SUITE_P(Texts, QueryComponent,
                         ::testing::Values(DecodeRow{"plain", "plain"}, DecodeRow{"a+b", "a b"},
                                           DecodeRow{"%41%62", "Ab"}, DecodeRow{"100%", "100%"}, DecodeRow{"%4", "%4"},
                                           DecodeRow{"%zz1", "%zz1"}, DecodeRow{"x%3Dy%26", "x=y&"}));

}  // namespace
