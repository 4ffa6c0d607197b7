#pragma once

#include <string>

#include "platform/core/Vector3.h"

namespace bs {

// The player profile: all progress of the player in one record, stored whole as JSON text
// under the preference key "ResourceOne". The declaration order is the order of the keys
// in the stored text. A new record has every number 0, the text empty and the vector zero.
struct PlResObj {
  // Crew values of the player's ship.
  float plControlSpeed = 0;   // sailing speed value; 10 for the first crew
  float plControlRotate = 0;  // turning value; 4.5 for the first crew
  float plControlReload = 0;  // broadside reload time, seconds; 20 for the first crew
  int plObjCurrentTeam = 0;   // hired tavern crew, 0 to 5

  // Level progress.
  int plObjGameLavel = 0;     // levels won, 0 to 7
  int plObjGameLavelCur = 0;  // level being played, 1 to 7
  int statusLavelParam = 0;   // 1 while a begun, unwon level has buildings to restore
  Vector3 plObjPosition;      // carried in the text, never used

  // Statistics; the pairs are a small counter and a block counter.
  int plSumDay = 0;            // days in the current block of 30
  int plSumDay30 = 0;          // blocks of 30 days
  int plSumDayAll = 0;         // all days completed
  int plSumEnemyDie = 0;       // enemy ships sunk beyond the hundreds
  int plSumEnemyDie100 = 0;    // hundreds of enemy ships sunk
  int plSumShipUnit = 0;       // escorts commissioned in the current block of 50
  int plSumShipUnit50 = 0;     // blocks of escort commissions
  int plWreckAmbush = 0;       // wrecks picked up
  int plSumShipUnitRegim = 0;  // escort order: 0 home, 1 follow, 2 patrol
  int plFlagShipUnitDie = 0;   // 1 while an escort is afloat
  int plSumPlayerDie = 0;      // times the player's ship sank

  float plVolMusic = 0;        // music volume, decibels of the mixer parameter
  float plVolSound = 0;        // sound volume, decibels
  std::string plLastSession;   // UTC time of the last daily-reward claim, empty before the first

  // Seven-day reward calendar: 1 when the day is claimed in the current run.
  int plPremiaDay1 = 0;
  int plPremiaDay2 = 0;
  int plPremiaDay3 = 0;
  int plPremiaDay4 = 0;
  int plPremiaDay5 = 0;
  int plPremiaDay6 = 0;
  int plPremiaDay7 = 0;

  // The five resource stocks.
  int plObjResFerm = 0;
  int plObjResSamwill = 0;
  int plObjResQuarry = 0;
  int plObjResMine = 0;
  int plObjResGold = 0;

  // Counts of the nine wreck items.
  int plObjResAmmoWreckage = 0;
  int plObjResAnchorWreckage = 0;
  int plObjResBellWreckage = 0;
  int plObjResButylkaWreckage = 0;
  int plObjResLightWreckage = 0;
  int plObjResParusWreckage = 0;
  int plObjResSvitokWreckage = 0;
  int plObjResTeledcopeWreckage = 0;
  int plObjResWheelWreckage = 0;

  // 1 when the building stands on the island of the level being played.
  int plObjBildungFerm = 0;
  int plObjBildungSamwill = 0;
  int plObjBildungQuarry = 0;
  int plObjBildungMine = 0;
  int plObjBildungMarket = 0;
  int plObjBildungForge = 0;
  int plObjBildungTaverna = 0;
  int plObjBildungFort = 0;
  int plObjBildungPort = 0;
  int plObjBildungMayak = 0;

  // The building flags of an unfinished level, saved when it is left.
  int plObjBildungFermLavel = 0;
  int plObjBildungSamwillLavel = 0;
  int plObjBildungQuarryLavel = 0;
  int plObjBildungMineLavel = 0;
  int plObjBildungMarketLavel = 0;
  int plObjBildungForgeLavel = 0;
  int plObjBildungTavernaLavel = 0;
  int plObjBildungFortLavel = 0;
  int plObjBildungPortLavel = 0;
  int plObjBildungMayakLavel = 0;

  bool operator==(const PlResObj&) const = default;
};

}  // namespace bs
