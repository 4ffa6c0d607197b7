/*
 * Checks the drawn icons by reading their pixels. The fixture draws every registered icon once at
 * the default size into a static map, and its tests sample colours or average positions to tell
 * whether flags, arrows and needles look as they should. The plain tests after it build their own
 * pictures, at other sizes or from requests that must be refused. Rows count downward from the
 * top, and a pixel is red, green, blue and alpha bytes.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/render/artkit/IconKit.h"

namespace bs {
namespace {

class IconKitIcons : public ::testing::Test {
 protected:
  // No size is passed, so each icon gets the default. A failed build stops the filling, which
  // leaves the remaining icons out of the map.
  static void SetUpTestSuite() {
    for (const IconKit::Entry& e : IconKit::icons()) {
      ImageResult result = IconKit::build(e.name);
      ASSERT_TRUE(result.ok()) << e.name << ": " << result.error;
      built_[std::string(e.name)] = result.image;
    }
  }
  // Throws for a name that was not built, so a typing mistake in a test cannot pass as an empty
  // picture.
  static const Image& icon(const std::string& name) { return built_.at(name); }
  static std::map<std::string, Image> built_;
};
std::map<std::string, Image> IconKitIcons::built_;

// Mean x of the bright glyph pixels in a row band, as a fraction of the width.
float brightCentre(const Image& image, int fromRow, int toRow) {
  // The last row is not included. If the bright pixels average column 90 of 128, the result is
  // 0.70, right of the middle.
  double sum = 0, count = 0;
  for (int y = fromRow; y < toRow; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = image.at(x, y);
      // Nearly opaque and close to white, with more room in blue so that a warm white counts too.
      // The comma keeps both sums under the one condition.
      if (p[3] > 200 && p[0] > 230 && p[1] > 220 && p[2] > 200) sum += x, count += 1;
    }
  }
  // With no bright pixel there is nothing to divide by, and -1 stands apart from any real
  // position, which is 0 or more.
  return count > 0 ? static_cast<float>(sum / count / image.width) : -1.0f;
}

TEST_F(IconKitIcons, EveryIconTheGameNamesIsRegistered) {
  // These are the exact names looked up, icon_ferm and icon_samwill included. Respelling one here
  // alone would ask for a different icon.
  std::vector<std::string> wanted = {
      "icon_ferm",     "icon_samwill",     "icon_quarry",     "icon_mine",       "icon_gold",
      "icon_ammo",     "icon_anchor",      "icon_bell",       "icon_bottle",     "icon_lantern",
      "icon_sail",     "icon_scroll",      "icon_telescope",  "icon_wheel",      "flag_ru",
      "flag_en",       "btn_ahead",        "btn_stop",        "btn_left",        "btn_right",
      "btn_fire_left", "btn_fire_right",   "btn_elevation_1", "btn_elevation_2", "btn_elevation_3",
      "compass_rose",  "compass_needle",   "healthbar_frame", "healthbar_fill",  "panel",
      "button",        "warning_collision"};
  // Adds crew_0 to crew_5.
  for (int crew = 0; crew < 6; ++crew) wanted.push_back("crew_" + std::to_string(crew));
  for (const char* building : {"farm", "sawmill", "market", "quarry", "tavern", "mine", "forge", "fort", "port",
                               "lighthouse"}) {
    wanted.push_back(std::string("icon_building_") + building);
  }
  wanted.push_back("icon_ship_escort");
  wanted.push_back("icon_unknown");
  for (const std::string& name : wanted) EXPECT_TRUE(IconKit::contains(name)) << name;
  auto names = IconKit::names();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
      << "a name is registered twice";
}

TEST_F(IconKitIcons, EveryIconHasItsSizeClearCornersAndRealContent) {
  for (const auto& [name, image] : built_) {
    SCOPED_TRACE(name);
    ASSERT_EQ(image.width, IconKit::kDefaultSize);
    ASSERT_EQ(image.height, IconKit::kDefaultSize);
    // The literal 128 also pins the default size, which the two lines above compare only with the
    // constant.
    ASSERT_EQ(image.pixels.size(), 128u * 128u * 4u);
    for (auto [x, y] : {std::pair{0, 0}, {127, 0}, {0, 127}, {127, 127}})
      EXPECT_EQ(image.at(x, y)[3], 0) << x << "," << y;
    std::size_t solid = 0;
    std::set<std::uint32_t> colours;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const std::uint8_t* p = image.at(x, y);
        // Skips see-through pixels and soft edges, whose blended colours would otherwise swell the
        // counts.
        if (p[3] < 250) continue;
        ++solid;
        // Keeps the top four bits of each channel, so (200, 100, 50) becomes 12, 6, 3. Close
        // shades mostly fall together, and three different values mean more than slight shading.
        colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
      }
    }
    // 16384 / 30 is 546, so at least 547 solid pixels are needed.
    EXPECT_GT(solid, 128u * 128u / 30) << "nearly empty";
    EXPECT_GE(colours.size(), 3u) << "a flat blob";
  }
}

TEST_F(IconKitIcons, DrawingTwiceGivesIdenticalPicturesAndNoTwoAreAlike) {
  for (const IconKit::Entry& e : IconKit::icons())
    EXPECT_TRUE(IconKit::build(e.name).image == icon(std::string(e.name)));
  for (auto a = built_.begin(); a != built_.end(); ++a) {
    // Starting after a compares each pair once and never an icon with itself.
    for (auto b = std::next(a); b != built_.end(); ++b)
      EXPECT_FALSE(a->second == b->second) << a->first << " " << b->first;
  }
}

TEST_F(IconKitIcons, FlagsShowTheirColoursInTheRightPlaces) {
  const Image& ru = icon("flag_ru");
  auto colourAt = [](const Image& image, int x, int y) {
    const std::uint8_t* p = image.at(x, y);
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // The limits are loose, so a shaded or slightly tinted stripe still counts as its colour.
  auto isWhite = [](std::array<int, 3> c) { return c[0] > 230 && c[1] > 230 && c[2] > 230; };
  auto isBlue = [](std::array<int, 3> c) { return c[2] > 120 && c[0] < 60; };
  auto isRed = [](std::array<int, 3> c) { return c[0] > 180 && c[2] < 80; };
  // White over blue over red, the flag 3:2 across the middle of the square.
  EXPECT_TRUE(isWhite(colourAt(ru, 64, 40)));
  // Rows 40, 64 and 88 fall in the three stripes from top to bottom.
  EXPECT_TRUE(isBlue(colourAt(ru, 64, 64)));
  EXPECT_TRUE(isRed(colourAt(ru, 64, 88)));
  EXPECT_EQ(ru.at(64, 20)[3], 0) << "the flag should leave a margin above";
  const Image& en = icon("flag_en");
  EXPECT_TRUE(isRed(colourAt(en, 64, 64))) << "the red cross meets in the middle";
  EXPECT_TRUE(isBlue(colourAt(en, 36, 38))) << "blue between the arms";
  EXPECT_TRUE(isWhite(colourAt(en, 57, 44))) << "white edges the upright of the cross";
  EXPECT_TRUE(isRed(colourAt(en, 64, 44))) << "red runs up the middle of the cross";
}

TEST_F(IconKitIcons, DirectionalButtonsPointTheWayTheySay) {
  // The arrow heads and muzzle flashes sit on the side the button names.
  EXPECT_GT(brightCentre(icon("btn_right"), 28, 60), 0.55f);
  // Only rows 28 to 59 are averaged, and the 0.45 limit is column 57.6 of 128, clearly left of the
  // middle.
  EXPECT_LT(brightCentre(icon("btn_left"), 28, 60), 0.45f);
  const Image& ahead = icon("btn_ahead");
  EXPECT_NEAR(brightCentre(ahead, 20, 100), 0.5f, 0.03f);
  EXPECT_LT(brightCentre(ahead, 26, 40) - 0.5f, 0.03f);
  // Works like brightCentre but picks yellow to orange: strong red, medium green, little blue.
  // White parts of the picture fail the blue limit and do not pull the average.
  auto flashSide = [](const Image& image) {
    double sum = 0, count = 0;
    for (int y = 40; y < 90; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const std::uint8_t* p = image.at(x, y);
        if (p[0] > 230 && p[1] > 150 && p[1] < 235 && p[2] < 120) sum += x, count += 1;
      }
    }
    return count > 0 ? sum / count / image.width : -1.0;
  };
  EXPECT_LT(flashSide(icon("btn_fire_left")), 0.4);
  EXPECT_GT(flashSide(icon("btn_fire_right")), 0.6);
  // The needle's red half points up.
  const Image& needle = icon("compass_needle");
  // Both samples lie on the middle column, one above the centre at row 40 and one below it at row
  // 90, where blue must be strong.
  EXPECT_GT(needle.at(64, 40)[0], 180);
  EXPECT_LT(needle.at(64, 40)[2], 100);
  EXPECT_GT(needle.at(64, 90)[2], 180);
}

TEST(IconKit, DrawsAtAnyRequestedSize) {
  // Includes the smallest picture possible, an odd upright shape and a very wide one, so that
  // neither a square nor an even size is assumed.
  for (auto [w, h] : {std::pair{64, 64}, {200, 100}, {1, 1}, {37, 91}, {256, 32}}) {
    for (const char* name : {"icon_gold", "healthbar_frame", "panel", "crew_3"}) {
      ImageResult result = IconKit::build(name, w, h);
      ASSERT_TRUE(result.ok()) << result.error;
      EXPECT_EQ(result.image.width, w);
      EXPECT_EQ(result.image.height, h);
      EXPECT_EQ(result.image.pixels.size(), static_cast<std::size_t>(w * h * 4));
    }
  }
  // Wide backgrounds fill their width; the bar keeps its shape in a square.
  Image bar = IconKit::build("healthbar_frame", 256, 32).image;
  // Columns 4 and 251 are equally far from the two ends, on the middle row.
  EXPECT_GT(bar.at(4, 16)[3], 200);
  EXPECT_GT(bar.at(251, 16)[3], 200);
  Image squareBar = IconKit::build("healthbar_frame").image;
  // In the square, row 20 is clear while row 52 is covered: the bar is not stretched to the full
  // height.
  EXPECT_EQ(squareBar.at(64, 20)[3], 0);
  EXPECT_GT(squareBar.at(64, 52)[3], 200);
}

TEST(IconKit, RefusesBadSizesAndUnknownNamesWithAClearMessage) {
  struct Case {
    const char* name;
    int width, height;
    const char* expected;
  };
  // Bad sizes must be reported as they were given, width first and with the minus sign, and the
  // message for 5000 must state the allowed range.
  const Case cases[] = {{"icon_gold", 0, 128, "size 0x128"},
                        {"icon_gold", 128, -5, "size 128x-5"},
                        {"icon_gold", 5000, 5000, "outside 1 to 4096"},
                        {"icon_silver", 128, 128, "unknown icon \"icon_silver\""},
                        {"", 128, 128, "unknown icon \"\""}};
  for (const Case& c : cases) {
    ImageResult result = IconKit::build(c.name, c.width, c.height);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find(c.expected), std::string::npos) << result.error;
    // A refused request must hand back no pixels.
    EXPECT_TRUE(result.image.pixels.empty());
  }
  // The message must give the length of such a name and stay short itself, not repeat all 100000
  // characters.
  std::string runaway(100000, 'z');
  ImageResult result = IconKit::build(runaway);
  EXPECT_FALSE(result.ok());
  EXPECT_LT(result.error.size(), 160u);
  EXPECT_NE(result.error.find("100000 characters"), std::string::npos);
}

}  // namespace
}  // namespace bs
