#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/Bitmap.h"

namespace tv {

/// A picture the renderer can sample: its pixels live here, the GPU copy is made and cached by the renderer
/// on first use (keyed by `id()`, refreshed when `version()` changes). Share it with std::shared_ptr.
class Texture2D {
 public:
  enum class Wrap { Clamp, Repeat };

  explicit Texture2D(Bitmap image, std::string name = {});

  const std::string& name() const { return name_; }
  const Bitmap& image() const { return image_; }
  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  /// Replaces the pixels; the renderer uploads them again on next use.
  void SetImage(Bitmap image);

  Wrap wrapMode = Wrap::Clamp;
  /// Bilinear filtering when true, nearest when false.
  bool filterBilinear = true;

  /// Unique for the life of the process; never reused.
  std::uint64_t id() const { return id_; }
  std::uint32_t version() const { return version_; }

 private:
  Bitmap image_;
  std::string name_;
  std::uint64_t id_;
  std::uint32_t version_ = 1;
};

}  // namespace tv
