#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/OperationBinding.h"

namespace bs {

// A horizontal slider between min and max. A new value calls the bound operation with it.
class Slider : public Component {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  float value = 0.0f;
  bool wholeNumbers = false;
  bool interactable = true;
  OperationBinding onValueChanged;
  Color fillColor{0.95f, 0.75f, 0.3f, 1.0f};
  Color backgroundColor{0.1f, 0.15f, 0.2f, 0.85f};

  // Clamps (and rounds for whole numbers); calls the binding when the value changed.
  void setValue(float newValue) { change(newValue, true); }
  // Same, without calling the binding.
  void setValueSilently(float newValue) { change(newValue, false); }
  // The value at a fraction 0..1 of the track.
  void setFraction(float fraction);
  float fraction() const;

  bool dragging = false;

 private:
  void change(float newValue, bool notify);
};

}  // namespace bs
