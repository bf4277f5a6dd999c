/*
 * Opens an OpenGL context without a window by trying two EGL routes in turn: a display on Mesa's
 * surfaceless platform, then the default display with a small pbuffer. Each attempt goes through
 * display, initialisation, API choice, config, context and surface in that order, and a failure at
 * any step moves on to the next route. The handles then pass to a GlContext, which must become
 * current before its description can be read and which frees them when destroyed.
 */
#include "platform/render/GlContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "platform/render/GlApi.h"
#include "platform/render/RenderLog.h"

namespace tv {
namespace {

EGLDisplay OpenDisplay(bool surfaceless) {
  if (surfaceless) {
    // An extension function, so it is looked up at run time; without it the caller sees
    // EGL_NO_DISPLAY and goes on to the pbuffer route.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  }
  return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

EGLContext CreateCoreContext(EGLDisplay display, EGLConfig config) {
  const EGLint core[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                         EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
  return eglCreateContext(display, config, EGL_NO_CONTEXT, core);
}

}  // namespace

std::unique_ptr<GlContext> GlContext::CreateOffscreen() {
  for (bool surfaceless : {true, false}) {
    EGLDisplay display = OpenDisplay(surfaceless);
    if (display == EGL_NO_DISPLAY) continue;
    if (!eglInitialize(display, nullptr, nullptr)) continue;
    // Must come before the context is created: EGL starts out bound to OpenGL ES.
    if (!eglBindAPI(EGL_OPENGL_API)) {
      continue;
    }
    const EGLint attribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                              EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                              EGL_DEPTH_SIZE, 24, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // EGL reports success even when no config matches, so the count has to be tested as well.
    if (!eglChooseConfig(display, attribs, &config, 1, &count) || count == 0) {
      continue;
    }
    EGLContext context = CreateCoreContext(display, config);
    if (context == EGL_NO_CONTEXT) {
      continue;
    }
    // The surfaceless route keeps EGL_NO_SURFACE, and MakeCurrent then binds the context with no
    // draw or read surface.
    EGLSurface surface = EGL_NO_SURFACE;
    if (!surfaceless) {
      const EGLint size[] = {EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
      surface = eglCreatePbufferSurface(display, config, size);
      if (surface == EGL_NO_SURFACE) {
        eglDestroyContext(display, context);
        continue;
      }
    }
    std::unique_ptr<GlContext> result(new GlContext());
    result->display_ = display;
    result->context_ = context;
    result->surface_ = surface;
    if (!result->MakeCurrent()) continue;  // the destructor releases what was made
    // glGetString needs a current context, so this follows MakeCurrent.
    result->description_ = std::string(surfaceless ? "surfaceless" : "pbuffer") + ", " +
                           reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", " +
                           reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return result;
  }
  LogRenderError("no offscreen OpenGL 3.3 context: EGL offers neither a surfaceless nor a pbuffer context");
  return nullptr;
}

GlContext::~GlContext() {
  if (!display_) return;
  // Unbinds first, because EGL puts off destroying a context or surface for as long as it is
  // current.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (surface_) eglDestroySurface(display_, surface_);
  if (context_) eglDestroyContext(display_, context_);
  // No eglTerminate: the display is one per process and shared by every context made on it.
}

bool GlContext::MakeCurrent() {
  return eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE;
}

}  // namespace tv
