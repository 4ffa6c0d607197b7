#pragma once

#include "profile/PlResObj.h"

namespace bs {

// One of the six crews the tavern hires out.
struct Crew {
  float move;    // the ship's speed value
  float rotate;  // the ship's turning value
  float reload;  // seconds a broadside takes to reload
  int costFerm;
  int costGold;
};

// The tavern's rules: the crew table, the crew being looked at and the crew shown as hired,
// and hiring one on a profile record. Exactly one crew is hired at any time.
class Tavern {
 public:
  static constexpr int kCrews = 6;
  static const Crew& crew(int index);
  static bool valid(int index) { return index >= 0 && index < kCrews; }
  // Whether the record's stocks cover the crew's price.
  static bool affordable(const PlResObj& record, int index);

  // -1 until a crew is looked at / shown as hired.
  int lookedAt() const { return lookedAt_; }
  int shownHired() const { return shownHired_; }
  void lookAt(int index) { lookedAt_ = index; }

  enum class Hire {
    NoneLookedAt,   // nothing happens
    ShownAsHired,   // the crew looked at is the one shown as hired
    AlreadyHired,   // the profile already names that crew
    Short,          // Ferm or Gold below its price
    Hired,
  };
  // The check made before the profile is loaded.
  Hire precheck() const;
  // On a freshly loaded record: pays and writes the crew's values.
  Hire hire(PlResObj& record) const;
  // Once the hire is stored: the crew looked at is the one shown as hired.
  void markHired() { shownHired_ = lookedAt_; }
  // At level start: the profile's crew values follow its hired crew. False (and nothing
  // changed) when the profile names no crew 0 to 5.
  bool restore(PlResObj& record);

 private:
  static void writeValues(PlResObj& record, int index);

  int lookedAt_ = -1;
  int shownHired_ = -1;
};

}  // namespace bs
