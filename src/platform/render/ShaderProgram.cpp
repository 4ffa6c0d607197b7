/*
 * Turns a pair of GLSL sources into one linked GL program and sends uniform values to it by name.
 * build has to succeed before use and the set overloads, and use has to come before set, since the
 * glUniform calls write to whichever program is current. Locations are cached by name after the
 * first lookup. The GlFunctions table is held by pointer, so it must outlive this object,
 * destructor included.
 */
#include "platform/render/ShaderProgram.h"

#include <vector>

#include <glm/gtc/type_ptr.hpp>

namespace bs {

ShaderProgram::~ShaderProgram() {
  if (program_ && gl_) gl_->deleteProgram(program_);
}

unsigned ShaderProgram::compile(unsigned kind, const char* source, std::string& error) const {
  unsigned shader = gl_->createShader(kind);
  gl_->shaderSource(shader, 1, &source, nullptr);
  gl_->compileShader(shader);
  int ok = 0;
  gl_->getShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    int length = 0;
    gl_->getShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one char, zero-filled, so an empty log still reads as an empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1));
    gl_->getShaderInfoLog(shader, static_cast<int>(text.size()), nullptr, text.data());
    error = name_ + (kind == GL_VERTEX_SHADER ? " vertex" : " fragment") + " shader: " + text.data();
    gl_->deleteShader(shader);
    return 0;
  }
  return shader;
}

std::string ShaderProgram::build(const GlFunctions& gl, std::string_view name, const char* vertexSource,
                                 const char* fragmentSource) {
  gl_ = &gl;
  name_ = std::string(name);
  std::string error;
  unsigned vertex = compile(GL_VERTEX_SHADER, vertexSource, error);
  if (!vertex) return error;
  unsigned fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fragment) {
    gl.deleteShader(vertex);
    return error;
  }
  unsigned program = gl.createProgram();
  gl.attachShader(program, vertex);
  gl.attachShader(program, fragment);
  gl.linkProgram(program);
  // Attached shaders are only flagged for deletion here; GL keeps them until the program goes.
  gl.deleteShader(vertex);
  gl.deleteShader(fragment);
  int ok = 0;
  gl.getProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    std::vector<char> text(2048);
    gl.getProgramInfoLog(program, static_cast<int>(text.size()), nullptr, text.data());
    gl.deleteProgram(program);
    return name_ + " shader program: " + text.data();
  }
  // Stored only once linked, so ready() stays false after a failed first build.
  program_ = program;
  return "";
}

void ShaderProgram::use() const { gl_->useProgram(program_); }

int ShaderProgram::location(const char* uniform) {
  auto found = locations_.find(uniform);
  if (found != locations_.end()) return found->second;
  // A name that is not an active uniform gives -1, which is cached too; GL silently ignores writes
  // to -1.
  int at = gl_->getUniformLocation(program_, uniform);
  locations_.emplace(uniform, at);
  return at;
}

void ShaderProgram::set(const char* uniform, float value) { gl_->uniform1f(location(uniform), value); }
void ShaderProgram::set(const char* uniform, int value) { gl_->uniform1i(location(uniform), value); }
void ShaderProgram::set(const char* uniform, Vector2 v) { gl_->uniform2f(location(uniform), v.x, v.y); }
void ShaderProgram::set(const char* uniform, Vector3 v) { gl_->uniform3f(location(uniform), v.x, v.y, v.z); }
void ShaderProgram::set(const char* uniform, Color c) { gl_->uniform4f(location(uniform), c.r, c.g, c.b, c.a); }
void ShaderProgram::set(const char* uniform, const glm::mat3& m) {
  // No transpose, because glm already stores matrices column by column, as GL expects.
  gl_->uniformMatrix3fv(location(uniform), 1, GL_FALSE, glm::value_ptr(m));
}
void ShaderProgram::set(const char* uniform, const glm::mat4& m) {
  gl_->uniformMatrix4fv(location(uniform), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace bs
