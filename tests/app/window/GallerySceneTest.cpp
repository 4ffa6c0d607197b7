#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/ComponentRegistration.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/artkit/ArtKit.h"
#include "platform/render/artkit/IconKit.h"
#include "platform/scene/Engine.h"
#include "platform/store/AssetFolder.h"
#include "platform/ui/Picture.h"
#include "support/TestAssets.h"

namespace bs::test {
namespace {

// The gallery is where the art kit is looked at: a model or icon added to the kit but not
// to the gallery would go unseen until some level used it.
TEST(GalleryScene, ShowsEveryModelAndIconOfTheArtKit) {
  Engine engine;
  engine.log().setEcho(false);
  registerAllComponents(engine);
  AssetFolder assets(repositoryAssets());
  engine.setAssets(&assets);
  ASSERT_EQ(engine.loadSceneNow("gallery"), std::nullopt);

  std::set<std::string> shown;
  for (MeshRenderer* renderer : engine.scene().findComponents<MeshRenderer>()) shown.insert(renderer->mesh);
  for (Picture* picture : engine.scene().findComponents<Picture>()) shown.insert(picture->image);
  for (const std::string& name : ArtKit::names()) EXPECT_TRUE(shown.count(name)) << "model " << name;
  for (const std::string& name : IconKit::names()) EXPECT_TRUE(shown.count(name)) << "icon " << name;
  // And nothing in it that the kit cannot make.
  shown.erase("");  // plain rectangles
  for (const std::string& name : shown) EXPECT_TRUE(ArtKit::contains(name) || IconKit::contains(name)) << name;
}

}  // namespace
}  // namespace bs::test
