/*
 * Defines the constructor and destructor where Scene and SceneFileBuilder are complete types,
 * which deleting the unique_ptr members requires.
 */
#include "platform/scene/SceneLoad.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneFileBuilder.h"

namespace bs {

SceneLoad::SceneLoad(std::string name) : name_(std::move(name)) {}

SceneLoad::~SceneLoad() = default;

}  // namespace bs
