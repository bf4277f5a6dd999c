#pragma once
#include <memory>
#include <string>

namespace tv {

/// A headless OpenGL 3.3 core context on EGL (Mesa surfaceless platform, else a 16x16 pbuffer on the default
/// display). Needs no display server; used for screenshots, tests and benchmarks. The window uses its own SDL
/// context instead; the renderer works on whichever is current.
class GlContext {
 public:
  /// Creates the context and makes it current. Returns null (with one log line) when EGL offers no usable
  /// OpenGL context on this machine.
  static std::unique_ptr<GlContext> CreateOffscreen();
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  /// Makes this context current on the calling thread; false when EGL refuses.
  bool MakeCurrent();
  /// "surfaceless" or "pbuffer", then the GL renderer and version strings.
  const std::string& description() const { return description_; }

 private:
  GlContext() = default;
  void* display_ = nullptr;
  void* context_ = nullptr;
  void* surface_ = nullptr;
  std::string description_;
};

}  // namespace tv
