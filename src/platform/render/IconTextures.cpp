/*
 * Serves icon textures from a cache and has missing ones drawn in the background. A miss in get
 * puts a key in drawing_ and waiting_, startWaiting hands waiting keys to worker threads, and
 * collect takes finished images back and uploads them. Workers only run the source; GL calls and
 * the maps stay on the calling thread, so there are no locks.
 */
#include "platform/render/IconTextures.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/Log.h"

namespace bs {

IconTextures::IconTextures(const GlFunctions& gl, Log& log, Source source)
    : gl_(gl), log_(log), source_(std::move(source)) {}

// Running workers are waited for before the members go away; keys still waiting hold an invalid
// future, which must not be waited on.
IconTextures::~IconTextures() {
  waiting_.clear();
  for (auto& [key, future] : drawing_) {
    if (future.valid()) future.wait();
  }
  for (auto& [key, texture] : textures_) gl_.deleteTextures(1, &texture.id);
}

int IconTextures::roundedSide(float pixels) {
  if (!std::isfinite(pixels) || pixels < 1.0f) return kStep;
  // Rounds up to a multiple of kStep: 33.2 becomes 34, then (34 + 7) / 8 * 8 = 40.
  int side = (static_cast<int>(std::ceil(pixels)) + kStep - 1) / kStep * kStep;
  return std::clamp(side, kStep, kLargest);
}

unsigned IconTextures::get(std::string_view name, float width, float height) {
  if (failed_.contains(name)) return 0;
  Key key{std::string(name), roundedSide(width), roundedSide(height)};
  auto found = textures_.find(key);
  if (found != textures_.end()) {
    found->second.lastUsed = frame_;
    return found->second.id;
  }
  if (!drawing_.contains(key)) {
    // The empty future marks the key as asked for, so later frames do not queue it twice.
    drawing_.emplace(key, std::future<ImageResult>());
    waiting_.push_back(std::move(key));
    startWaiting();
  }
  return 0;
}

void IconTextures::startWaiting() {
  // drawing_ also holds the waiting keys, so the difference is the number handed to workers.
  std::size_t running = drawing_.size() - waiting_.size();
  while (!waiting_.empty() && running < kWorkers) {
    Key key = std::move(waiting_.front());
    waiting_.pop_front();
    drawing_[key] = std::async(std::launch::async, [source = source_, key] {
      return source(std::get<0>(key), std::get<1>(key), std::get<2>(key));
    });
    ++running;
  }
}

void IconTextures::upload(const Key& key, ImageResult drawn) {
  const std::string& name = std::get<0>(key);
  if (!drawn.ok()) {
    if (!failed_.contains(name)) log_.error("renderer: picture \"" + name + "\": " + drawn.error);
    // One failed size rules out the name at every size.
    failed_.insert(name);
    return;
  }
  Texture texture;
  texture.lastUsed = frame_;
  gl_.genTextures(1, &texture.id);
  gl_.bindTexture(GL_TEXTURE_2D, texture.id);
  gl_.pixelStorei(GL_UNPACK_ALIGNMENT, 4);
  gl_.texImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, drawn.image.width, drawn.image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 drawn.image.pixels.data());
  // There are no mipmaps, and GL's default minifying filter would need them for a complete
  // texture.
  gl_.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl_.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl_.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl_.bindTexture(GL_TEXTURE_2D, 0);
  textures_.emplace(key, texture);
}

void IconTextures::collect(bool wait) {
  while (true) {
    for (auto it = drawing_.begin(); it != drawing_.end();) {
      std::future<ImageResult>& future = it->second;
      bool ready = future.valid() && (wait || future.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
      if (!ready) {
        ++it;
        continue;
      }
      ImageResult drawn = future.get();
      // Copied because erase destroys the key in the map.
      Key key = it->first;
      it = drawing_.erase(it);
      upload(key, std::move(drawn));
    }
    startWaiting();
    // When waiting, each pass empties the running batch and starts the next until none is left.
    if (!wait || drawing_.empty()) return;
  }
}

void IconTextures::finishPending() { collect(true); }

void IconTextures::endFrame() {
  collect(false);
  ++frame_;
  for (auto it = textures_.begin(); it != textures_.end();) {
    // A texture last used in frame 100 is kept at 700 and deleted at 701.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      gl_.deleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace bs
