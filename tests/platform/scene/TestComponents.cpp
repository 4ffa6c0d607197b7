/*
 * Keeps one list of hook calls for the whole process and gives an engine the component types,
 * fields, operations and tags that scene tests use.
 */
#include "platform/scene/TestComponents.h"

namespace bs::test {

std::vector<std::string>& calls() {
  // Lives until the process ends and is not cleared here, so calls from an earlier test stay in it
  // unless someone empties it through the returned reference.
  static std::vector<std::string> all;
  return all;
}

std::vector<std::string> callsOf(const std::string& name) {
  std::vector<std::string> out;
  for (const std::string& call : calls()) {
    // The colon is part of the match, so asking for Gun skips "Guns:start", while asking for Guns
    // turns it into "start".
    if (call.rfind(name + ":", 0) == 0) out.push_back(call.substr(name.size() + 1));
  }
  return out;
}

void registerTestComponents(Engine& engine) {
  engine.types().add<Recorder>("Recorder").field("label", &Recorder::label);
  engine.types()
      .add<Settings>("Settings")
      .field("flag", &Settings::flag)
      .field("count", &Settings::count)
      .field("speed", &Settings::speed, "units per second, 0 to 100")
      .field("text", &Settings::text)
      .field("offset", &Settings::offset)
      .field("tint", &Settings::tint)
      .field("target", &Settings::target)
      .field("recorder", &Settings::recorder)
      .field("spawnable", &Settings::spawnable)
      .field("targets", &Settings::targets)
      .field("words", &Settings::words)
      .field("onPress", &Settings::onPress)
      .operation("Press", &Settings::Press)
      .operation("SetValue", &Settings::SetValue)
      .operation("Describe", &Settings::Describe)
      .function("Halve", &Settings::Halve);
  for (const char* tag : {"Player", "Enemy", "Grund"}) engine.addTag(tag);
}

}  // namespace bs::test
