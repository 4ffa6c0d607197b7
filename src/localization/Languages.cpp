/*
 * Holds both tables as function-local statics, built on first use, so static references can bind
 * to them during start-up.
 */
#include "localization/Languages.h"

namespace bs {

Lang& Languages::current() {
  static Lang table;
  return table;
}

LangExtra& Languages::extra() {
  static LangExtra texts;
  return texts;
}

}  // namespace bs
