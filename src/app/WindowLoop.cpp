#include "app/WindowLoop.h"

#include <cstdio>

namespace bs {

int runWindow(Application&) {
  std::fprintf(stderr, "broadside: this build has no window yet; run with --headless\n");
  return 2;
}

}  // namespace bs
