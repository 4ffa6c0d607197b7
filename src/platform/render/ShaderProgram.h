#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/render/GlFunctions.h"

namespace bs {

// A linked vertex and fragment shader with its uniforms looked up by name once.
class ShaderProgram {
 public:
  ShaderProgram() = default;
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  // Compiles and links; gives the compiler's message, naming the shader, on failure.
  std::string build(const GlFunctions& gl, std::string_view name, const char* vertexSource,
                    const char* fragmentSource);
  void use() const;
  bool ready() const { return program_ != 0; }

  void set(const char* uniform, float value);
  void set(const char* uniform, int value);
  void set(const char* uniform, Vector2 value);
  void set(const char* uniform, Vector3 value);
  void set(const char* uniform, Color value);
  void set(const char* uniform, const glm::mat3& value);
  void set(const char* uniform, const glm::mat4& value);

 private:
  int location(const char* uniform);
  unsigned compile(unsigned kind, const char* source, std::string& error) const;

  const GlFunctions* gl_ = nullptr;
  unsigned program_ = 0;
  std::string name_;
  std::unordered_map<std::string, int> locations_;
};

}  // namespace bs
