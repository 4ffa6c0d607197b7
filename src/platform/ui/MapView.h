#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace bs {

// A map in a widget's rectangle: a round or square backdrop and the marks its owner lays on
// it each frame. Knows nothing of the world; what it shows is the owner's business.
class MapView : public Component {
 public:
  // One thing drawn on the map: where it lies as a fraction of the map's rectangle (0,0 top
  // left, 1,1 bottom right), its size as a fraction of the rectangle's width (shapes with a
  // size on the ground) or in reference pixels (markers), and its colour.
  struct Mark {
    enum class Shape {
      Ellipse,  // land and shoals, `radii` across and along, turned by `turnDegrees`
      Ring,     // a circle's outline of radius `radii.x`
      Dot,      // a marker `radii.x` reference pixels across
      Arrow,    // a marker pointing `turnDegrees` clockwise from up
      Outline,  // land by its shore: `points` round `at`, each seen from `at` (star-shaped)
    };
    Shape shape = Shape::Dot;
    Vector2 at;
    Vector2 radii{0.01f, 0.01f};
    float turnDegrees = 0.0f;
    Color color = Color::white();
    std::vector<Vector2> points;  // an outline's shore, as fractions of the rectangle
  };

  Color background{0.04f, 0.09f, 0.15f, 0.78f};
  Color rim{0.85f, 0.75f, 0.45f, 0.9f};
  bool round = true;
  std::vector<Mark> marks;
};

}  // namespace bs
