/*
 * Holds the OpenGL functions as a table of typed pointers, so render code calls them through an
 * object handed to it instead of linking against GL symbols. One macro lists the rows, each with a
 * pointer type, a member name and a GL symbol, and code that needs the rows passes in a macro that
 * says what to make of each. The struct expands the list into members that start null, and load is
 * the step that fills them, so it has to run before the first call through the table. A further GL
 * function needs just one more row to become a member.
 */
#pragma once

#include <string>

#include <GL/glcorearb.h>

namespace bs {

// The OpenGL 3.3 core entry points the renderer uses, loaded once from the context's
// own loader (SDL_GL_GetProcAddress). Works alike under GLX and EGL.
#define BS_GL_FUNCTIONS(X)                                                      \
  X(PFNGLGETSTRINGPROC, getString, "glGetString")                               \
  X(PFNGLGETINTEGERVPROC, getIntegerv, "glGetIntegerv")                         \
  X(PFNGLGETERRORPROC, getError, "glGetError")                                  \
  X(PFNGLVIEWPORTPROC, viewport, "glViewport")                                  \
  X(PFNGLCLEARCOLORPROC, clearColor, "glClearColor")                            \
  X(PFNGLCLEARPROC, clear, "glClear")                                           \
  X(PFNGLENABLEPROC, enable, "glEnable")                                        \
  X(PFNGLDISABLEPROC, disable, "glDisable")                                     \
  X(PFNGLBLENDFUNCPROC, blendFunc, "glBlendFunc")                               \
  X(PFNGLBLENDFUNCSEPARATEPROC, blendFuncSeparate, "glBlendFuncSeparate")       \
  X(PFNGLDEPTHMASKPROC, depthMask, "glDepthMask")                               \
  X(PFNGLDEPTHFUNCPROC, depthFunc, "glDepthFunc")                               \
  X(PFNGLCULLFACEPROC, cullFace, "glCullFace")                                  \
  X(PFNGLFRONTFACEPROC, frontFace, "glFrontFace")                               \
  X(PFNGLFINISHPROC, finish, "glFinish")                                        \
  X(PFNGLREADBUFFERPROC, readBuffer, "glReadBuffer")                            \
  X(PFNGLREADPIXELSPROC, readPixels, "glReadPixels")                            \
  X(PFNGLPIXELSTOREIPROC, pixelStorei, "glPixelStorei")                         \
  X(PFNGLCREATESHADERPROC, createShader, "glCreateShader")                      \
  X(PFNGLSHADERSOURCEPROC, shaderSource, "glShaderSource")                      \
  X(PFNGLCOMPILESHADERPROC, compileShader, "glCompileShader")                   \
  X(PFNGLGETSHADERIVPROC, getShaderiv, "glGetShaderiv")                         \
  X(PFNGLGETSHADERINFOLOGPROC, getShaderInfoLog, "glGetShaderInfoLog")          \
  X(PFNGLDELETESHADERPROC, deleteShader, "glDeleteShader")                      \
  X(PFNGLCREATEPROGRAMPROC, createProgram, "glCreateProgram")                   \
  X(PFNGLATTACHSHADERPROC, attachShader, "glAttachShader")                      \
  X(PFNGLLINKPROGRAMPROC, linkProgram, "glLinkProgram")                         \
  X(PFNGLGETPROGRAMIVPROC, getProgramiv, "glGetProgramiv")                      \
  X(PFNGLGETPROGRAMINFOLOGPROC, getProgramInfoLog, "glGetProgramInfoLog")       \
  X(PFNGLDELETEPROGRAMPROC, deleteProgram, "glDeleteProgram")                   \
  X(PFNGLUSEPROGRAMPROC, useProgram, "glUseProgram")                            \
  X(PFNGLGETUNIFORMLOCATIONPROC, getUniformLocation, "glGetUniformLocation")    \
  X(PFNGLUNIFORM1IPROC, uniform1i, "glUniform1i")                               \
  X(PFNGLUNIFORM1FPROC, uniform1f, "glUniform1f")                               \
  X(PFNGLUNIFORM2FPROC, uniform2f, "glUniform2f")                               \
  X(PFNGLUNIFORM3FPROC, uniform3f, "glUniform3f")                               \
  X(PFNGLUNIFORM4FPROC, uniform4f, "glUniform4f")                               \
  X(PFNGLUNIFORMMATRIX3FVPROC, uniformMatrix3fv, "glUniformMatrix3fv")          \
  X(PFNGLUNIFORMMATRIX4FVPROC, uniformMatrix4fv, "glUniformMatrix4fv")          \
  X(PFNGLGENVERTEXARRAYSPROC, genVertexArrays, "glGenVertexArrays")             \
  X(PFNGLBINDVERTEXARRAYPROC, bindVertexArray, "glBindVertexArray")             \
  X(PFNGLDELETEVERTEXARRAYSPROC, deleteVertexArrays, "glDeleteVertexArrays")    \
  X(PFNGLGENBUFFERSPROC, genBuffers, "glGenBuffers")                            \
  X(PFNGLBINDBUFFERPROC, bindBuffer, "glBindBuffer")                            \
  X(PFNGLBUFFERDATAPROC, bufferData, "glBufferData")                            \
  X(PFNGLBUFFERSUBDATAPROC, bufferSubData, "glBufferSubData")                   \
  X(PFNGLDELETEBUFFERSPROC, deleteBuffers, "glDeleteBuffers")                   \
  X(PFNGLVERTEXATTRIBPOINTERPROC, vertexAttribPointer, "glVertexAttribPointer") \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, enableVertexAttribArray, "glEnableVertexAttribArray") \
  X(PFNGLVERTEXATTRIBDIVISORPROC, vertexAttribDivisor, "glVertexAttribDivisor") \
  X(PFNGLDRAWARRAYSPROC, drawArrays, "glDrawArrays")                            \
  X(PFNGLDRAWELEMENTSPROC, drawElements, "glDrawElements")                      \
  X(PFNGLDRAWARRAYSINSTANCEDPROC, drawArraysInstanced, "glDrawArraysInstanced") \
  X(PFNGLGENTEXTURESPROC, genTextures, "glGenTextures")                         \
  X(PFNGLBINDTEXTUREPROC, bindTexture, "glBindTexture")                         \
  X(PFNGLTEXIMAGE2DPROC, texImage2D, "glTexImage2D")                            \
  X(PFNGLTEXPARAMETERIPROC, texParameteri, "glTexParameteri")                   \
  X(PFNGLDELETETEXTURESPROC, deleteTextures, "glDeleteTextures")                \
  X(PFNGLACTIVETEXTUREPROC, activeTexture, "glActiveTexture")                   \
  X(PFNGLGENERATEMIPMAPPROC, generateMipmap, "glGenerateMipmap")

// The members are plain function pointers, so a call looks like a method call, as in
// gl.clear(GL_COLOR_BUFFER_BIT), but goes straight to the driver. Calling one that is still null
// is undefined behaviour, which is why the string given by load matters: a name in it means that
// member cannot be used. IconTextures, MeshLibrary, MeshPass and ParticlePass keep a reference or
// pointer to the table rather than a copy, and some call through it in their destructors, so it
// must outlive them and stay at the same address.
struct GlFunctions {
// Turns one row into one member: the row for glClear becomes "PFNGLCLEARPROC clear = nullptr;".
// The symbol string is not needed for a declaration and is dropped here. The PFN types come from
// glcorearb.h and carry the full signature and calling convention, so the compiler checks
// arguments as it would for an ordinary function.
#define BS_GL_DECLARE(type, member, symbol) type member = nullptr;
  // Expands to the whole list of members in row order. The helper macro is undefined right after,
  // so it does not leak into the files that include this header, while BS_GL_FUNCTIONS itself
  // stays defined and can be expanded again with another macro.
  BS_GL_FUNCTIONS(BS_GL_DECLARE)
#undef BS_GL_DECLARE

  using Loader = void* (*)(const char* symbol);
  // Fills the table from the loader; gives the names it could not find ("" when none).
  std::string load(Loader loader);
};

}  // namespace bs
