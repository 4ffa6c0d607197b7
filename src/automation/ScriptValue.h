#pragma once

#include <optional>
#include <string>

namespace bs {

// A value read by a script query or written in a script line.
struct ScriptValue {
  std::string text;
  std::optional<double> number;  // when the text is a number

  static ScriptValue of(std::string text);
  // Equal as numbers (within float precision) when both are numbers, else as texts.
  bool equals(const ScriptValue& other) const;
};

}  // namespace bs
