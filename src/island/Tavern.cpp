/*
 * Holds the crew table and applies a hire to a profile record in memory. lookAt picks the
 * candidate, precheck screens it without a record, and hire tests and changes the record. hire
 * leaves shownHired_ alone, so the caller saves the record and then calls markHired.
 */
#include "island/Tavern.h"

#include <array>

namespace bs {

namespace {
const std::array<Crew, Tavern::kCrews> kCrewTable = {{
    // move rotate reload Ferm Gold
    {10.0f, 4.5f, 20.0f, 30, 35},
    {10.0f, 4.8f, 19.0f, 40, 45},
    {11.0f, 5.0f, 18.0f, 50, 55},
    {11.0f, 5.3f, 17.0f, 60, 65},
    {12.0f, 5.6f, 16.0f, 70, 75},
    {13.0f, 5.9f, 15.0f, 80, 85},
}};
}  // namespace

// A negative index turns into a huge size_t, so at() throws std::out_of_range for -1 just as for
// 6.
const Crew& Tavern::crew(int index) { return kCrewTable.at(static_cast<std::size_t>(index)); }

void Tavern::writeValues(PlResObj& record, int index) {
  const Crew& hired = crew(index);
  record.plControlSpeed = hired.move;
  record.plControlRotate = hired.rotate;
  record.plControlReload = hired.reload;
}

Tavern::Hire Tavern::precheck() const {
  if (!valid(lookedAt_)) return Hire::NoneLookedAt;
  if (lookedAt_ == shownHired_) return Hire::ShownAsHired;
  return Hire::Hired;
}

bool Tavern::affordable(const PlResObj& record, int index) {
  if (!valid(index)) return false;
  const Crew& wanted = crew(index);
  return record.plObjResFerm >= wanted.costFerm && record.plObjResGold >= wanted.costGold;
}

// Every refusal comes before the first write, so a refused record is unchanged. Crew 2 costs 50
// Ferm and 55 Gold: stocks of 60 and 54 give Short, 60 and 55 leave 10 and 0.
Tavern::Hire Tavern::hire(PlResObj& record) const {
  Hire before = precheck();
  if (before != Hire::Hired) return before;
  if (record.plObjCurrentTeam == lookedAt_) return Hire::AlreadyHired;
  const Crew& wanted = crew(lookedAt_);
  if (!affordable(record, lookedAt_)) return Hire::Short;
  record.plObjResFerm -= wanted.costFerm;
  record.plObjResGold -= wanted.costGold;
  record.plObjCurrentTeam = lookedAt_;
  writeValues(record, lookedAt_);
  return Hire::Hired;
}

bool Tavern::restore(PlResObj& record) {
  if (!valid(record.plObjCurrentTeam)) return false;
  shownHired_ = record.plObjCurrentTeam;
  writeValues(record, record.plObjCurrentTeam);
  return true;
}

}  // namespace bs
