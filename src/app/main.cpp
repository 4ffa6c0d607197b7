/*
 * Turns the command line into one run of the program. A bad command line or a failed start ends
 * with status 2; help, version and the type listing print and end with 0; otherwise the
 * application's run gives the exit status.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/ComponentRegistration.h"
#include "app/SceneReference.h"
#include "app/Version.h"
#include "platform/scene/Engine.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  bs::CommandLine::Result parsed = bs::CommandLine::parse(arguments);
  if (!parsed.ok()) {
    std::fprintf(stderr, "broadside: %s\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(bs::CommandLine::usage().c_str(), stdout);
    return 0;
  }
  if (parsed.options.version) {
    std::printf("%s\n", bs::versionText());
    return 0;
  }
  if (parsed.options.listTypes) {
    // A bare engine is enough here, as only its type registry is read.
    bs::Engine engine;
    bs::registerAllComponents(engine);
    std::fputs(bs::sceneReferenceMarkdown(engine.types()).c_str(), stdout);
    return 0;
  }
  bs::Application application(parsed.options, argv[0]);
  if (auto failure = application.start()) {
    std::fprintf(stderr, "broadside: %s\n", failure->c_str());
    return 2;
  }
  return application.run();
}
