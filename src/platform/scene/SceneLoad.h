#pragma once

#include <memory>
#include <string>

namespace bs {

class Scene;
class SceneFileBuilder;

// A scene being loaded in the background: progress 0 to 1, and done once the new scene
// is the current one. A failed load leaves the current scene in place.
class SceneLoad {
 public:
  explicit SceneLoad(std::string name);
  ~SceneLoad();

  const std::string& name() const { return name_; }
  float progress() const { return progress_; }
  bool done() const { return done_; }
  bool failed() const { return failed_; }
  const std::string& error() const { return error_; }

 private:
  friend class Engine;
  std::string name_;
  float progress_ = 0.0f;
  bool done_ = false;
  bool failed_ = false;
  bool started_ = false;
  bool cancelled_ = false;
  std::string error_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<SceneFileBuilder> builder_;
};

}  // namespace bs
