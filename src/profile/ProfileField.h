#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "profile/PlResObj.h"

namespace bs {

// One field of the player profile, known by name: the stored text, the script driver
// ("profile.FIELD", "profile set FIELD VALUE") and the debug inspector all go through
// this table, so they agree on names, order and types.
class ProfileField {
 public:
  enum class Type { Int, Float, Text, Vector };
  using Member = std::variant<int PlResObj::*, float PlResObj::*, std::string PlResObj::*, Vector3 PlResObj::*>;

#define BS_PROFILE_COUNT(type, name) +1
  static constexpr std::size_t kCount = 0 BS_PROFILE_FIELDS(BS_PROFILE_COUNT);
#undef BS_PROFILE_COUNT
  // Every field, in declaration order.
  static const std::array<ProfileField, kCount>& all();
  static const ProfileField* find(std::string_view name);

  constexpr ProfileField(const char* name, Member member) : name_(name), member_(member) {}

  const char* name() const { return name_; }
  const Member& member() const { return member_; }
  Type type() const { return static_cast<Type>(member_.index()); }
  // "an integer", "a number", "a text", "a vector"
  const char* typeDescription() const;

  // The value as text: integers in decimal, floats in their shortest form, the vector
  // as "(x, y, z)", the text as it is.
  std::string read(const PlResObj& record) const;
  // Sets the value from text (a vector as "x y z", with or without commas and brackets).
  // Returns an error naming the field and what was expected; the record is unchanged then.
  std::string write(PlResObj& record, std::string_view text) const;

 private:
  const char* name_;
  Member member_;
};

}  // namespace bs
