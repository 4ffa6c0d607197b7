#include "localization/Languages.h"

namespace bs {

Lang& Languages::current() {
  static Lang table;
  return table;
}

}  // namespace bs
