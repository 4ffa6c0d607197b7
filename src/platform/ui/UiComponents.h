/*
 * Declares the registration of the UI components and gives their enums the text names it needs.
 */
#pragma once

#include <array>

#include "platform/scene/FieldCodec.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace bs {

class TypeRegistry;

template <>
struct EnumNames<Label::Align> {
  // Same order as Label::Align; a new enumerator needs its name at the same place here.
  static constexpr std::array<const char*, 3> names = {"start", "center", "end"};
};

template <>
struct EnumNames<Picture::Fill> {
  // Same order as Picture::Fill, with one name for each enumerator.
  static constexpr std::array<const char*, 4> names = {"whole", "horizontal", "vertical", "radial"};
};

// Canvas, WidgetRect, Label, Picture, Button and Slider.
void registerUiComponents(TypeRegistry& registry);

}  // namespace bs
