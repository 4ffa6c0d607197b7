#pragma once

#include <deque>
#include <functional>
#include <future>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/render/GlFunctions.h"
#include "platform/render/artkit/Image.h"

namespace bs {

class Log;

// Art-kit icons as GL textures, drawn once per name and size and then reused. Icons are
// vector drawings that follow the shape of the rectangle they fill (a panel, a bar), so a
// texture is made for the rectangle's size rounded up to a step; sizes not drawn for a
// while are let go. Drawing an icon takes milliseconds, so it happens on worker threads
// and the picture appears a frame or two later instead of holding up the first frame.
class IconTextures {
 public:
  using Source = std::function<ImageResult(std::string_view name, int width, int height)>;

  IconTextures(const GlFunctions& gl, Log& log, Source source);
  IconTextures(const IconTextures&) = delete;
  IconTextures& operator=(const IconTextures&) = delete;
  ~IconTextures();

  // The texture for an icon shown at about that many window pixels; 0 while it is still
  // being drawn, and (logged once) when there is no such icon.
  unsigned get(std::string_view name, float width, float height);
  // Uploads the icons finished since the last call; lets go of textures not asked for in
  // the last kKeepFrames calls of this.
  void endFrame();
  // Blocks until every icon asked for so far is drawn and uploaded (tests, screenshots).
  void finishPending();
  std::size_t size() const { return textures_.size(); }
  std::size_t pending() const { return drawing_.size(); }
  // Whether that name turned out not to be an icon.
  bool failed(std::string_view name) const { return failed_.contains(name); }

  static constexpr int kStep = 8;         // pixels a texture side is rounded up to
  static constexpr int kLargest = 1024;   // pixels on a side at most
  static constexpr long kKeepFrames = 600;
  static constexpr std::size_t kWorkers = 4;  // icons drawn at once

  // The texture side drawn for a rectangle side of that many pixels.
  static int roundedSide(float pixels);

 private:
  struct Texture {
    unsigned id = 0;
    long lastUsed = 0;
  };
  using Key = std::tuple<std::string, int, int>;

  void startWaiting();
  void upload(const Key& key, ImageResult drawn);
  void collect(bool wait);

  const GlFunctions& gl_;
  Log& log_;
  Source source_;
  std::map<Key, Texture, std::less<>> textures_;
  std::set<std::string, std::less<>> failed_;
  std::map<Key, std::future<ImageResult>> drawing_;
  std::deque<Key> waiting_;
  long frame_ = 0;
};

}  // namespace bs
