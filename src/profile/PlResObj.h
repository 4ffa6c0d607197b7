#pragma once

#include <string>

#include "platform/core/Vector3.h"

// Every field of the player profile, once: type and name, with its meaning beside it, in
// declaration order, which is also the order of the keys in the stored text. The record
// below declares its members from this list and ProfileField's table (the stored text, the
// script driver's profile.FIELD, the tests) is built from it, so a field is added or moved
// here and nowhere else. FIELD(type, name) is called once per field.
#define BS_PROFILE_FIELDS(FIELD)                                                                                \
  /* Crew values of the player's ship. */                                                                       \
  FIELD(float, plControlSpeed) /* sailing speed value; 10 for the first crew */                                 \
  FIELD(float, plControlRotate) /* turning value; 4.5 for the first crew */                                     \
  FIELD(float, plControlReload) /* broadside reload time, seconds; 20 for the first crew */                     \
  FIELD(int, plObjCurrentTeam) /* hired tavern crew, 0 to 5 */                                                  \
  /* Level progress. */                                                                                         \
  FIELD(int, plObjGameLavel) /* levels won, 0 to 7 */                                                           \
  FIELD(int, plObjGameLavelCur) /* level being played, 1 to 7 */                                                \
  FIELD(int, statusLavelParam) /* 1 while a begun, unwon level has buildings to restore */                      \
  FIELD(Vector3, plObjPosition) /* carried in the text, never used */                                           \
  /* Statistics; the pairs are a small counter and a block counter. */                                          \
  FIELD(int, plSumDay) /* days in the current block of 30 */                                                    \
  FIELD(int, plSumDay30) /* blocks of 30 days */                                                                \
  FIELD(int, plSumDayAll) /* all days completed */                                                              \
  FIELD(int, plSumEnemyDie) /* enemy ships sunk beyond the hundreds */                                          \
  FIELD(int, plSumEnemyDie100) /* hundreds of enemy ships sunk */                                               \
  FIELD(int, plSumShipUnit) /* escorts commissioned in the current block of 50 */                               \
  FIELD(int, plSumShipUnit50) /* blocks of escort commissions */                                                \
  FIELD(int, plWreckAmbush) /* wrecks picked up */                                                              \
  FIELD(int, plSumShipUnitRegim) /* escort order: 0 home, 1 follow, 2 patrol */                                 \
  FIELD(int, plFlagShipUnitDie) /* 1 while an escort is afloat */                                               \
  FIELD(int, plSumPlayerDie) /* times the player's ship sank */                                                 \
  /* Settings and the reward calendar. */                                                                       \
  FIELD(float, plVolMusic) /* music volume, decibels of the mixer parameter */                                  \
  FIELD(float, plVolSound) /* sound volume, decibels */                                                         \
  FIELD(std::string, plLastSession) /* UTC time of the last daily-reward claim, empty before the first */       \
  FIELD(int, plPremiaDay1) /* reward day 1: 1 when claimed in the current run */                                \
  FIELD(int, plPremiaDay2) /* reward day 2: 1 when claimed in the current run */                                \
  FIELD(int, plPremiaDay3) /* reward day 3: 1 when claimed in the current run */                                \
  FIELD(int, plPremiaDay4) /* reward day 4: 1 when claimed in the current run */                                \
  FIELD(int, plPremiaDay5) /* reward day 5: 1 when claimed in the current run */                                \
  FIELD(int, plPremiaDay6) /* reward day 6: 1 when claimed in the current run */                                \
  FIELD(int, plPremiaDay7) /* reward day 7: 1 when claimed in the current run */                                \
  /* The five resource stocks. */                                                                               \
  FIELD(int, plObjResFerm) /* farm produce */                                                                   \
  FIELD(int, plObjResSamwill) /* timber */                                                                      \
  FIELD(int, plObjResQuarry) /* stone */                                                                        \
  FIELD(int, plObjResMine) /* ore */                                                                            \
  FIELD(int, plObjResGold) /* gold */                                                                           \
  /* Counts of the nine wreck items. */                                                                         \
  FIELD(int, plObjResAmmoWreckage) /* ammunition */                                                             \
  FIELD(int, plObjResAnchorWreckage) /* anchors */                                                              \
  FIELD(int, plObjResBellWreckage) /* bells */                                                                  \
  FIELD(int, plObjResButylkaWreckage) /* bottles */                                                             \
  FIELD(int, plObjResLightWreckage) /* lanterns */                                                              \
  FIELD(int, plObjResParusWreckage) /* sails */                                                                 \
  FIELD(int, plObjResSvitokWreckage) /* scrolls */                                                              \
  FIELD(int, plObjResTeledcopeWreckage) /* telescopes */                                                        \
  FIELD(int, plObjResWheelWreckage) /* ships' wheels */                                                         \
  /* 1 when the building stands on the island of the level being played. */                                     \
  FIELD(int, plObjBildungFerm) /* farm */                                                                       \
  FIELD(int, plObjBildungSamwill) /* sawmill */                                                                 \
  FIELD(int, plObjBildungQuarry) /* quarry */                                                                   \
  FIELD(int, plObjBildungMine) /* mine */                                                                       \
  FIELD(int, plObjBildungMarket) /* market */                                                                   \
  FIELD(int, plObjBildungForge) /* forge */                                                                     \
  FIELD(int, plObjBildungTaverna) /* tavern */                                                                  \
  FIELD(int, plObjBildungFort) /* fort */                                                                       \
  FIELD(int, plObjBildungPort) /* port */                                                                       \
  FIELD(int, plObjBildungMayak) /* lighthouse */                                                                \
  /* The building flags of an unfinished level, saved when it is left. */                                       \
  FIELD(int, plObjBildungFermLavel) /* farm, saved */                                                           \
  FIELD(int, plObjBildungSamwillLavel) /* sawmill, saved */                                                     \
  FIELD(int, plObjBildungQuarryLavel) /* quarry, saved */                                                       \
  FIELD(int, plObjBildungMineLavel) /* mine, saved */                                                           \
  FIELD(int, plObjBildungMarketLavel) /* market, saved */                                                       \
  FIELD(int, plObjBildungForgeLavel) /* forge, saved */                                                         \
  FIELD(int, plObjBildungTavernaLavel) /* tavern, saved */                                                      \
  FIELD(int, plObjBildungFortLavel) /* fort, saved */                                                           \
  FIELD(int, plObjBildungPortLavel) /* port, saved */                                                           \
  FIELD(int, plObjBildungMayakLavel) /* lighthouse, saved */

namespace bs {

// The player profile: all progress of the player in one record, stored whole as JSON text
// under the preference key "ResourceOne". A new record has every number 0, the text empty
// and the vector zero.
struct PlResObj {
#define BS_PROFILE_MEMBER(type, name) type name{};
  BS_PROFILE_FIELDS(BS_PROFILE_MEMBER)
#undef BS_PROFILE_MEMBER

  bool operator==(const PlResObj&) const = default;
};

}  // namespace bs
