/*
 * Fills the table of GL function pointers through the given loader and returns the names it could
 * not find, separated by commas.
 */
#include "platform/render/GlFunctions.h"

namespace bs {

std::string GlFunctions::load(Loader loader) {
  std::string missing;
  auto take = [&](auto& slot, const char* symbol) {
    // A null loader leaves every slot null and reports every symbol.
    void* address = loader ? loader(symbol) : nullptr;
    slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(address);
    if (!address) missing += (missing.empty() ? "" : ", ") + std::string(symbol);
  };
#define BS_GL_LOAD(type, member, symbol) take(member, symbol);
  BS_GL_FUNCTIONS(BS_GL_LOAD)
#undef BS_GL_LOAD
  return missing;
}

}  // namespace bs
