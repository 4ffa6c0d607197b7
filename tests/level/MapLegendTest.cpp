#include <gtest/gtest.h>

#include "level/LevelFixture.h"
#include "level/MapLegend.h"
#include "level/Minimap.h"
#include "platform/ui/MapView.h"

namespace bs::test {
namespace {

// The how-to pages' key to the map: each entry holds the one mark the level's map draws for
// that thing, in the map's colours. Level 1, as the legend is checked against the marks its
// map really draws (its shoals, rocks, batteries and wrecks).
TEST_F(LevelFixture, TheMapLegendShowsEachMarkAsTheMapDrawsIt) {
  useRepositoryAssets();
  load("0");
  MapLegend* legend = scene().findComponent<MapLegend>(true);
  ASSERT_NE(legend, nullptr);
  // Shown with its page.
  for (SceneObject* at = &legend->object(); at; at = at->parent()) at->setActive(true);
  frames(2);
  ASSERT_EQ(legend->marks.size(), static_cast<std::size_t>(Minimap::kLegendEntries));
  Minimap colours;
  const Color expected[] = {colours.landColor,  colours.shoalColor,  colours.boundaryColor, colours.findColor,
                            colours.wreckColor, colours.playerColor, colours.escortColor,   colours.enemyColor};
  for (int entry = 0; entry < Minimap::kLegendEntries; ++entry) {
    SCOPED_TRACE(entry);
    const MapView* view = legend->marks[static_cast<std::size_t>(entry)].get();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->marks.size(), 1u);
    EXPECT_EQ(view->marks[0].color, expected[entry]);
    EXPECT_EQ(view->marks[0].shape, Minimap::legendMark(static_cast<Minimap::Legend>(entry), colours).shape);
  }
  EXPECT_EQ(legend->marks[5]->marks[0].shape, MapView::Mark::Shape::Arrow) << "your ship is the arrow";
}

}  // namespace
}  // namespace bs::test
