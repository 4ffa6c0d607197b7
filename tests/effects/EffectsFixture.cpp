#include "effects/EffectsFixture.h"

#include <cmath>

#include "platform/audio/SilentBackend.h"

namespace bs::test {

EffectsFixture::EffectsFixture() : audio(engine.log(), std::make_unique<SilentBackend>()) {
  engine.services().audio = &audio;
}

EffectsFixture::~EffectsFixture() {
  // The scene's sources stop their sounds as they go, so it goes before the service.
  engine.unloadScene();
  engine.services().audio = nullptr;
}

void EffectsFixture::addClip(const std::string& name, double seconds) {
  const int rate = 8000;
  audio.addClip(
      AudioClip(name, rate, 1, std::vector<float>(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0f)));
}

void EffectsFixture::step(int count) {
  for (int i = 0; i < count; ++i) {
    engine.frame(kFrame);
    audio.update(kFrame);
    input.endFrame();
  }
}

}  // namespace bs::test
