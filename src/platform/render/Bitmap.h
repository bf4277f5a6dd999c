#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace tv {

/// An RGBA8 picture in file order: row 0 is the top row. Plain value type.
class Bitmap {
 public:
  Bitmap() = default;
  /// A width x height picture filled with `fill` (components 0..1). Negative sizes become 0.
  Bitmap(int width, int height, glm::vec4 fill = glm::vec4(0.0f));

  /// Reads a PNG (or any format stb_image knows). Returns an empty image and logs the path when the file is
  /// missing or broken.
  static Bitmap Load(const std::string& path);
  /// Decodes an encoded picture held in memory; empty on failure.
  static Bitmap Decode(const std::uint8_t* data, std::size_t size);
  /// Writes a PNG; false (with a log line) when the file cannot be written or the image is empty.
  bool SavePng(const std::string& path) const;

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  /// width * height * 4 bytes, rows top to bottom.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  std::vector<std::uint8_t>& pixels() { return pixels_; }

  /// Pixel at (x, y), y counted from the top; components 0..1. Asserts in range.
  glm::vec4 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, glm::vec4 color);
  /// Swaps row order (GL read-backs come bottom row first).
  void FlipVertical();

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace tv
