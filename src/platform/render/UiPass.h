#pragma once
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/GlObjects.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/RenderStats.h"

namespace tv {

class TextureCache;
class TextRenderer;

/// Draws the UI list over the whole target in pixels, origin bottom-left: plain, sliced and filled images and
/// texts. Consecutive items sharing a texture and clip rect go out as one draw call.
class UiPass {
 public:
  UiPass(TextureCache& textures, TextRenderer& texts);
  bool ok() const { return static_cast<bool>(program_); }
  void Draw(const std::vector<UiItem>& items, glm::ivec2 target, RenderStats& stats);

  struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
  };
  /// Triangles of one image (exposed for tests of the fill geometry). Appends to `out`.
  static void BuildRect(const UiRect& rect, std::vector<Vertex>& out);

 private:
  struct Batch {
    GLuint texture;
    std::optional<glm::vec4> clip;
    std::size_t first, count;
  };
  void Add(GLuint texture, const std::optional<glm::vec4>& clip, std::size_t firstVertex);

  TextureCache& textures_;
  TextRenderer& texts_;
  gl::Program program_;
  GLint uTargetSize_ = -1, uTexture_ = -1;
  gl::VertexArray vao_;
  gl::Buffer vbo_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace tv
