// Costs of the audio layer: what start-up pays to synthesize the effects, what the first
// play of a music section pays to render it, and the silent back end's per-frame work.
#include <benchmark/benchmark.h>

#include <set>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipSynthesizer.h"
#include "platform/audio/MusicScores.h"
#include "platform/audio/MusicSequencer.h"
#include "platform/audio/SilentBackend.h"

namespace bs {
namespace {

// Every clip as start-up makes it: deferred, nothing rendered yet.
void BM_MakeAllClipsDeferred(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<AudioClip> clips = ClipSynthesizer(1).makeAll();
    benchmark::DoNotOptimize(clips.data());
  }
}
BENCHMARK(BM_MakeAllClipsDeferred)->Unit(benchmark::kMicrosecond);

// Rendering every sound effect, as a device run does over its first plays.
void BM_RenderAllEffects(benchmark::State& state) {
  std::set<std::string> music;
  for (const MusicPiece& piece : MusicScores::all()) music.insert(piece.name);
  for (auto _ : state) {
    for (AudioClip& clip : ClipSynthesizer(1).makeAll()) {
      if (music.contains(clip.name())) continue;
      benchmark::DoNotOptimize(clip.samples().data());
    }
  }
}
BENCHMARK(BM_RenderAllEffects)->Unit(benchmark::kMillisecond);

// The longest piece, rendered in the background when its player starts on a device.
void BM_RenderLongestMusicSection(benchmark::State& state) {
  std::vector<MusicPiece> sections = MusicScores::all();
  const MusicPiece* longest = &sections.front();
  for (const MusicPiece& section : sections) {
    if (MusicSequencer::lengthSeconds(section) > MusicSequencer::lengthSeconds(*longest)) longest = &section;
  }
  MusicSequencer sequencer(1);
  for (auto _ : state) {
    std::vector<float> samples = sequencer.renderSamples(*longest);
    benchmark::DoNotOptimize(samples.data());
  }
  state.counters["audio_seconds"] = MusicSequencer::lengthSeconds(*longest);
}
BENCHMARK(BM_RenderLongestMusicSection)->Unit(benchmark::kMillisecond);

// One 1/60 s frame of the silent back end with a full broadside, splashes and music playing.
void BM_SilentBackendFrame(benchmark::State& state) {
  AudioClip shot("shot", 8000, 1, std::vector<float>(8000 * 1000, 0.0f));
  SilentBackend backend;
  backend.play(shot, {AudioGroup::Music, 1.0f, true});
  for (int i = 0; i < 24; ++i) backend.play(shot, {AudioGroup::Sound, 1.0f, true});
  for (auto _ : state) {
    backend.advance(1.0 / 60.0);
    benchmark::DoNotOptimize(backend.playingCount());
  }
}
BENCHMARK(BM_SilentBackendFrame);

}  // namespace
}  // namespace bs
