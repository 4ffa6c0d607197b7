#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/core/JsonText.h"
#include "platform/core/Vector3.h"
#include "platform/scene/FieldCodec.h"

namespace bs {

// An operation called with an argument of the wrong kind, or with too many or too few.
class OperationArgumentError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The kinds of argument a registered operation may take: numbers, true/false, texts and
// vectors, each given to it as JSON by a script.
template <typename A>
concept OperationArgument = std::is_arithmetic_v<A> || std::is_same_v<A, std::string> || std::is_same_v<A, Vector3>;

template <OperationArgument A>
std::string operationArgumentName() {
  if constexpr (std::is_same_v<A, bool>) return "true or false";
  else if constexpr (std::is_integral_v<A>) return "a whole number";
  else if constexpr (std::is_arithmetic_v<A>) return "a number";
  else if constexpr (std::is_same_v<A, std::string>) return "a text";
  else return "[x, y, z]";
}

template <OperationArgument A>
A readOperationArgument(const Json& value) {
  auto wrong = [&]() -> A {
    throw OperationArgumentError("expected " + operationArgumentName<A>() + ", got " + value.dump());
  };
  if constexpr (std::is_same_v<A, bool>) {
    return value.is_boolean() ? value.get<bool>() : wrong();
  } else if constexpr (std::is_integral_v<A>) {
    if (!value.is_number()) return wrong();
    double number = value.get<double>();
    if (std::floor(number) != number || number < static_cast<double>(std::numeric_limits<A>::lowest()) ||
        number > static_cast<double>(std::numeric_limits<A>::max())) {
      return wrong();
    }
    return value.is_number_float() ? static_cast<A>(number) : value.get<A>();
  } else if constexpr (std::is_arithmetic_v<A>) {
    if (!value.is_number()) return wrong();
    double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<A>::max())) {
      return wrong();
    }
    return static_cast<A>(number);
  } else if constexpr (std::is_same_v<A, std::string>) {
    return value.is_string() ? value.get<std::string>() : wrong();
  } else {
    if (!value.is_array() || value.size() != 3) return wrong();
    Vector3 v;
    float* axes[] = {&v.x, &v.y, &v.z};
    for (std::size_t i = 0; i < 3; ++i) {
      if (!value[i].is_number()) return wrong();
      *axes[i] = readOperationArgument<float>(value[i]);
    }
    return v;
  }
}

// What an operation may give back to a script: the argument kinds, or nothing at all
// (an empty optional) when there is no value to give.
template <typename R>
struct OperationResultOf : std::bool_constant<OperationArgument<R>> {};
template <typename R>
struct OperationResultOf<std::optional<R>> : std::bool_constant<OperationArgument<R>> {};
template <typename R>
concept OperationResult = OperationResultOf<R>::value;

template <OperationResult R>
Json writeOperationResult(const R& result) {
  if constexpr (requires { result.has_value(); }) {
    if (!result) return nullptr;
    return writeOperationResult(*result);
  } else if constexpr (std::is_same_v<R, bool> || std::is_same_v<R, std::string>) {
    return result;
  } else if constexpr (std::is_same_v<R, float>) {
    return writeFloat(result);
  } else if constexpr (std::is_integral_v<R>) {
    return static_cast<long long>(result);
  } else if constexpr (std::is_arithmetic_v<R>) {
    return static_cast<double>(result);
  } else {
    return FieldCodec<Vector3>::write(result);
  }
}

}  // namespace bs
