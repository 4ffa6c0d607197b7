/*
 * Decides which buildings stand by rewriting the flags in the caller's record, reached through the
 * member pointers of BuildingList. ruleFor picks the rule and apply carries it out, while
 * keepSnapshot writes the flags that a later Restore reads back. The record is changed in place
 * and not stored here.
 */
#include "island/LevelProgress.h"

#include "island/BuildingList.h"

namespace bs {

// With 2 levels won, level 3 gives Restore when its status is 1 and Bare for any other status;
// level 2 gives FullyBuilt whatever the status.
LevelProgress::Rule LevelProgress::ruleFor(const PlResObj& record) {
  if (record.plObjGameLavelCur > record.plObjGameLavel) {
    return record.statusLavelParam == 1 ? Rule::Restore : Rule::Bare;
  }
  return Rule::FullyBuilt;
}

LevelProgress::Rule LevelProgress::apply(PlResObj& record) {
  Rule rule = ruleFor(record);
  for (int index = 0; index < BuildingList::kCount; ++index) {
    const Building& building = BuildingList::at(index);
    switch (rule) {
      case Rule::Restore: record.*building.flag = record.*building.snapshot; break;
      case Rule::Bare:
        record.*building.flag = 0;
        record.*building.snapshot = 0;
        break;
      // The snapshot flags stay as they were under this rule.
      case Rule::FullyBuilt: record.*building.flag = 1; break;
    }
  }
  return rule;
}

bool LevelProgress::inProgress(const PlResObj& record) {
  return record.plObjGameLavelCur > record.plObjGameLavel && record.statusLavelParam == 1;
}

bool LevelProgress::keepSnapshot(PlResObj& record) {
  if (!inProgress(record)) return false;
  for (int index = 0; index < BuildingList::kCount; ++index) {
    const Building& building = BuildingList::at(index);
    record.*building.snapshot = record.*building.flag;
  }
  return true;
}

bool LevelProgress::adoptLevel(PlResObj& record, int level) {
  if (record.plObjGameLavelCur >= 1 && record.plObjGameLavelCur <= kLevels) return false;
  record.plObjGameLavelCur = level;
  return true;
}

}  // namespace bs
