#pragma once
// OpenGL 3.3 core entry points for the renderer. The GL library dispatches to whichever context is current
// (an SDL window context or our EGL offscreen one), so the renderer calls GL directly without a loader.
// Only files of src/platform/render include this header.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
