#pragma once

#include "platform/render/artkit/IconCanvas.h"

namespace bs {

// The pictures of the controls and instruments on screen: language flags, helm and gun
// buttons, the compass, the health bar and the plain panel and button backgrounds.
class ControlIcons {
 public:
  static void russianFlag(IconCanvas& canvas);
  static void unionFlag(IconCanvas& canvas);

  static void ahead(IconCanvas& canvas);
  static void stop(IconCanvas& canvas);
  static void turnLeft(IconCanvas& canvas);
  static void turnRight(IconCanvas& canvas);

  static void fireLeft(IconCanvas& canvas);
  static void fireRight(IconCanvas& canvas);
  // Guns laid low (1), normal (2) or long (3): the barrel rises and the arc of shot lengthens.
  static void elevation(IconCanvas& canvas, int preset);

  static void compassRose(IconCanvas& canvas);
  // Points up (north); the screen turns it.
  static void compassNeedle(IconCanvas& canvas);

  // The bar's frame and its white fill, five times as wide as tall, centred in the picture.
  static void healthBarFrame(IconCanvas& canvas);
  static void healthBarFill(IconCanvas& canvas);
  // Backgrounds that fill the picture, for stretching behind text.
  static void panel(IconCanvas& canvas);
  static void button(IconCanvas& canvas);
  static void collisionWarning(IconCanvas& canvas);
  // The pause panel's choices: sail on (a play mark) and leave the level (a door with an
  // arrow going out of it).
  static void resume(IconCanvas& canvas);
  static void leave(IconCanvas& canvas);
  // A glowing gold ring laid over the chosen round button (the manned broadside, the
  // elevation in force); its inner edge at 40 of the picture's 100 units.
  static void selectionRing(IconCanvas& canvas);
  // The enemy ships sunk: a hull going down by the stern, bow up out of the waves.
  static void sunkShip(IconCanvas& canvas);
  // The hour on the top bar: the sun by day, a crescent moon with stars by night.
  static void daySun(IconCanvas& canvas);
  static void nightMoon(IconCanvas& canvas);
};

}  // namespace bs
