#pragma once

#include <string>
#include <string_view>
#include <vector>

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
    PlResObj record;    // every field that could be read; a new record when none could
    std::string error;  // why the text as a whole cannot be used (not a JSON object), or empty
    // One entry per field whose value cannot be read (wrong type, out of its range), naming
    // the key; those fields keep their new-record values.
    std::vector<std::string> fieldErrors;
    bool ok() const { return error.empty() && fieldErrors.empty(); }
    // The whole-text error, or the field errors joined with "; ".
    std::string problems() const;
  };
  // Values are taken by key: a missing key keeps the new-record value, an unknown key is
  // ignored, and a value of the wrong type or out of range costs only its own field. Text
  // that is not one JSON object (with nothing after it) gives an error and a new record.
  static Parsed parse(std::string_view text);

  // The float as written in the text.
  static std::string floatText(float value);
};

}  // namespace bs
