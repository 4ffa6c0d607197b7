/*
 * Turns the text of the settings file into a GameSettings value, or into one error line that names
 * the file and the key. load() fetches the file from the asset folder and hands its text to
 * parse(), which does the checking. The kKeys table drives parse() twice: first to refuse names it
 * does not hold, then to demand and check each name it does hold. The first problem found ends the
 * work, so an error tells of one fault at a time.
 */
#include "platform/services/GameSettings.h"

#include <array>

#include "platform/core/JsonText.h"
#include "platform/core/Utf8Text.h"
#include "platform/services/StorePage.h"
#include "platform/store/AssetFolder.h"

namespace bs {

namespace {

constexpr std::size_t kLongestIdentifier = 256;  // bytes
constexpr std::size_t kLargestFile = 64 * 1024;   // bytes

enum class Form { Identifier, AdvertIdentifier, HttpsAddress };

struct Key {
  const char* name;
  std::string GameSettings::*member;
  Form form;
};

// parse() takes both the accepted and the required names from here, so a new setting needs a field
// in GameSettings, a row in this table and a higher array count.
constexpr std::array<Key, 5> kKeys = {{
    {"leaderboardId", &GameSettings::leaderboardId, Form::Identifier},
    {"storePageAddress", &GameSettings::storePageAddress, Form::HttpsAddress},
    {"advertAppId", &GameSettings::advertAppId, Form::AdvertIdentifier},
    {"advertInterstitialUnit", &GameSettings::advertInterstitialUnit, Form::AdvertIdentifier},
    {"advertRewardedUnit", &GameSettings::advertRewardedUnit, Form::AdvertIdentifier},
}};

// Empty when the text has the key's form, else what is wrong with it.
std::string problemWith(const std::string& text, Form form) {
  // Addresses leave here before the 256-byte limit below, since StorePage has rules and a length
  // limit of its own.
  if (form == Form::HttpsAddress) return StorePage::check(text);
  if (text.empty()) return "expected a non-empty text";
  if (text.size() > kLongestIdentifier) return "longer than " + std::to_string(kLongestIdentifier) + " bytes";
  std::string_view extra = form == Form::Identifier ? ".-_" : ".-_~/";
  // The test goes byte by byte over ASCII, so an accented letter is refused. "app~1/2" passes as
  // an AdvertIdentifier, but as an Identifier it stops at '~'.
  for (char c : text) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!plain && extra.find(c) == std::string_view::npos) {
      return "expected letters, digits and " + std::string(extra) + " only";
    }
  }
  return "";
}

}  // namespace

// On an error the settings read before it stay filled in the result, so a caller must look at ok()
// before using them.
GameSettings::Read GameSettings::parse(std::string_view text, std::string_view fileName) {
  Read read;
  std::string file(fileName);
  JsonParseResult json = parseJsonText(text, kLargestFile);
  if (!json.ok()) {
    read.error = file + ": " + json.error;
    return read;
  }
  if (!json.value.is_object()) {
    read.error = file + ": expected a JSON object of settings, found " + describeJsonType(json.value);
    return read;
  }
  // Unknown names are looked for before missing ones, so a misspelt "leaderboardID" is reported as
  // it stands in the file and not as a missing "leaderboardId".
  for (const auto& [name, value] : json.value.items()) {
    bool known = false;
    for (const Key& key : kKeys) known = known || name == key.name;
    if (!known) {
      // A key is outside text: quoted so a control character or a long key cannot garble the line.
      read.error = file + ": unknown key \"" + Utf8Text::quotedForLog(name) + "\"";
      return read;
    }
  }
  for (const Key& key : kKeys) {
    auto found = json.value.find(key.name);
    std::string where = file + ", key \"" + key.name + "\": ";
    if (found == json.value.end()) {
      read.error = where + "missing";
      return read;
    }
    if (!found->is_string()) {
      read.error = where + "expected a text, found " + describeJsonType(*found);
      return read;
    }
    std::string value = found->get<std::string>();
    if (std::string problem = problemWith(value, key.form); !problem.empty()) {
      read.error = where + problem;
      return read;
    }
    read.settings.*key.member = std::move(value);
  }
  return read;
}

GameSettings::Read GameSettings::load(const AssetFolder& assets) {
  std::string name = (assets.root() / kFile).string();
  AssetFolder::Fetch fetched = assets.fetch(kFile, kLargestFile);
  // An empty file that was read still has a text here and goes on to parse(); only a failed fetch
  // ends in this branch.
  if (!fetched.text) {
    Read read;
    read.error = fetched.error.empty() ? name + ": cannot be read" : fetched.error;
    return read;
  }
  return parse(*fetched.text, name);
}

}  // namespace bs
