#pragma once
// RAII owners of OpenGL names. Each must be destroyed while its context is current.
#include <string>
#include <utility>

#include "platform/render/GlApi.h"

namespace tv::gl {

/// Owns one GL name; `Deleter` frees it.
template <void (*Deleter)(GLuint)>
class Name {
 public:
  Name() = default;
  explicit Name(GLuint id) : id_(id) {}
  ~Name() { Reset(); }
  Name(Name&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
  Name& operator=(Name&& o) noexcept {
    if (this != &o) {
      Reset();
      id_ = std::exchange(o.id_, 0);
    }
    return *this;
  }
  GLuint get() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  void Reset() {
    if (id_) Deleter(id_);
    id_ = 0;
  }

 private:
  GLuint id_ = 0;
};

void DeleteBuffer(GLuint id);
void DeleteVertexArray(GLuint id);
void DeleteTexture(GLuint id);
void DeleteProgram(GLuint id);
void DeleteFramebuffer(GLuint id);
void DeleteRenderbuffer(GLuint id);

using Buffer = Name<DeleteBuffer>;
using VertexArray = Name<DeleteVertexArray>;
using Texture = Name<DeleteTexture>;
using Program = Name<DeleteProgram>;
using Framebuffer = Name<DeleteFramebuffer>;
using Renderbuffer = Name<DeleteRenderbuffer>;

Buffer MakeBuffer();
VertexArray MakeVertexArray();

/// Compiles and links a vertex + fragment program; an empty Program (and one log line naming `label`) on error.
Program BuildProgram(const std::string& label, const std::string& vertexSource, const std::string& fragmentSource);

}  // namespace tv::gl
