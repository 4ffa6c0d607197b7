/*
 * Drives the particle simulation frame by frame and checks how many particles live, where they go
 * and how they are drawn. Each frame is an update for a visited emitter followed by finishFrame,
 * which closes the frame for the whole simulation; leaving out the update is itself a case, since
 * the emitter then counts as hidden. The emitter component supplies the settings, while place,
 * rotation and activity are passed in by the test. Results are read back as counts or as two lists
 * of sprites, covering and glowing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/ParticleSimulation.h"
#include "platform/scene/Engine.h"

namespace bs {
namespace {

using Kind = ParticleEmitter::Kind;

class ParticleSimulationTest : public ::testing::Test {
 protected:
  ParticleEmitter& emitter(Kind kind) {
    SceneObject& object = engine.scene().createObject("Emitter");
    auto& e = object.addComponent<ParticleEmitter>();
    e.kind = kind;
    return e;
  }
  // Runs n frames of the given length with the emitter active.
  void run(ParticleEmitter& e, int frames, float seconds = 1.0f / 60.0f, bool active = true) {
    for (int i = 0; i < frames; ++i) {
      // The update must come before finishFrame, because an emitter not updated by then is treated
      // as hidden and would burst again on its next visit.
      simulation.update(e, position, Quaternion::identity(), active, seconds);
      simulation.finishFrame(seconds);
    }
  }
  // Joins both lists, covering sprites first, for tests that do not care how a particle is
  // blended.
  std::vector<ParticleSimulation::Sprite> sprites() const {
    std::vector<ParticleSimulation::Sprite> covering, glowing;
    simulation.collect(covering, glowing);
    covering.insert(covering.end(), glowing.begin(), glowing.end());
    return covering;
  }

  Engine engine;
  // The fixed seed makes runs repeatable; another simulation seeded with 42 and given the same
  // steps must produce the same particles.
  ParticleSimulation simulation{42};
  // Away from the origin, so heights have to be taken relative to y 2.
  Vector3 position{10, 2, -5};
};

TEST_F(ParticleSimulationTest, RateSpawnsAboutThatManyPerSecondAndTheyDieAtTheirLifetime) {
  ParticleEmitter& smoke = emitter(Kind::Smoke);
  smoke.rate = 30;
  smoke.lifetime = 10;
  run(smoke, 60);  // one second
  EXPECT_NEAR(static_cast<double>(simulation.particleCount()), 30.0, 1.0);
  smoke.emitting = false;
  // The longest life is 10 x 1.2 = 12 seconds and this runs for 13, with emission off so that
  // nothing replaces the dead.
  run(smoke, 60 * 13);  // longer than the longest lifetime (lifetime x 1.2)
  EXPECT_EQ(simulation.particleCount(), 0u);
}

TEST_F(ParticleSimulationTest, BurstComesOnceEachTimeEmissionStarts) {
  ParticleEmitter& flash = emitter(Kind::MuzzleFlash);
  // With no steady rate only bursts add particles, and the whole test lasts about 0.3 seconds
  // against a lifetime of 5, so the counts simply add up: 25, 50, 75.
  flash.rate = 0;
  flash.burst = 25;
  flash.lifetime = 5;
  run(flash, 10);
  EXPECT_EQ(simulation.particleCount(), 25u);
  // Shown again after being hidden: another burst.
  run(flash, 3, 1.0f / 60.0f, false);
  run(flash, 3);
  EXPECT_EQ(simulation.particleCount(), 50u);
  // An emitter the frame did not visit counts as hidden too.
  simulation.finishFrame(1.0f / 60.0f);
  run(flash, 1);
  EXPECT_EQ(simulation.particleCount(), 75u);
}

TEST_F(ParticleSimulationTest, EachKindMovesItsOwnWay) {
  struct Case {
    Kind kind;
    bool rises;     // centre of the particles above the emitter after a while
    bool glowing;
  };
  const Case cases[] = {
      {Kind::Smoke, true, false},  {Kind::Fire, true, true},        {Kind::Splash, false, false},
      {Kind::MuzzleFlash, false, true}, {Kind::Fireworks, false, true}, {Kind::Spray, false, false},
  };
  for (const Case& c : cases) {
    // A fresh simulation for each kind keeps the particles of earlier cases out of the lists.
    ParticleSimulation local(3);
    Engine scratch;
    auto& e = scratch.scene().createObject("E").addComponent<ParticleEmitter>();
    e.kind = c.kind;
    e.rate = 0;
    e.burst = 200;
    e.lifetime = 4;
    e.speed = 4;
    e.spread = 20;
    for (int i = 0; i < 60; ++i) {  // one second
      local.update(e, position, Quaternion::identity(), true, 1.0f / 60.0f);
      local.finishFrame(1.0f / 60.0f);
    }
    std::vector<ParticleSimulation::Sprite> covering, glowing;
    local.collect(covering, glowing);
    const auto& drawn = c.glowing ? glowing : covering;
    // Stops the test on a wrong count, which also keeps the division below from meeting an empty
    // list.
    ASSERT_EQ(drawn.size(), 200u) << static_cast<int>(c.kind);
    EXPECT_TRUE((c.glowing ? covering : glowing).empty());
    float height = 0;
    for (const auto& s : drawn) height += s.position.y - position.y;
    height /= static_cast<float>(drawn.size());
    // The dividing line is a mean height of 1 unit above the emitter, so a kind that does not rise
    // may still be slightly above it.
    if (c.rises) {
      EXPECT_GT(height, 1.0f) << static_cast<int>(c.kind);
    } else {
      EXPECT_LT(height, 1.0f) << static_cast<int>(c.kind);
    }
  }
}

TEST_F(ParticleSimulationTest, SameSeedSameParticlesAndTheEmitterColourTintsThem) {
  ParticleEmitter& fire = emitter(Kind::Fire);
  fire.color = {1.0f, 0.0f, 0.0f, 1.0f};
  fire.rate = 50;
  run(fire, 30);
  ParticleSimulation again(42);
  for (int i = 0; i < 30; ++i) {
    again.update(fire, position, Quaternion::identity(), true, 1.0f / 60.0f);
    again.finishFrame(1.0f / 60.0f);
  }
  std::vector<ParticleSimulation::Sprite> a = sprites(), b, unused;
  // Only the glowing list is compared, as fire puts nothing in the covering one; a stray covering
  // sprite would make the sizes differ.
  again.collect(unused, b);
  ASSERT_EQ(a.size(), b.size());
  ASSERT_FALSE(a.empty());
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Exact equality is meant: the same seed, settings and steps repeat the same arithmetic.
    EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_EQ(a[i].color.g, 0.0f);  // green taken out by the tint
  }
}

TEST_F(ParticleSimulationTest, RemovedEmittersLeaveTheirParticlesToFade) {
  SceneObject& object = engine.scene().createObject("Gun");
  auto& e = object.addComponent<ParticleEmitter>();
  e.kind = Kind::Smoke;
  e.rate = 0;
  e.burst = 10;
  e.lifetime = 1;
  run(e, 1);
  engine.scene().remove(object);
  // From here on e refers to a destroyed component, so the loop below calls finishFrame alone and
  // never update.
  engine.frame(0.0f);  // the object is destroyed now
  EXPECT_EQ(simulation.particleCount(), 10u);
  // 90 frames are 1.5 seconds, beyond the longest life of 1 x 1.2 seconds.
  for (int i = 0; i < 90; ++i) simulation.finishFrame(1.0f / 60.0f);
  EXPECT_EQ(simulation.particleCount(), 0u);
  // The record kept for the emitter must go as well, or removed emitters would pile up.
  EXPECT_EQ(simulation.emitterCount(), 0u);
}

TEST_F(ParticleSimulationTest, OutOfRangeSettingsStayBounded) {
  ParticleEmitter& e = emitter(Kind::Fireworks);
  // Uncut, this rate over a 10 second frame would ask for 1e10 particles, more than a 32-bit
  // integer can count.
  e.rate = 1e9f;
  e.burst = 1000000;
  e.lifetime = -3;
  // NaN fails every ordered comparison, so a plain range check can let it through to the sprites.
  e.size = std::numeric_limits<float>::quiet_NaN();
  run(e, 5, 10.0f);  // absurd frame times are cut to the longest step
  EXPECT_LE(simulation.particleCount(), ParticleSimulation::kMaxPerEmitter);
  for (const auto& s : sprites()) EXPECT_TRUE(std::isfinite(s.size));
}

}  // namespace
}  // namespace bs
