#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class Label;
class Picture;
class Scene;
class SceneObject;
class TypeRegistry;

// Short notices on the level screen (an enemy ship sunk, a find at sea): the newest in the
// first slot, each shown for a few seconds of game time and fading at its end. Game time,
// so a notice posted as a find's panel stops time is still there when the panel closes.
class NoticeFeed : public Component {
 public:
  // Slots from the top: the object shown while it carries a notice, its background picture
  // and its label.
  std::vector<Handle<SceneObject>> slots;
  std::vector<Handle<Picture>> backgrounds;
  std::vector<Handle<Label>> texts;
  float noticeSeconds = 3.5f;
  float fadeSeconds = 0.6f;

  void onStart() override;
  void onFrame() override;

  void post(std::string text);
  // The text of a key of the game's second language file.
  void postText(std::string_view key);
  // Posts to the scene's feed, if it has one.
  static void postTextIn(Scene& scene, std::string_view key);

  // The notices shown now, newest first.
  std::vector<std::string> shown() const;

  static void registerType(TypeRegistry& registry);

 private:
  struct Notice {
    std::string text;
    float age = 0.0f;
  };
  void layOut();

  std::deque<Notice> notices_;
  std::string latest_;
  std::vector<Color> backgroundTints_;
  std::vector<Color> textColors_;
};

}  // namespace bs
