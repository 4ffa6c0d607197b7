#pragma once

#include <string>

#include "island/BuildForecast.h"

namespace bs {

class GameTexts;
struct Lang;

// The island menu's line about the next building, in the current language: its name, what is
// short, and when today's production covers it ("never" when nothing produces a missing
// resource). Building names come from the language table, the rest from the game's texts.
class ForecastText {
 public:
  static std::string describe(const BuildForecast& forecast, const Lang& table, const GameTexts& texts);
  // The same without the days: the next building and what is short (the level's objective).
  static std::string brief(const BuildForecast& forecast, const Lang& table, const GameTexts& texts);
  // "1 day", "2 дня", "5 дней": the plural form the language's texts give for a count.
  static std::string days(int count, const GameTexts& texts);
};

}  // namespace bs
