#pragma once

#include <string>
#include <vector>

#include "localization/Lang.h"
#include "localization/Languages.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Picture.h"

namespace bs {

// Chooses the language on the first start, loads the language file into the class-wide
// table, and runs the flag button that switches to the next language.
class LangSystem : public Component {
 public:
  // The class-wide current table; it outlives scene changes.
  static inline Lang& lng = Languages::current();

  std::string json;
  Handle<Picture> langButImg;
  std::vector<std::string> flags;
  int langIndex = 1;
  std::vector<std::string> langArray = {"ru_RU", "en_US"};

  // First start: store the code for the device language; then LangLoad.
  void onCreate() override;
  // Shows the flag of the stored language, or of the one loaded when the stored code is
  // not in langArray.
  void onStart() override;

  // Loads the file of the stored language into lng.
  void LangLoad();
  // Bound to the flag button: the next language, stored, shown and loaded at once.
  void switchLangBut();

 private:
  bool servicesReady(const char* operation);
  std::string loadedCode_;  // the language LangLoad last loaded
  void showFlag(std::size_t position);
};

}  // namespace bs
