/*
 * Draws models and icons into PNG files for a person to judge by eye. Each test takes the output
 * folder, builds its subjects afresh, renders the models or takes the icon images, and gathers
 * them into contact sheets. The assertions cover building and writing, not how the pictures look.
 * All the tests are disabled, so an ordinary run writes nothing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "MeshPreview.h"
#include "platform/render/artkit/ArtKit.h"
#include "platform/render/artkit/IconKit.h"

namespace bs {
namespace {

// The environment variable wins over a folder under the system's temporary directory. Missing
// parent folders are created too, and a folder that already exists is no error.
std::filesystem::path previewFolder() {
  const char* chosen = std::getenv("BROADSIDE_PREVIEW_DIR");
  std::filesystem::path folder =
      chosen ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path() / "broadside-artkit";
  std::filesystem::create_directories(folder);
  return folder;
}

// Writes every model as four views into a folder for a person to look at. Run it with
// --gtest_also_run_disabled_tests --gtest_filter='ArtPreview.*'; BROADSIDE_PREVIEW_DIR picks the folder.
TEST(ArtPreview, DISABLED_WritesModelViews) {
  std::filesystem::path folder = previewFolder();
  // Filled as the loop goes, so the sheet follows the registry's order.
  std::vector<Image> overview;
  for (const ArtKit::Entry& entry : ArtKit::models()) {
    MeshResult result = ArtKit::build(entry.name);
    // A failed build ends the test here, before the sheet is written, though files from earlier
    // models remain.
    ASSERT_TRUE(result.ok()) << result.error;
    std::filesystem::path file = folder / (std::string(entry.name) + ".png");
    EXPECT_TRUE(MeshPreview::writePng(MeshPreview::views(result.mesh, 320), file)) << file;
    std::filesystem::path close = folder / (std::string(entry.name) + "_near.png");
    EXPECT_TRUE(
        MeshPreview::writePng(MeshPreview::render(result.mesh, MeshPreview::kThreeQuarter, 640), close));
    const MeshBounds& box = result.mesh.bounds;
    std::cout << entry.name << ": " << result.mesh.triangleCount() << " triangles, from " << box.min << " to "
              << box.max << "\n";
    // Rendered at 256 to match the size given to the sheet below.
    overview.push_back(MeshPreview::render(result.mesh, MeshPreview::kThreeQuarter, 256));
  }
  EXPECT_TRUE(MeshPreview::writePng(MeshPreview::sheet(overview, 6, 256), folder / "models.png"));
  std::cout << "model previews in " << folder << "\n";
}

// Every icon on one contact sheet, at the default size and at a small one, plus the bar and
// backgrounds at the wide shapes they are used in.
TEST(ArtPreview, DISABLED_WritesIconSheet) {
  std::filesystem::path folder = previewFolder();
  std::vector<Image> large, small;
  for (const IconKit::Entry& entry : IconKit::icons()) {
    ImageResult result = IconKit::build(entry.name);
    ASSERT_TRUE(result.ok()) << result.error;
    large.push_back(result.image);
    // Drawn anew at 48 pixels, not shrunk from the large picture, so the sheet shows what the
    // drawing code really gives at that size.
    small.push_back(IconKit::build(entry.name, 48, 48).image);
  }
  // The sheet's size is a little over the icon's: 136 for 128 here, 52 for 48 below.
  EXPECT_TRUE(MeshPreview::writePng(MeshPreview::sheet(large, 8, 136), folder / "icons.png"));
  EXPECT_TRUE(MeshPreview::writePng(MeshPreview::sheet(small, 8, 52), folder / "icons_small.png"));
  std::vector<Image> wide;
  for (const char* name : {"healthbar_frame", "healthbar_fill", "panel", "button"}) {
    wide.push_back(IconKit::build(name, 256, 64).image);
  }
  EXPECT_TRUE(MeshPreview::writePng(MeshPreview::sheet(wide, 1, 260), folder / "icons_wide.png"));
  std::cout << "icon previews in " << folder << "\n";
}

// The small pictures kept beside the art kit's notes in the repository.
TEST(ArtPreview, DISABLED_WritesDocumentationPictures) {
  std::filesystem::path folder = previewFolder();
  // One camera angle for all, so the pictures can be compared. The temporary result lives until
  // render returns, so its mesh can be passed straight on.
  auto view = [](const char* name, int size) {
    return MeshPreview::render(ArtKit::build(name).mesh, MeshPreview::kThreeQuarter, size);
  };
  std::vector<Image> ships = {view("ship_player", 220), view("ship_enemy", 220), view("ship_escort", 220)};
  EXPECT_TRUE(MeshPreview::writePng(MeshPreview::sheet(ships, 3, 220, false), folder / "artkit_ships.png"));
  std::vector<Image> buildings;
  for (const ArtKit::Entry& entry : ArtKit::models()) {
    // The temporary string outlives the call, and view keeps no pointer to it.
    if (entry.kind == ModelKind::Building) buildings.push_back(view(std::string(entry.name).c_str(), 150));
  }
  // The island and the battery are added by name, after the models picked by kind.
  buildings.push_back(view("island_home", 150));
  buildings.push_back(view("battery", 150));
  EXPECT_TRUE(
      MeshPreview::writePng(MeshPreview::sheet(buildings, 6, 150, false), folder / "artkit_island.png"));
  std::vector<Image> icons;
  for (const IconKit::Entry& entry : IconKit::icons())
    icons.push_back(IconKit::build(entry.name, 64, 64).image);
  EXPECT_TRUE(MeshPreview::writePng(MeshPreview::sheet(icons, 13, 66, false), folder / "artkit_icons.png"));
}

}  // namespace
}  // namespace bs
