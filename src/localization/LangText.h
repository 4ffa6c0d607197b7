#pragma once

#include <string>
#include <string_view>

#include "localization/Lang.h"

namespace bs {

// Reads a language file: one JSON object of named lists of texts.
class LangText {
 public:
  struct Parsed {
    Lang table;         // always complete: every list at least at its read length
    bool usable = false;  // false when the text was not a JSON object at all
    std::string error;  // empty when every list read cleanly, else the problems, naming the file
  };
  // A missing list keeps the new-table list; unknown keys are ignored; entries are taken by
  // position and a short list is padded with empty texts. A list that is not an array, or
  // an entry that is not a string, stays empty and is reported.
  static Parsed parse(std::string_view text, std::string_view fileName);
};

}  // namespace bs
