#pragma once

namespace bs {

// "Broadside 0.1.0"
const char* versionText();

}  // namespace bs
