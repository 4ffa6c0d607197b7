#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/FieldContext.h"

namespace bs {

// The numbers a field accepts, inclusive unless the bound is open. Lists of numbers are
// checked entry by entry.
struct FieldRange {
  std::optional<double> min;
  std::optional<double> max;
  bool minOpen = false;
  bool maxOpen = false;

  bool contains(double value) const;
  // A float field is compared with the bounds as floats, so a bound such as 0.01 accepts
  // the float nearest to 0.01.
  bool contains(float value) const;
  // "0 to 1", "above 0", "at least 1", "below 360"
  std::string describe() const;
};

inline FieldRange between(double min, double max) { return {min, max, false, false}; }
inline FieldRange atLeast(double min) { return {min, std::nullopt, false, false}; }
inline FieldRange above(double min) { return {min, std::nullopt, true, false}; }
inline FieldRange atMost(double max) { return {std::nullopt, max, false, false}; }
inline FieldRange below(double max) { return {std::nullopt, max, false, true}; }

// What a registered field is, written once where it is registered: a line on what it is
// for, the unit of its numbers and the values it accepts. Scene loading and scripts
// enforce the range; the inspector and the scene reference show all three.
struct FieldDoc {
  std::string meaning;
  std::string unit;  // one of knownUnits(), or empty for a value without a unit
  std::optional<FieldRange> range;
  // Working state shown to testers and the inspector, never set from a scene or script.
  bool readOnly = false;
  // A value every scene or template entry of the component must give (no sound default).
  bool required = false;

  FieldDoc() = default;
  FieldDoc(const char* what) : meaning(what) {}
  FieldDoc(std::string what) : meaning(std::move(what)) {}
  FieldDoc(std::string what, std::string unitName) : meaning(std::move(what)), unit(std::move(unitName)) {}
  FieldDoc(std::string what, std::string unitName, FieldRange accepted)
      : meaning(std::move(what)), unit(std::move(unitName)), range(accepted) {}

  // "seconds of game time per day (s, above 0)"
  std::string summary() const;
};

// The units a field may be declared in. Values are stored in the unit they are declared in
// and never converted, so the rules' own units (hours for the reward clock, radians for a
// turn) are on the list. "px" is a reference pixel; "x" a factor.
const std::vector<std::string>& knownUnits();
bool isKnownUnit(const std::string& unit);

// "-600 is out of range: expected above 0 s"; thrown as a FieldError.
[[noreturn]] void throwOutOfRange(const std::string& value, const FieldRange& range, const std::string& unit);
std::string formatFieldNumber(float value);
std::string formatFieldNumber(double value);

// Which field types a range applies to: numbers and lists of numbers.
// (clang-format 14 runs requires-clauses into the declaration that follows.)
// clang-format off
template <typename F>
struct RangeCheck {
  static constexpr bool applies = false;
  static void check(const F&, const FieldRange&, const std::string&) {}
};

template <typename F>
  requires std::is_arithmetic_v<F> && (!std::is_same_v<F, bool>)
struct RangeCheck<F> {
  static constexpr bool applies = true;
  static void check(const F& value, const FieldRange& range, const std::string& unit) {
    if constexpr (std::is_same_v<F, float>) {
      if (!range.contains(value)) throwOutOfRange(formatFieldNumber(value), range, unit);
    } else {
      if (!range.contains(static_cast<double>(value))) {
        throwOutOfRange(formatFieldNumber(static_cast<double>(value)), range, unit);
      }
    }
  }
};

// Enums kept as numbers in scene files take a range on those numbers.
template <typename F>
  requires std::is_enum_v<F>
struct RangeCheck<F> {
  static constexpr bool applies = true;
  static void check(const F& value, const FieldRange& range, const std::string& unit) {
    auto number = static_cast<long long>(value);
    if (!range.contains(static_cast<double>(number))) throwOutOfRange(std::to_string(number), range, unit);
  }
};

template <typename F>
  requires RangeCheck<F>::applies
struct RangeCheck<std::vector<F>> {
  static constexpr bool applies = true;
  static void check(const std::vector<F>& values, const FieldRange& range, const std::string& unit) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      try {
        RangeCheck<F>::check(values[i], range, unit);
      } catch (const FieldError& failure) {
        throw FieldError("entry " + std::to_string(i) + ": " + failure.what());
      }
    }
  }
};
// clang-format on

}  // namespace bs
