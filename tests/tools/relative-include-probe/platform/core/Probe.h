// Not built (a header nothing includes): tests/tools/relative-includes must refuse this file (ctest tools.relative-include-probe).
#include "../../island/ShipCare.h"
