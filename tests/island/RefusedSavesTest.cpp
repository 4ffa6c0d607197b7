/*
 * Runs seventeen operations of the game against a disk that refuses writes, and checks that the
 * screen, the record in memory and the database file agree afterwards. The fixture swaps its
 * preference store for one opened over a failing file system. Each row of a table supplies a
 * starting profile, a preparation, the act itself and the effect expected of it. The single
 * parameterized test stores the profile, loads the scene, prepares while the disk still works,
 * arms the failure, acts, and then either waits for the retries or ends the game. The file is read
 * directly through SQLite, so a change that is merely waiting in memory cannot pass for a stored
 * one.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "enemy/StateNPCAtackPlayer.h"
#include "escort/EscortFixture.h"
#include "frontend/RewardCalendar.h"
#include "island/BuildingList.h"
#include "island/InterfaceOstrov.h"
#include "island/Port.h"
#include "level/GameManager.h"
#include "platform/core/Clock.h"
#include "platform/services/AdvertService.h"
#include "platform/services/HouseAdverts.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Slider.h"
#include "player/MovePlayerController.h"
#include "profile/Profile.h"
#include "profile/ProfileText.h"
#include "support/FailingVfs.h"

namespace bs::test {
namespace {

constexpr const char* kNow = "2026-03-01T10:00:00Z";

// The whole game on a disk that fails when asked: the store is opened anew over the failing
// file system, so every save of the profile goes through it.
class RefusedSavesTest : public EscortFixture {
 protected:
  // The profile and the services let go of the base fixture's store before it is destroyed, so
  // neither is left with a dangling pointer. The failing disk must exist before reopenStore,
  // because the new store has to be opened over it. The clock is set to a fixed moment so that the
  // rewards, which depend on the time since the last session, come out the same on each run.
  RefusedSavesTest() {
    Profile::connect(nullptr, &engine.log());
    engine.services().preferences = nullptr;
    preferences.reset();
    disk_.emplace();
    reopenStore();
    engine.clock().set(*Clock::parse(kNow));
  }
  // The order matters: the scene goes first, while its objects still have a store to save to, then
  // the pointers to the store, then the store, and last the disk the store writes through.
  ~RefusedSavesTest() override {
    engine.unloadScene();
    Profile::connect(nullptr, nullptr);
    engine.services().preferences = nullptr;
    preferences.reset();
    disk_.reset();
  }
  // A failed open ends this helper at the assertion, before the services or the profile are given
  // the new pointer.
  void reopenStore() {
    preferences = PreferenceStore::open(data.path(), engine.log()).store;
    ASSERT_NE(preferences, nullptr);
    engine.services().preferences = preferences.get();
    Profile::connect(preferences.get(), &engine.log());
  }
  // The profile as the database file holds it, read past the store and its waiting sets.
  std::optional<PlResObj> onDisk() {
    // Gives nothing when the file cannot be opened or holds no row for the key. Naming the "unix"
    // file system keeps this read off the failing one, so it works even while the disk refuses the
    // store.
    sqlite3* database = nullptr;
    std::string file = (data.path() / PreferenceStore::kFileName).string();
    std::optional<PlResObj> found;
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, "unix") == SQLITE_OK) {
      sqlite3_stmt* select = nullptr;
      sqlite3_prepare_v2(database, "SELECT value FROM prefs WHERE key = 'ResourceOne'", -1, &select, nullptr);
      if (select && sqlite3_step(select) == SQLITE_ROW) {
        found = ProfileText::parse(reinterpret_cast<const char*>(sqlite3_column_text(select, 0))).record;
      }
      // Finalizing a null statement does nothing, so a failed prepare needs no branch of its own.
      sqlite3_finalize(select);
    }
    // SQLite usually hands out a connection even when opening fails, so the close stands outside
    // the check for success.
    sqlite3_close(database);
    return found;
  }
  // Frames until the store holds nothing back, for at most that many seconds.
  void untilSaved(double seconds) {
    // Sixty frames count as one second: untilSaved(2.0) runs at most 120 frames, and none at all
    // if nothing is waiting. Reaching the limit is no failure here, so callers check
    // hasUnsavedChanges themselves.
    for (int frame = 0; frame < seconds * 60 && preferences->hasUnsavedChanges(); ++frame) frames(1);
  }
  std::string label(const std::string& path) { return component<Label>(path).text; }
  MovePlayerController& helm() { return component<MovePlayerController>("/Player"); }
  // The top bar shows the stocks of the record.
  void expectStocksShown(const PlResObj& record) {
    EXPECT_EQ(label("/Screen/TopBar/FermCount"), std::to_string(record.plObjResFerm));
    EXPECT_EQ(label("/Screen/TopBar/SamwillCount"), std::to_string(record.plObjResSamwill));
    EXPECT_EQ(label("/Screen/TopBar/GoldCount"), std::to_string(record.plObjResGold));
  }

  // An optional, so that it can be created after the base's store is closed and destroyed before
  // the base is. As a derived member it would otherwise go before the base's store, which still
  // writes through it.
  std::optional<FailingVfs> disk_;
};

// The order of the values is also the order of the suffixes in nameOf, which indexes its array by
// them.
enum class Failure { Once, AWhile, UntilExit };
struct SavingOperation;

// The integer of the parameter is a row of the operations table. The table is public because the
// test names and the instantiation read it from outside the class.
class EverySavingOperation : public RefusedSavesTest, public ::testing::WithParamInterface<std::tuple<int, Failure>> {
 public:
  static const std::vector<SavingOperation>& operations();
  static PlResObj stocked(int stock, int standing = 0) { return levelOne(stock, standing); }
  static PlResObj ported(int stock) { return withPort(stock); }
  static PlResObj serving(int order, int stock) { return inService(order, stock); }
};

// One operation of the game that saves, done through its controls.
struct SavingOperation {
  // Becomes part of the test's name, with each character that is not a letter or digit replaced by
  // an underscore.
  const char* name;
  const char* scene;  // loaded before the disk fails; null: the operation loads it
  // Builds the record afresh for each test, which is stored before the scene loads.
  std::function<PlResObj()> profile;
  // Runs while the disk still works. What it saves is written out before the failure is armed and
  // so belongs to the record before the operation.
  std::function<void(EverySavingOperation&)> prepare;
  // Runs with the failure armed and has to cause at least one save, or the test stops for want of
  // a refused write.
  std::function<void(EverySavingOperation&)> act;
  // What the player must see of it, against the record (as shown and as stored).
  std::function<void(EverySavingOperation&, const PlResObj& before, const PlResObj& after)> effect;
};

const std::vector<SavingOperation>& EverySavingOperation::operations() {
  using T = EverySavingOperation;
  // Built on the first call and kept for the whole run, so references to its rows stay valid.
  // Tests address the rows by position.
  static const std::vector<SavingOperation> table = {
      {"raise", "2", [] { return T::stocked(100); }, [](T& t) { t.quietSea(); },
       [](T& t) {
         t.island().OpenMenuOstrov();
         t.pressBuild(BuildingList::kFerm);
       },
       [](T& t, const PlResObj& before, const PlResObj& after) {
         EXPECT_EQ(after.plObjBildungFerm, 1);
         EXPECT_LT(after.plObjResGold, before.plObjResGold) << "paid for";
         EXPECT_TRUE(t.shown("/Island/Ferm")) << "and standing";
         t.expectStocksShown(after);
       }},
      {"repair", "2", [] { return T::stocked(10); },
       [](T& t) {
         t.quietSea();
         // Starting at 50 leaves room for three full repairs of five points each: 50 + 15 = 65,
         // with the timber going from 10 to 7.
         t.helm().healthcheckCurrent = 50.0f;
       },
       [](T& t) {
         for (int press = 0; press < 3; ++press) t.press("/Screen/Controls/Repair");
       },
       [](T& t, const PlResObj& before, const PlResObj& after) {
         EXPECT_EQ(after.plObjResSamwill, before.plObjResSamwill - 3) << "three timbers";
         EXPECT_FLOAT_EQ(t.helm().healthcheckCurrent, 65.0f) << "for fifteen hit points";
         t.expectStocksShown(after);
       }},
      {"market", "2", [] { return T::stocked(100, 3); },
       [](T& t) {
         // Everything up to the chosen amount is set while the disk works, so the sale alone meets
         // the failure.
         t.quietSea();
         t.island().OpenMenuOstrov();
         t.press(std::string(T::kMenu) + "/Panel/MarketButton");
         t.press(std::string(T::kMenu) + "/Market/Give/Gold");
         t.press(std::string(T::kMenu) + "/Market/Receive/Ferm");
         t.component<Slider>(std::string(T::kMenu) + "/Market/Slider").setValue(19);
       },
       [](T& t) { t.press(std::string(T::kMenu) + "/Market/Sell"); },
       [](T& t, const PlResObj& before, const PlResObj& after) {
         // Each gold piece buys twenty of the other resource: 19 given bring 19 * 20 = 380, so
         // stocks of 100 end at 81 gold and 480.
         EXPECT_EQ(after.plObjResGold, before.plObjResGold - 19);
         EXPECT_EQ(after.plObjResFerm, before.plObjResFerm + 380);
         t.expectStocksShown(after);
       }},
      {"tavern", "2", [] { return T::stocked(100, 5); },
       [](T& t) {
         t.quietSea();
         t.island().OpenMenuOstrov();
         t.press(std::string(T::kMenu) + "/Panel/TavernButton");
         t.press(std::string(T::kMenu) + "/Tavern/Crews/Crew2");
       },
       [](T& t) { t.press(std::string(T::kMenu) + "/Tavern/Hire"); },
       [](T& t, const PlResObj& before, const PlResObj& after) {
         // The buttons count from one and the record from zero, so Crew2 is stored as 1. Its price
         // of 45 takes the gold from 100 to 55.
         EXPECT_EQ(after.plObjCurrentTeam, 1);
         EXPECT_EQ(after.plObjResGold, before.plObjResGold - 45);
         EXPECT_EQ(t.island()._imgCurrentTeam->image, "crew_1") << "shown aboard";
       }},
      {"escort", "2", [] { return T::ported(100); }, [](T& t) { t.quietSea(); }, [](T& t) { t.commission(); },
       [](T& t, const PlResObj& before, const PlResObj& after) {
         EXPECT_EQ(after.plFlagShipUnitDie, 1);
         // One escort costs 60 gold, which leaves 40 of the 100.
         EXPECT_EQ(after.plObjResGold, before.plObjResGold - 60);
         EXPECT_TRUE(t.shown(EscortFixture::kEscort)) << "paid for and at sea";
       }},
      {"orders", "2", [] { return T::serving(Port::kFollow, 10); }, [](T& t) { t.quietSea(); },
       [](T& t) { t.order("Patrol"); },
       [](T& t, const PlResObj&, const PlResObj& after) {
         EXPECT_EQ(after.plSumShipUnitRegim, Port::kPatrol);
         EXPECT_TRUE(t.marked("Patrol"));
       }},
      {"rewarded video", "2", [] { return T::stocked(10); },
       [](T& t) {
         t.quietSea();
         // The video needs its loading time before the button can show it, and the extra tenth of
         // a second clears the boundary.
         t.run(HouseAdverts::kLoadSeconds + 0.1);
         t.island().OpenMenuOstrov();
       },
       [](T& t) {
         t.press(std::string(T::kMenu) + "/Panel/WatchVideo");
         // Half a second past the rewarded length makes it count as watched to the end. The frame
         // after closing lets the payment arrive before the record is read.
         t.run(HouseAdverts::kRewardedSeconds + 0.5);
         t.adverts->closeOnScreen();
         t.frames(1);
       },
       [](T& t, const PlResObj&, const PlResObj& after) {
         // The stock of 10 grows by 3. A second payment during the retries would show as 16.
         EXPECT_EQ(after.plObjResGold, 13) << "paid once";
         t.expectStocksShown(after);
       }},
      {"reward claim", "1",
       [] {
         PlResObj profile;
         // Day 2 is marked as already claimed, which makes day 3 the one to claim.
         RewardCalendar::flag(profile, 2) = 1;
         Clock clock;
         clock.set(*Clock::parse(kNow));
         // Puts the last session thirty hours before the fixture's clock, at 2026-02-28T04:00:00Z.
         // A local clock does the arithmetic because this function has no access to the engine.
         clock.advanceHours(-30);
         profile.plLastSession = Clock::toText(clock.now());
         profile.plObjResGold = 100;
         return profile;
       },
       [](T&) {}, [](T& t) { t.press("/Canvas/RewardForm/Days/Day3/Claim"); },
       [](T& t, const PlResObj& before, const PlResObj& after) {
         EXPECT_EQ(after.plObjResGold, before.plObjResGold + 15) << "day 3 pays once";
         EXPECT_EQ(RewardCalendar::flag(after, 3), 1);
         EXPECT_FALSE(t.shown("/Canvas/RewardForm"));
       }},
      {"finds", "2", [] { return T::stocked(0); },
       [](T& t) {
         t.quietSea();
         // Forced rolls fix what is found, so the effect can expect exactly 3 and 2.
         for (int roll : {3, 2, 1, 2, 2}) t.engine.random().force(roll);
         t.level()._openMenuFindResource = true;
         // Time is stopped by hand, as the panel is opened by setting its flag directly.
         t.engine.setTimeScale(0.0f);
         t.frames(1);
       },
       [](T& t) {
         // The second press comes while the first payment is still unsaved, which is where a
         // double payment would happen.
         t.press("/Screen/FindResource/Open");
         t.press("/Screen/FindResource/Open");
       },
       [](T& t, const PlResObj&, const PlResObj& after) {
         EXPECT_EQ(after.plObjResSamwill, 3) << "paid once, however often pressed";
         EXPECT_EQ(after.plObjResFerm, 2);
         t.expectStocksShown(after);
       }},
      {"wreck pickup", "2", [] { return T::stocked(0); }, [](T& t) { t.quietSea(); },
       [](T& t) {
         // Putting the ship on the wreck's own position brings up its panel within the next few
         // frames.
         t.place("/Player", t.object("/Wreck1").transform().position());
         t.frames(3);
         t.press("/Screen/FindWreckage/Open");
         t.press("/Screen/FindWreckage/Open");
       },
       [](T& t, const PlResObj& before, const PlResObj& after) {
         EXPECT_EQ(after.plWreckAmbush, before.plWreckAmbush + 1) << "counted once";
         // The amount is not fixed in advance, so the panel's own label serves as the expected
         // value. With a starting stock of zero, the whole of the gold must equal one payment.
         EXPECT_EQ(std::to_string(after.plObjResGold), t.label("/Screen/FindWreckage/GoldAmount")) << "paid once";
         t.expectStocksShown(after);
       }},
      {"the day's rollover", "2", [] { return T::stocked(0, 1); }, [](T& t) { t.quietSea(); },
       [](T& t) {
         // Starts just short of the day's end, so that a second and a half of play crosses it
         // once.
         t.level().TimeOfDay = 0.999f;
         t.run(1.5);
       },
       [](T& t, const PlResObj& before, const PlResObj& after) {
         EXPECT_EQ(after.plSumDay, before.plSumDay + 1);
         EXPECT_EQ(after.plObjResFerm, before.plObjResFerm + 5) << "the farm's day, once";
         t.expectStocksShown(after);
       }},
      {"a sinking", "2", [] { return T::stocked(0); }, [](T&) {},
       [](T& t) {
         // The damage is far more than the ship can take, so a single hit sinks it.
         t.component<StateNPCAtackPlayer>("/Enemy1").TakeDamage(1000.0f);
         t.frames(2);
       },
       [](T&, const PlResObj& before, const PlResObj& after) {
         EXPECT_EQ(after.plSumEnemyDie, before.plSumEnemyDie + 1);
       }},
      {"the player's death", "2", [] { return T::stocked(0); }, [](T& t) { t.quietSea(); },
       [](T& t) {
         t.helm().TakeDamagePlayerCol(300.0f);
         t.frames(2);
       },
       [](T& t, const PlResObj& before, const PlResObj& after) {
         EXPECT_EQ(after.plSumPlayerDie, before.plSumPlayerDie + 1);
         EXPECT_TRUE(t.shown("/Screen/GameOverPanel"));
       }},
      {"the level choice", "1",
       [] {
         PlResObj profile = T::stocked(0);
         // Starts at 0 so that the 1 expected afterwards can come only from the press.
         profile.plObjGameLavelCur = 0;
         return profile;
       },
       [](T&) {}, [](T& t) { t.press("/Canvas/LevelPanel/Level1"); },
       [](T&, const PlResObj&, const PlResObj& after) { EXPECT_EQ(after.plObjGameLavelCur, 1); }},
      {"volume changes", "0", [] { return T::stocked(0); }, [](T&) {},
       [](T& t) { t.component<Slider>("/Canvas/OptionsPanel/Music/Slider").setValue(-20.0f); },
       [](T&, const PlResObj&, const PlResObj& after) { EXPECT_FLOAT_EQ(after.plVolMusic, -20.0f); }},
      {"the start-up saves", nullptr, [] { return PlResObj(); }, [](T&) {}, [](T& t) { t.load("0"); },
       [](T&, const PlResObj&, const PlResObj& after) {
         // The stored profile is an empty record, and the scene is loaded as the act itself, so
         // the defaults are filled in and saved while the disk already refuses.
         EXPECT_FLOAT_EQ(after.plControlSpeed, Profile::kDefaultSpeed) << "the first crew's values filled in";
       }},
      {"exit", "2", [] { return T::stocked(100, 3); }, [](T& t) { t.quietSea(); },
       [](T& t) {
         t.island().PanelExitMenu();
         // The change of scene takes effect over the following frames, not within the call.
         t.frames(2);
       },
       [](T& t, const PlResObj&, const PlResObj& after) {
         EXPECT_EQ(t.scene().number(), 1) << "left for the level select";
         EXPECT_EQ(after.plObjBildungMarketLavel, 1) << "the island kept for the next visit";
       }},
  };
  return table;
}

std::string nameOf(const ::testing::TestParamInfo<std::tuple<int, Failure>>& info) {
  std::string name = EverySavingOperation::operations()[static_cast<std::size_t>(std::get<0>(info.param))].name;
  // GoogleTest accepts only letters, digits and underscores here, so "the day's rollover" becomes
  // "the_day_s_rollover". The cast is needed because isalnum is undefined for negative characters.
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  const char* failures[] = {"FailingOnce", "FailingAWhile", "FailingUntilExit"};
  return name + "_" + failures[static_cast<int>(std::get<1>(info.param))];
}

// Whatever the disk does, what the player sees is what is (or, once the disk works, will
// be) stored: nothing is charged without its effect, nothing paid twice, nothing undone on
// screen that the store still writes. A disk that never works again loses the operation
// whole, never half of it.
TEST_P(EverySavingOperation, WhatIsShownIsWhatIsStored) {
  const SavingOperation& op = operations()[static_cast<std::size_t>(std::get<0>(GetParam()))];
  Failure failure = std::get<1>(GetParam());
  // The advert provider is chosen before the scene loads, so that the scene's own requests go to
  // it.
  useAdverts("house");
  store(op.profile());
  if (op.scene) load(op.scene);
  op.prepare(*this);
  untilSaved(2.0);
  ASSERT_FALSE(preferences->hasUnsavedChanges()) << "the disk works until the operation";
  std::optional<PlResObj> before = onDisk();
  // With no row in the file, the effect is measured against a default record.
  PlResObj shownBefore = before.value_or(PlResObj());

  // Armed only now, so that loading and preparing cannot use up the failures. Eight refusals at
  // one try each half second last about four seconds, well within the eight allowed further down.
  switch (failure) {
    case Failure::Once: disk_->failNext(1); break;
    case Failure::AWhile: disk_->failNext(8, FailingVfs::Error::InputOutput); break;
    case Failure::UntilExit: disk_->failAlways(); break;
  }
  op.act(*this);
  // Without this, an operation that saved nothing would pass without testing anything.
  ASSERT_GT(disk_->failed(), 0) << "the operation saved, and the disk refused it";
  // A copy taken before any retry has succeeded. Comparing the stored record with it at the end
  // shows whether the retries changed the outcome.
  PlResObj shown = Profile::record();
  op.effect(*this, shownBefore, shown);

  if (failure == Failure::UntilExit) {
    // Two seconds leave time for several retries, all of which are refused.
    run(2.0);
    // The game ends with the disk still failing: the store tries once more, in vain.
    engine.unloadScene();
    Profile::connect(nullptr, &engine.log());
    engine.services().preferences = nullptr;
    preferences.reset();
    // The disk is healed after the store is gone, so that its last attempt still fails. Healing
    // earlier would let the waiting change through.
    disk_->heal();
    EXPECT_EQ(onDisk(), before) << "the operation is lost whole, never in part";
    reopenStore();
    return;
  }
  // Every half second the store tries again, each try meeting one of the failures left.
  untilSaved(8.0);
  ASSERT_FALSE(preferences->hasUnsavedChanges()) << "the disk works again and the change is written";
  std::optional<PlResObj> stored = onDisk();
  ASSERT_TRUE(stored);
  EXPECT_EQ(*stored, Profile::record()) << "what is shown is what is stored";
  EXPECT_EQ(*stored, shown) << "and nothing changed as it was written";
}

// The range follows the size of the table, so a new row is tested without a change here. Seventeen
// rows with three kinds of failure give 51 tests.
INSTANTIATE_TEST_SUITE_P(
    Operations, EverySavingOperation,
    ::testing::Combine(::testing::Range(0, static_cast<int>(EverySavingOperation::operations().size())),
                       ::testing::Values(Failure::Once, Failure::AWhile, Failure::UntilExit)),
    nameOf);

}  // namespace
}  // namespace bs::test
