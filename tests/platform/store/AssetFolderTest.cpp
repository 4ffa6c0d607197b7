/*
 * Tests reading files through a folder object that must not hand out anything from outside its
 * root. The fixture makes two separate folders, one with a language file that may be read and one
 * with a file that must stay out of reach.
 */
#include "platform/store/AssetFolder.h"

#include <gtest/gtest.h>

#include "support/TestAssets.h"

namespace bs {
namespace {

namespace fs = std::filesystem;

class AssetFolderTest : public ::testing::Test {
 protected:
  AssetFolderTest() {
    assets_.write("Languages/en_US.json", "{\"menuMain\":[]}");
    // A real file for the absolute path and the link to lead to, so their refusal cannot be
    // mistaken for a missing file.
    outside_.write("secret.txt", "not an asset");
  }
  test::TestAssets assets_;
  test::TestAssets outside_;
};

TEST_F(AssetFolderTest, FetchesFilesInsideTheFolder) {
  // A root given with a trailing slash is the same folder.
  for (const std::string& root : {assets_.root().string(), assets_.root().string() + "/"}) {
    AssetFolder folder(root);
    auto fetched = folder.fetch("Languages/en_US.json");
    ASSERT_TRUE(fetched.text) << fetched.error;
    EXPECT_EQ(*fetched.text, "{\"menuMain\":[]}");
    EXPECT_TRUE(folder.exists("Languages/en_US.json"));
  }
}

TEST_F(AssetFolderTest, RefusesPathsThatLeaveTheFolder) {
  fs::create_symlink(outside_.root() / "secret.txt", assets_.root() / "link.txt");
  AssetFolder folder(assets_.root());
  // The link itself lies inside the root, so looking at the path's text is not enough; where it
  // leads has to be checked.
  const std::string refused[] = {"../secret.txt", "Languages/../../secret.txt", (outside_.root() / "secret.txt").string(),
                                 "link.txt", ""};
  for (const std::string& path : refused) {
    auto fetched = folder.fetch(path);
    EXPECT_FALSE(fetched.text) << path;
    EXPECT_FALSE(folder.resolve(path)) << path;
    EXPECT_FALSE(folder.exists(path)) << path;
  }
  EXPECT_NE(folder.fetch("../secret.txt").error.find("refused"), std::string::npos);
}

TEST_F(AssetFolderTest, MissingAndOversizedFilesNameThePath) {
  AssetFolder folder(assets_.root());
  auto missing = folder.fetch("Languages/de_DE.json");
  EXPECT_FALSE(missing.text);
  EXPECT_EQ(missing.error, "assets/Languages/de_DE.json: file not found");
  auto folderItself = folder.fetch("Languages");
  EXPECT_FALSE(folderItself.text);
  // The file holds 15 bytes, so a limit of 4 refuses what the default limit lets through.
  auto large = folder.fetch("Languages/en_US.json", 4);
  EXPECT_FALSE(large.text);
  EXPECT_NE(large.error.find("too large"), std::string::npos) << large.error;
}

}  // namespace
}  // namespace bs
