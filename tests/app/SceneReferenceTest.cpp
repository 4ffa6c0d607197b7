/*
 * Compares the reference generated from the registered types with the committed document, then
 * checks that the generated text covers the registry. Both tests register the components on a new
 * engine first, because the text is made from its types.
 */
#include "app/SceneReference.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/ComponentRegistration.h"
#include "platform/scene/Engine.h"

namespace bs {
namespace {

std::string readFile(const std::string& path) {
  // Binary mode keeps line endings as stored, which matters for an exact comparison; a file that
  // cannot be opened gives an empty string.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The reference a contributor reads must be the one the code declares.
TEST(SceneReference, TheCommittedReferenceIsCurrent) {
  Engine engine;
  registerAllComponents(engine);
  std::string generated = sceneReferenceMarkdown(engine.types());
  std::string committed = readFile(std::string(BROADSIDE_SOURCE_ASSETS_FOR_TESTS) + "/../docs/scene-reference.md");
  EXPECT_TRUE(generated == committed) << "docs/scene-reference.md is not current: regenerate it with "
                                         "`build/release/broadside --list-types > docs/scene-reference.md`";
}

TEST(SceneReference, EveryTypeAndFieldIsListedWithItsDeclaration) {
  Engine engine;
  registerAllComponents(engine);
  std::string reference = sceneReferenceMarkdown(engine.types());
  for (const std::string& name : engine.types().names()) {
    // The line breaks around the heading keep a name from matching inside a longer one.
    EXPECT_NE(reference.find("\n## " + name + "\n"), std::string::npos) << name;
    for (const FieldInfo& field : engine.types().find(name)->fields) {
      EXPECT_NE(reference.find("| `" + field.name + "` | "), std::string::npos) << name << "." << field.name;
    }
  }
}

}  // namespace
}  // namespace bs
