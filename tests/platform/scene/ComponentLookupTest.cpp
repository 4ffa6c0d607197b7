#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "platform/scene/Engine.h"

namespace bs::test {
namespace {

class Hull : public Component {};
class Flagship : public Hull {};
class Mast : public Component {};
// An interface some components carry besides being components.
class Sinkable {
 public:
  virtual ~Sinkable() = default;
};
class Wreckable : public Component, public Sinkable {};
// Many more classes than the kept answers have room for, so that classes share slots.
template <int N>
class Filler : public Component {};

template <int... N>
void addFillers(SceneObject& object, std::integer_sequence<int, N...>) {
  (object.addComponent<Filler<N>>(), ...);
}

// Whether the lookups by class give what dynamic_cast gives, asked in a shuffled order
// many times over so that every kept answer is read back after others replaced it.
TEST(ComponentLookupTest, LookupsByClassAnswerAsDynamicCastForEveryKindOfClass) {
  Engine engine;
  engine.log().setEcho(false);
  SceneObject& object = engine.scene().createObject("ship");
  object.addComponent<Hull>();
  object.addComponent<Flagship>();
  object.addComponent<Mast>();
  object.addComponent<Wreckable>();
  addFillers(object, std::make_integer_sequence<int, 48>{});

  using Ask = std::function<bool(Component*)>;
  std::vector<std::pair<const char*, Ask>> asks = {
      {"Hull", [](Component* c) { return componentAs<Hull>(c) == dynamic_cast<Hull*>(c); }},
      {"Flagship", [](Component* c) { return componentAs<Flagship>(c) == dynamic_cast<Flagship*>(c); }},
      {"Mast", [](Component* c) { return componentAs<Mast>(c) == dynamic_cast<Mast*>(c); }},
      {"Wreckable", [](Component* c) { return componentAs<Wreckable>(c) == dynamic_cast<Wreckable*>(c); }},
      {"Sinkable", [](Component* c) { return componentAs<Sinkable>(c) == dynamic_cast<Sinkable*>(c); }},
      {"Filler<7>", [](Component* c) { return componentAs<Filler<7>>(c) == dynamic_cast<Filler<7>*>(c); }},
      {"const Hull",
       [](Component* c) {
         const Component* read = c;
         return componentAs<Hull>(read) == dynamic_cast<const Hull*>(read);
       }},
  };
  std::vector<Component*> components;
  for (const auto& component : object.components()) components.push_back(component.get());
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    std::shuffle(components.begin(), components.end(), random);
    for (Component* component : components) {
      for (const auto& [name, ask] : asks) {
        ASSERT_TRUE(ask(component)) << name << " of " << component->typeName() << " in round " << round;
      }
    }
  }
  EXPECT_EQ(object.getComponents<Hull>().size(), 2u) << "the hull and the flagship";
  EXPECT_EQ(object.getComponent<Sinkable>(), dynamic_cast<Sinkable*>(object.getComponent<Wreckable>()));
}

}  // namespace
}  // namespace bs::test
