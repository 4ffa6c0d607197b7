/*
 * Shows up to three hints one at a time in a single panel. ask admits each hint once per component
 * and queues it unless the preference store already has its key. onStart asks for the helm hint;
 * onFrame asks for the other two when their conditions first hold, times the hint on screen, then
 * takes the next from the queue and records it as shown.
 */
#include "level/FirstPlayHints.h"

#include "localization/GameTexts.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Services.h"
#include "platform/scene/Show.h"
#include "platform/scene/Time.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "shared/Tags.h"

namespace bs {

namespace {
// Indexed by the Hint value, so the order must match the enum. The names build both the preference
// keys and the text keys; changing one would make a hint already seen appear again.
constexpr const char* kNames[] = {"Helm", "Island", "Guns"};
int indexOf(FirstPlayHints::Hint hint) { return static_cast<int>(hint); }
}  // namespace

std::string FirstPlayHints::preferenceKey(Hint hint) { return std::string("Hint") + kNames[indexOf(hint)]; }

// Without a preference store no hint counts as shown, and each can appear again in the next level.
bool FirstPlayHints::wasShown(Hint hint) const {
  const PreferenceStore* store = services().preferences;
  return store && store->hasKey(preferenceKey(hint));
}

void FirstPlayHints::ask(Hint hint) {
  if (asked_[indexOf(hint)]) return;
  // Set even for a hint shown in an earlier session, so onFrame stops testing its condition and
  // the store is asked only once.
  asked_[indexOf(hint)] = true;
  if (!wasShown(hint)) waiting_.push_back(hint);
}

void FirstPlayHints::onStart() {
  show(panel, false);
  ask(Hint::Helm);
}

bool FirstPlayHints::enemyIsNear() const {
  const SceneObject* player = scene().findWithTag(Tags::kPlayer);
  if (!player) return false;
  Vector3 at = player->transform().position();
  const SceneObject* enemy = scene().nearestWithTag(Tags::kEnemy, at);
  return enemy && Vector3::distance(enemy->transform().position(), at) <= enemyNear;
}

std::string FirstPlayHints::textOf(Hint hint) const {
  const GameTexts& texts = GameTexts::current();
  std::string text = texts.get(std::string("hint.") + kNames[indexOf(hint)]);
  const Input* input = services().input;
  // Keys may be bound otherwise than the defaults: the hint names what feeds the action now.
  for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    // For "{Fire}" bound to "Space", action is "Fire" and key becomes "Space", then the text
    // "key.Space" if there is one. An unbound action shows its own name.
    std::size_t close = text.find('}', open);
    // An opening brace without a closing one leaves the rest of the text as it stands.
    if (close == std::string::npos) break;
    std::string action = text.substr(open + 1, close - open - 1);
    const Input::Binding* binding = input ? input->binding(action) : nullptr;
    std::string key = binding && !binding->keys.empty() ? binding->keys.front() : action;
    if (texts.has("key." + key)) key = texts.get("key." + key);
    text.replace(open, close - open + 1, key);
  }
  return text;
}

void FirstPlayHints::onFrame() {
  if (!asked_[indexOf(Hint::Island)] && islandButton && islandButton->activeInHierarchy()) ask(Hint::Island);
  // The flag is tested first, so the scene is searched for ships only until the guns hint has been
  // asked for.
  if (!asked_[indexOf(Hint::Guns)] && enemyIsNear()) ask(Hint::Guns);
  // A hint that is still up returns early and keeps later ones waiting; once its time is over,
  // control falls through and the next one goes up in the same frame.
  if (showing_) {
    shownFor_ += time().deltaTime;
    if (shownFor_ < hintSeconds) return;
    showing_ = false;
    show(panel, false);
  }
  if (waiting_.empty()) return;
  Hint next = waiting_.front();
  waiting_.pop_front();
  if (Label* text = label.get()) text->text = textOf(next);
  show(panel, true);
  showing_ = true;
  shownFor_ = 0.0f;
  // Once on screen it counts as shown, whatever becomes of the level.
  if (PreferenceStore* store = services().preferences) store->setText(preferenceKey(next), "shown");
}

void FirstPlayHints::registerType(TypeRegistry& registry) {
  using F = FirstPlayHints;
  registry.add<F>("FirstPlayHints")
      .field("panel", &F::panel, "the hint's box, shown while a hint is up")
      .field("label", &F::label, "the hint's text")
      .field("islandButton", &F::islandButton, "the island-menu button: its first showing brings the island hint")
      .field("enemyNear", &F::enemyNear,
             {"an enemy ship this close to the player's brings the guns hint", "units", between(5, 500)})
      .field("hintSeconds", &F::hintSeconds, {"game time a hint stays up", "s", between(2, 60)});
}

}  // namespace bs
