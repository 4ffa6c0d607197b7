/*
 * Checks the scene's tag lookups against a plain walk of the same scene while up to 1500 random
 * changes are made to it. Each pass of the loop tries one change, then asks for three tags, with
 * and without inactive objects, and compares both lookups with the walk. The changes build on each
 * other, since the scene and the list of handles last for the whole test.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"

namespace bs::test {
namespace {

// What the tag lookups must give: a depth-first walk of the scene, by tag.
std::vector<SceneObject*> walked(const Scene& scene, const std::string& tag, bool includeInactive) {
  std::vector<SceneObject*> found;
  scene.forEachObject(
      [&](SceneObject& object) {
        if (object.tag() == tag) found.push_back(&object);
        return true;
      },
      includeInactive);
  return found;
}

// Builds, retags, moves, hides and removes objects at random, checking after every change
// that the indexed lookups agree with walking the scene.
TEST(TagLookupTest, LookupsByTagFollowSceneOrderThroughEveryKindOfChange) {
  Engine engine;
  engine.log().setEcho(false);
  Scene& scene = engine.scene();
  SceneObject& prototype = engine.templates().define("Squadron");
  prototype.setTag("Enemy");
  // One spawn of this prototype brings in two objects tagged Enemy and one tagged Unit, so a
  // single change can touch two tags.
  engine.templates().prototypes().createObject("Lead", &prototype).setTag("Enemy");
  engine.templates().prototypes().createObject("Boat", &prototype).setTag("Unit");

  std::mt19937 random(3);
  auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
  const std::string tags[] = {"Enemy", "Unit", "Grund", ""};
  std::vector<Handle<SceneObject>> made;
  auto anyObject = [&]() -> SceneObject* {
    for (int tries = 0; tries < 8 && !made.empty(); ++tries) {
      // The handle may be empty or its object already removed, so up to eight draws look for a
      // live one. Null comes back when all of them miss, even if a live object is left, and the
      // caller must cope with it.
      SceneObject* object = made[static_cast<std::size_t>(pick(static_cast<int>(made.size())))].get();
      if (object && !object->removed()) return object;
    }
    return nullptr;
  };

  for (int change = 0; change < 1500; ++change) {
    SceneObject* some = anyObject();
    switch (pick(7)) {
      case 0:
      case 1: {
        SceneObject& object = scene.createObject("o" + std::to_string(change), pick(2) ? some : nullptr);
        object.setTag(tags[pick(4)]);
        made.push_back(object.handle());
        break;
      }
      case 2:
        if (some) some->setTag(tags[pick(4)]);
        break;
      case 3:
        if (some) some->setParent(pick(3) ? anyObject() : nullptr, pick(2) == 0);
        break;
      case 4:
        if (some) some->setActive(!some->activeSelf());
        break;
      case 5:
        if (some && pick(3) == 0) scene.remove(*some);
        break;
      case 6: made.push_back(scene.spawn(prototype, {0, 0, 0}, Quaternion::identity(), pick(2) ? some : nullptr).handle()); break;
    }
    // Runs at changes 0, 50, 100 and so on, so an object removed at change 51 is still waiting to
    // go during the checks of changes 51 to 99.
    if (change % 50 == 0) engine.frame(0.02f);  // removals happen
    for (const char* tag : {"Enemy", "Unit", "Grund"}) {
      for (bool inactive : {false, true}) {
        ASSERT_EQ(scene.findAllWithTag(tag, inactive), walked(scene, tag, inactive))
            << "after change " << change << ", tag " << tag << (inactive ? " with inactive" : "");
        std::vector<SceneObject*> all = walked(scene, tag, inactive);
        ASSERT_EQ(scene.findWithTag(tag, inactive), all.empty() ? nullptr : all.front()) << "after change " << change;
      }
    }
  }
}

}  // namespace
}  // namespace bs::test
