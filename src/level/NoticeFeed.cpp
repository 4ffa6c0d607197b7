/*
 * Keeps recent notices in a queue, newest first, and mirrors it onto a fixed row of slots. Posting
 * pushes to the front, each frame ages the notices and drops expired ones from the back, and both
 * end in layOut, which writes text, colour and visibility for every slot. onStart must record the
 * designed colours first, because the fade is computed from them.
 */
#include "level/NoticeFeed.h"

#include <algorithm>

#include "localization/GameTexts.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Show.h"
#include "platform/scene/Time.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace bs {

void NoticeFeed::onStart() {
  // A missing picture still gets an entry, so that index i means the same slot in all the lists.
  for (const Handle<Picture>& background : backgrounds)
    backgroundTints_.push_back(background ? background->tint : Color{});
  for (const Handle<Label>& text : texts) textColors_.push_back(text ? text->color : Color::white());
  layOut();
}

void NoticeFeed::post(std::string text) {
  // Copied before the move below empties text.
  latest_ = text;
  notices_.push_front({std::move(text), 0.0f});
  // When the slots are full the oldest notice is dropped early, even if its time is not up.
  if (notices_.size() > slots.size()) notices_.resize(slots.size());
  layOut();
}

void NoticeFeed::postText(std::string_view key) { post(GameTexts::current().get(key)); }

void NoticeFeed::postTextIn(Scene& scene, std::string_view key) {
  if (NoticeFeed* feed = scene.findComponent<NoticeFeed>()) feed->postText(key);
}

std::vector<std::string> NoticeFeed::shown() const {
  std::vector<std::string> result;
  for (const Notice& notice : notices_) result.push_back(notice.text);
  return result;
}

void NoticeFeed::onFrame() {
  if (notices_.empty()) return;
  float dt = time().deltaTime;
  // All notices age by the same step, so the oldest is at the back and expiry need only look
  // there.
  for (Notice& notice : notices_) notice.age += dt;
  while (!notices_.empty() && notices_.back().age >= noticeSeconds) notices_.pop_back();
  layOut();
}

void NoticeFeed::layOut() {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    bool used = i < notices_.size();
    show(slots[i], used);
    if (!used) continue;
    const Notice& notice = notices_[i];
    float left = noticeSeconds - notice.age;
    // With 3.5 seconds shown and 0.6 of fade, a notice aged 3.2 has 0.3 left and opacity 0.5. A
    // fade of zero skips the division and keeps it opaque to the end.
    float opacity = fadeSeconds > 0.0f ? std::clamp(left / fadeSeconds, 0.0f, 1.0f) : 1.0f;
    // The second check covers a notice posted before onStart, when no colours are recorded yet; a
    // later layOut fills in its text.
    if (i < texts.size() && i < textColors_.size()) {
      if (Label* text = texts[i].get()) {
        text->text = notice.text;
        // Starts again from the recorded colour each time; multiplying the current alpha would
        // compound the fade frame after frame.
        text->color = textColors_[i];
        text->color.a *= opacity;
      }
    }
    if (i < backgrounds.size() && i < backgroundTints_.size()) {
      if (Picture* background = backgrounds[i].get()) {
        background->tint = backgroundTints_[i];
        background->tint.a *= opacity;
      }
    }
  }
}

void NoticeFeed::registerType(TypeRegistry& registry) {
  using N = NoticeFeed;
  registry.add<N>("NoticeFeed")
      .field("slots", &N::slots, "the notice slots from the top, each shown while it carries a notice")
      .field("backgrounds", &N::backgrounds, "each slot's background, faded with its notice")
      .field("texts", &N::texts, "each slot's label")
      .field("noticeSeconds", &N::noticeSeconds, {"game time a notice stays", "s", between(0.5, 60)})
      .field("fadeSeconds", &N::fadeSeconds, {"the last part of it, over which the notice fades", "s", between(0, 10)})
      .state("latest", &N::latest_, {"the last notice posted"});
}

}  // namespace bs
