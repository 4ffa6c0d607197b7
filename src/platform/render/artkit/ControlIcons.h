#pragma once

#include "platform/render/artkit/Canvas.h"

namespace bs {

// The pictures of the controls and instruments on screen: language flags, helm and gun
// buttons, the compass, the health bar and the plain panel and button backgrounds.
class ControlIcons {
 public:
  static void russianFlag(Canvas& canvas);
  static void unionFlag(Canvas& canvas);

  static void ahead(Canvas& canvas);
  static void stop(Canvas& canvas);
  static void turnLeft(Canvas& canvas);
  static void turnRight(Canvas& canvas);

  static void fireLeft(Canvas& canvas);
  static void fireRight(Canvas& canvas);
  // Guns laid low (1), normal (2) or long (3): the barrel rises and the arc of shot lengthens.
  static void elevation(Canvas& canvas, int preset);

  static void compassRose(Canvas& canvas);
  // Points up (north); the screen turns it.
  static void compassNeedle(Canvas& canvas);

  // The bar's frame and its white fill, five times as wide as tall, centred in the picture.
  static void healthBarFrame(Canvas& canvas);
  static void healthBarFill(Canvas& canvas);
  // Backgrounds that fill the picture, for stretching behind text.
  static void panel(Canvas& canvas);
  static void button(Canvas& canvas);
  static void collisionWarning(Canvas& canvas);
};

}  // namespace bs
