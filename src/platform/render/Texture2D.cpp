/*
 * Draws a texture's id from a shared atomic counter at construction and raises its version
 * whenever its pixels are replaced.
 */
#include "platform/render/Texture2D.h"

#include <atomic>

namespace tv {
namespace {
std::atomic<std::uint64_t> nextTextureId{1};
}

Texture2D::Texture2D(Bitmap image, std::string name)
    : image_(std::move(image)), name_(std::move(name)), id_(nextTextureId++) {}

void Texture2D::SetImage(Bitmap image) {
  image_ = std::move(image);
  ++version_;
}

}  // namespace tv
