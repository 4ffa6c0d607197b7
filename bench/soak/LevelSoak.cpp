// Level 1 played headless for a long stretch at its largest enemy count, the player's ship
// firing both broadsides without pause: what the game holds (resident memory, scene
// objects, bodies, contacts, routines) is sampled each simulated minute and must stay flat.
//
//   broadside_soak [--minutes N] [--enemies N]
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/HeadlessLevel.h"
#include "enemy/EnemySpawner.h"
#include "enemy/StateNPCAtackPlayer.h"
#include "level/GameManager.h"
#include "player/FirePlayerGunsController.h"
#include "player/MovePlayerController.h"

namespace {

using bs::HeadlessLevel;

constexpr int kFramesPerMinute = 3600;  // 1/60 s frames
constexpr int kWarmUpMinutes = 5;       // the fleet gathers and the first sinkings happen

struct Sample {
  int minute;
  double residentMegabytes;
  std::size_t objects, bodies, contacts, routines, enemies;
};

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The largest value of a stretch of samples.
template <typename Read>
double largest(const std::vector<Sample>& samples, int fromMinute, int toMinute, Read read) {
  double most = 0;
  for (const Sample& sample : samples) {
    if (sample.minute >= fromMinute && sample.minute <= toMinute) most = std::max(most, static_cast<double>(read(sample)));
  }
  return most;
}

}  // namespace

int main(int argc, char** argv) {
  int minutes = 30;
  int enemies = -1;  // the level's own maximum
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string option = argv[i];
    if (option == "--minutes") minutes = std::max(kWarmUpMinutes * 2, std::atoi(argv[i + 1]));
    else if (option == "--enemies") enemies = std::atoi(argv[i + 1]);
  }
  bs::PlResObj crew;
  crew.plControlSpeed = 10;
  crew.plControlRotate = 4.5f;
  crew.plControlReload = 20;
  HeadlessLevel level("soak", "2", crew);
  bs::Scene& scene = level.scene();
  auto* manager = scene.findComponent<bs::GameManager>();
  auto* spawner = scene.findComponent<bs::EnemySpawner>(true);
  auto* helm = scene.findComponent<bs::MovePlayerController>();
  auto* guns = scene.findComponent<bs::FirePlayerGunsController>();
  if (!manager || !spawner || !helm || !guns) {
    std::fprintf(stderr, "soak: level 1 lacks its controller, spawner or player ship\n");
    return 2;
  }
  if (enemies > 0) manager->maxEnemyShip = enemies;
  // Sunk ships are replaced within seconds, so the fleet stays at its largest.
  spawner->spawnRate = 8;
  spawner->variance = 2;
  // The fleet at full strength from the start, round the player's ship.
  bs::SceneObject* ship = level.engine.templates().find("EnemyShip");
  bs::Vector3 player = helm->object().transform().position();
  for (int i = manager->curEnemyShip; i < manager->maxEnemyShip; ++i) {
    float angle = 0.9f * static_cast<float>(i);
    scene.spawn(*ship, player + bs::Vector3{140 * std::sin(angle), 0, 140 * std::cos(angle)}, bs::Quaternion::identity());
    manager->PlusEnemyShip();
  }
  guns->FireRightOn();
  helm->OnFireRightShipPlayer();

  std::vector<Sample> samples;
  std::printf("minute  resident MB  objects  bodies  contacts  routines  enemies\n");
  for (int minute = 1; minute <= minutes; ++minute) {
    for (int frame = 0; frame < kFramesPerMinute; ++frame) {
      helm->healthcheckCurrent = 1e9f;  // the fight goes on: the player's ship never sinks
      // Both broadsides take turns, a minute each.
      if (frame == 0) {
        if (minute % 2) {
          guns->FireRightOn();
          helm->OnFireRightShipPlayer();
        } else {
          guns->FireLeftOn();
          helm->OnFireLeftShipPlayer();
        }
      }
      level.frame();
    }
    Sample sample{minute, residentMegabytes(), scene.objectCount(), level.physics.bodyCount(),
                  level.physics.contactCount(), scene.routineCount(),
                  scene.findComponents<bs::StateNPCAtackPlayer>().size()};
    samples.push_back(sample);
    std::printf("%6d  %11.1f  %7zu  %6zu  %8zu  %8zu  %7zu\n", sample.minute, sample.residentMegabytes, sample.objects,
                sample.bodies, sample.contacts, sample.routines, sample.enemies);
    std::fflush(stdout);
  }

  // Flat: the last third of the run holds no more than the stretch after the warm-up,
  // within noise (a few megabytes of memory, a quarter more of a count plus ten).
  int lateFrom = minutes - minutes / 3;
  bool flat = true;
  auto check = [&](const char* what, auto read, bool memory) {
    double early = largest(samples, kWarmUpMinutes, lateFrom - 1, read);
    double late = largest(samples, lateFrom, minutes, read);
    double allowed = memory ? early + 8.0 : early * 1.25 + 10;
    bool ok = late <= allowed;
    flat = flat && ok;
    std::printf("%-20s minutes %d-%d at most %.1f, minutes %d-%d at most %.1f: %s\n", what, kWarmUpMinutes,
                lateFrom - 1, early, lateFrom, minutes, late, ok ? "flat" : "GROWING");
  };
  check("resident memory, MB", [](const Sample& s) { return s.residentMegabytes; }, true);
  check("scene objects", [](const Sample& s) { return s.objects; }, false);
  check("bodies", [](const Sample& s) { return s.bodies; }, false);
  check("contacts", [](const Sample& s) { return s.contacts; }, false);
  check("routines", [](const Sample& s) { return s.routines; }, false);
  std::printf("soak: %d simulated minutes, %s\n", minutes, flat ? "everything flat" : "something keeps growing");
  return flat ? 0 : 1;
}
