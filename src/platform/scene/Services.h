#pragma once

#include <string>

namespace bs {

class AdvertService;
class AssetFolder;
class AudioService;
class Clock;
class GameServices;
struct GameSettings;
class Input;
class Log;
class NavigationWorld;
class PhysicsWorld;
class PreferenceStore;
class Random;
class StorePage;
class WidgetSystem;

// The platform services components reach through their scene. The engine fills the
// first three; the application (or a test) sets the others it has. A null pointer means
// the service is not there (headless tests without audio, say).
struct Services {
  Log* log = nullptr;
  Random* random = nullptr;
  Clock* clock = nullptr;
  const AssetFolder* assets = nullptr;
  PreferenceStore* preferences = nullptr;
  AudioService* audio = nullptr;
  PhysicsWorld* physics = nullptr;
  NavigationWorld* navigation = nullptr;
  GameServices* gameServices = nullptr;
  AdvertService* adverts = nullptr;
  StorePage* storePage = nullptr;
  // The game maker's text settings (leaderboard identifier, store page, advert identifiers).
  const GameSettings* settings = nullptr;
  Input* input = nullptr;
  WidgetSystem* widgets = nullptr;
  // The device's system language as a locale name ("ru_RU", "de_DE.UTF-8", "uk"), from
  // --language or the environment; scripts change it with system-language.
  std::string systemLanguage;
};

}  // namespace bs
