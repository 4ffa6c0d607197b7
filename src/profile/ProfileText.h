#pragma once

#include <string>
#include <string_view>

#include "profile/PlResObj.h"

namespace bs {

class Log;

// The stored text form of the profile: one compact JSON object with the 63 keys in
// declaration order, integers as JSON integers, floats in the shortest form that reads
// back to the same 32-bit value, the vector as {"x":..,"y":..,"z":..}.
class ProfileText {
 public:
  // A float that is not finite cannot be written as JSON: it is written as 0 and, when a
  // log is given, an error names the field.
  static std::string write(const PlResObj& record, Log* log = nullptr);

  struct Parsed {
    PlResObj record;    // a new record when the text cannot be used
    std::string error;  // empty when it could, else what was wrong, naming the key
    bool ok() const { return error.empty(); }
  };
  // Values are taken by key: a missing key keeps the new-record value, an unknown key is
  // ignored. Text that is not a JSON object, or a value of the wrong type or out of range,
  // gives an error and a new record.
  static Parsed parse(std::string_view text);

  // The float as written in the text.
  static std::string floatText(float value);
};

}  // namespace bs
