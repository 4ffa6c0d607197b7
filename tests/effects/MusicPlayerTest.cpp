#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "effects/EffectsFixture.h"
#include "effects/MusicPlayBG.h"
#include "effects/MusicPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"

namespace bs::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

struct Start {
  double seconds;  // game time since the engine started
  std::string clip;
};

class MusicPlayerTest : public EffectsFixture {
 protected:
  MusicPlayerTest() {
    for (const auto& [name, seconds] : kLengths) addClip(name, seconds);
  }

  // A scene of one music object: a sound source and the player of that type.
  void loadPlayer(const std::string& type, const std::vector<std::string>& clips) {
    std::string list;
    for (const std::string& clip : clips) list += (list.empty() ? "\"" : ", \"") + clip + "\"";
    writeScene("music", R"({"name": "Music", "objects": [{"name": "Music", "components": [
        {"type": "AudioSource", "group": "music", "volume": 0.5},
        {"type": ")" + type +
                            R"(", "MusicSections": [)" + list + "]}]}]}");
    auto failure = engine.loadSceneNow("music");
    ASSERT_FALSE(failure) << *failure;
    source = object("/Music").getComponent<AudioSource>();
  }

  // Steps frame by frame and notes every clip the source starts.
  void listen(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame) {
      step(1);
      bool playing = source->isPlaying();
      double at = source->timePlayed();
      if (playing && (source->clip != lastClip_ || !wasPlaying_ || at < lastAt_)) {
        starts.push_back({engine.time().sinceStart, source->clip});
      }
      lastClip_ = source->clip;
      wasPlaying_ = playing;
      lastAt_ = at;
    }
  }

  std::vector<std::string> clipsStarted(std::size_t count = SIZE_MAX) const {
    std::vector<std::string> names;
    for (const Start& start : starts) {
      if (names.size() == count) break;
      names.push_back(start.clip);
    }
    return names;
  }

  std::vector<std::string> logLines(const std::string& prefix) {
    std::vector<std::string> found;
    for (const Log::Line& line : engine.log().lines()) {
      if (line.text.rfind(prefix, 0) == 0) found.push_back(line.text);
    }
    return found;
  }

  static inline const std::map<std::string, double> kLengths = {{"warm", 0.5}, {"intro", 1.0}, {"a", 1.0},
                                                                {"b", 1.5},    {"c", 2.0},     {"zero", 0.0}};

  AudioSource* source = nullptr;
  std::vector<Start> starts;

 private:
  std::string lastClip_;
  bool wasPlaying_ = false;
  double lastAt_ = 0.0;
};

TEST_F(MusicPlayerTest, WarmUpIntroThenSectionsWithNoRepeatEachStartingWhenTheLastEnds) {
  // Forced draws from 2..4: a 2 after a 2 and a 3 after a 3 are drawn again at once.
  for (double roll : {2, 2, 3, 3, 4, 2, 4, 4, 3}) engine.random().force(roll);
  engine.random().seed(11);
  loadPlayer("MusicPlayer", {"warm", "intro", "a", "b", "c"});
  listen(600);

  ASSERT_GT(starts.size(), 200u);
  EXPECT_THAT(clipsStarted(8), ElementsAre("warm", "intro", "a", "b", "c", "a", "c", "b"));
  for (std::size_t i = 1; i < starts.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(starts[i].clip, "warm") << "the warm-up plays once";
    if (i > 1) {
      ASSERT_NE(starts[i].clip, "intro") << "the intro plays once";
      ASSERT_NE(starts[i].clip, starts[i - 1].clip) << "no section twice in a row";
    }
    // Each clip starts the frame its predecessor's length has run out.
    double gap = starts[i].seconds - starts[i - 1].seconds;
    ASSERT_GE(gap, kLengths.at(starts[i - 1].clip) - 1e-6);
    ASSERT_LT(gap, kLengths.at(starts[i - 1].clip) + kFrame + 1e-6);
  }
  std::map<std::string, int> played;
  for (const Start& start : starts) ++played[start.clip];
  EXPECT_GT(played["a"], 40);
  EXPECT_GT(played["b"], 40);
  EXPECT_GT(played["c"], 40);

  // One line for the intro and for each section, none for the warm-up.
  std::vector<std::string> lines = logLines("Playing clip: ");
  ASSERT_EQ(lines.size(), starts.size() - 1);
  for (std::size_t i = 0; i < lines.size(); ++i) ASSERT_EQ(lines[i], "Playing clip: " + starts[i + 1].clip);
  EXPECT_EQ(engine.log().errorCount(), 0u);
}

TEST_F(MusicPlayerTest, ListsTooShortForTheRulePlayAsFarAsTheyGo) {
  struct Case {
    const char* type;
    std::vector<std::string> clips;
    std::vector<std::string> starts;  // the first clips started
    const char* logged;               // a line the player writes, or ""
    bool error;
    int firstDraw = 0;  // forced result of the first random draw, if any
  };
  const Case cases[] = {
      {"MusicPlayer", {}, {}, "Please add music segments!", false},
      {"MusicPlayBG", {}, {}, "", false},
      {"MusicPlayer", {"warm"}, {"warm"}, "MusicPlayer on 'Music': no section to choose from", false},
      {"MusicPlayer", {"warm", "intro"}, {"warm", "intro"}, "no section to choose from", false},
      {"MusicPlayer", {"warm", "intro", "a"}, {"warm", "intro", "a", "a", "a", "a"}, "Playing clip: a", false},
      {"MusicPlayer",
       {"warm", "intro", "nope", "b", "c"},
       {"warm", "intro", "b", "c", "b", "c"},
       "MusicPlayer on 'Music': MusicSections 2 (\"nope\") name no clip; they are skipped",
       true,
       2},  // the draw of the missing clip is drawn again
      {"MusicPlayer", {"warm", "", "a", "b"}, {"warm", "a", "b", "a"}, "MusicSections 1 (\"\") name no clip", true, 2},
      {"MusicPlayBG", {"warm", "a", "b"}, {"warm", "a", "b", "a", "b", "a"}, "", false, 1},
      {"MusicPlayBG", {"warm", "a"}, {"warm", "a", "a", "a"}, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " with " + std::to_string(c.clips.size()) + " clips");
    engine.log().clear();
    starts.clear();
    engine.random().clearForced();
    if (c.firstDraw) engine.random().force(c.firstDraw);
    loadPlayer(c.type, c.clips);
    listen(8);
    EXPECT_THAT(clipsStarted(c.starts.size()), ElementsAreArray(c.starts));
    if (c.starts.size() <= 2) {
      EXPECT_EQ(starts.size(), c.starts.size()) << "nothing more plays";
    }
    if (*c.logged) {
      EXPECT_TRUE(engine.log().contains(c.logged)) << engine.log().text();
    } else {
      EXPECT_TRUE(logLines("Playing clip").empty());
      EXPECT_TRUE(logLines("MusicPlayBG").empty()) << engine.log().text();
    }
    EXPECT_EQ(engine.log().errorCount(), c.error ? 1u : 0u) << engine.log().text();
    EXPECT_LE(logLines("Please add music segments!").size(), 1u);
  }
}

TEST_F(MusicPlayerTest, AClipOfNoLengthStillWaitsAFrame) {
  loadPlayer("MusicPlayer", {"warm", "intro", "zero", "a"});
  listen(10);
  // The empty clip never sounds, so the chain shows as a one every frame or so: the game
  // runs on, a clip at most a frame.
  EXPECT_EQ(engine.time().frameCount, 600);
  std::vector<std::string> lines = logLines("Playing clip: ");
  EXPECT_GT(std::count(lines.begin(), lines.end(), "Playing clip: zero"), 3);
  EXPECT_GT(std::count(lines.begin(), lines.end(), "Playing clip: a"), 3);
  for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_NE(lines[i], lines[i - 1]);
}

TEST_F(MusicPlayerTest, AtTimeScaleZeroTheClipPlaysOutAndTheChainWaitsForTheGame) {
  engine.random().force(1);
  loadPlayer("MusicPlayBG", {"warm", "c", "b"});
  listen(1.0);  // the warm-up, then c from 0.5 s of game time
  ASSERT_THAT(clipsStarted(), ElementsAre("warm", "c"));
  engine.setTimeScale(0.0f);
  listen(5.0);
  EXPECT_FALSE(source->isPlaying()) << "the clip ran out in real time";
  EXPECT_THAT(clipsStarted(), ElementsAre("warm", "c")) << "nothing new while the game stands";
  engine.setTimeScale(1.0f);
  double resumed = engine.time().sinceStart;
  listen(3.0);
  ASSERT_THAT(clipsStarted(), ElementsAre("warm", "c", "b"));
  // c began at 0.5 s of game time and lasts 2 s: b waits out the 1.5 s still owed.
  EXPECT_NEAR(starts[2].seconds - resumed, 1.5, kFrame + 1e-6);
}

TEST_F(MusicPlayerTest, HidingEndsTheChainAndTaskStartCoroutineResumesItOnce) {
  engine.random().force(1);
  loadPlayer("MusicPlayBG", {"warm", "a", "b"});
  auto& player = *object("/Music").getComponent<MusicPlayBG>();
  listen(1.0);
  player.TaskStopCoroutine();  // opening the island menu leaves the music playing
  EXPECT_TRUE(source->isPlaying());
  object("/Music").setActive(false);
  EXPECT_FALSE(source->isPlaying());
  object("/Music").setActive(true);
  listen(5.0);
  EXPECT_THAT(clipsStarted(), ElementsAre("warm", "a")) << "a hidden chain is over";

  player.TaskStartCoroutine();
  player.TaskStartCoroutine();  // a second call while it runs starts no second chain
  listen(5.0);
  // b, a, b, a in 5 s: one chain, no warm-up again, never two clips cutting each other off.
  ASSERT_GE(starts.size(), 5u);
  EXPECT_THAT(clipsStarted(5), ElementsAre("warm", "a", "b", "a", "b"));
  for (std::size_t i = 3; i < starts.size(); ++i) {
    EXPECT_NEAR(starts[i].seconds - starts[i - 1].seconds, kLengths.at(starts[i - 1].clip), kFrame + 1e-6);
  }
}

}  // namespace
}  // namespace bs::test
