/*
 * Keeps RGBA8 pixels and moves them between image files, encoded memory and float colours. Load
 * and Decode let stb_image expand the source to four channels, then pass its buffer to FromStb,
 * which makes the Bitmap.
 */
#include "platform/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cassert>
#include <cstring>

#include "platform/render/RenderLog.h"

namespace tv {
namespace {

// Adding 0.5 before the truncating cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Takes ownership of `data`, which must come from stb_image and hold w * h * 4 bytes; it is freed
// once copied.
Bitmap FromStb(std::uint8_t* data, int w, int h) {
  Bitmap image(w, h);
  std::memcpy(image.pixels().data(), data, static_cast<std::size_t>(w) * h * 4);
  stbi_image_free(data);
  return image;
}

}  // namespace

Bitmap::Bitmap(int width, int height, glm::vec4 fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  // Uses the clamped members, because a negative argument would turn into a huge size_t.
  pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
  const std::uint8_t c[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  for (std::size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], c, 4);
}

Bitmap Bitmap::Load(const std::string& path) {
  int w = 0, h = 0, channels = 0;
  std::uint8_t* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) {
    LogRenderError("cannot read image '" + path + "': " + (stbi_failure_reason() ? stbi_failure_reason() : "?"));
    return {};
  }
  return FromStb(data, w, h);
}

Bitmap Bitmap::Decode(const std::uint8_t* bytes, std::size_t size) {
  int w = 0, h = 0, channels = 0;
  std::uint8_t* data = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 4);
  if (!data) return {};
  return FromStb(data, w, h);
}

bool Bitmap::SavePng(const std::string& path) const {
  // Rows are tightly packed, so the stride is width_ * 4.
  if (empty() || !stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4)) {
    LogRenderError("cannot write PNG '" + path + "'");
    return false;
  }
  return true;
}

glm::vec4 Bitmap::GetPixel(int x, int y) const {
  assert(x >= 0 && y >= 0 && x < width_ && y < height_ && "Bitmap::GetPixel out of range");
  // In a picture 10 wide, (3, 2) is pixel 23 and starts at byte 92.
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Bitmap::SetPixel(int x, int y, glm::vec4 color) {
  assert(x >= 0 && y >= 0 && x < width_ && y < height_ && "Bitmap::SetPixel out of range");
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = ToByte(color.r);
  p[1] = ToByte(color.g);
  p[2] = ToByte(color.b);
  p[3] = ToByte(color.a);
}

void Bitmap::FlipVertical() {
  const std::size_t row = static_cast<std::size_t>(width_) * 4;
  std::vector<std::uint8_t> tmp(row);
  // Stops halfway, since going on would swap the rows back. With 5 rows, 0 and 4 then 1 and 3
  // change places and row 2 stays.
  for (int y = 0; y < height_ / 2; ++y) {
    std::uint8_t* a = &pixels_[y * row];
    std::uint8_t* b = &pixels_[(height_ - 1 - y) * row];
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
}

}  // namespace tv
