#pragma once

#include <string>
#include <string_view>

namespace bs {

class AssetFolder;

// The text settings whose values are the game maker's own: the leaderboard identifier, the
// store page of the maker's other game and the advert identifiers. One JSON object in
// assets/settings.json, read at start and checked: every key present, each a text of its
// form, and nothing else.
struct GameSettings {
  static constexpr std::string_view kFile = "settings.json";

  std::string leaderboardId;           // letters, digits, '.', '-', '_'
  std::string storePageAddress;        // an https address
  std::string advertAppId;             // letters, digits, '.', '-', '_', '~', '/'
  std::string advertInterstitialUnit;  // the same form
  std::string advertRewardedUnit;      // the same form

  struct Read;
  // Reads and checks the file's text; `fileName` names it in errors.
  static Read parse(std::string_view text, std::string_view fileName);
  static Read load(const AssetFolder& assets);
};

struct GameSettings::Read {
  GameSettings settings;
  std::string error;  // empty when usable, else the file and key with what was wrong
  bool ok() const { return error.empty(); }
};

}  // namespace bs
