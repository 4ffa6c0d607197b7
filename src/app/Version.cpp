/*
 * Joins the name with BROADSIDE_VERSION, a string literal macro, at compile time.
 */
#include "app/Version.h"

namespace bs {

const char* versionText() { return "Broadside " BROADSIDE_VERSION; }

}  // namespace bs
