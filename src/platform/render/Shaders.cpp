/*
 * Holds the GLSL text that draws the 3D world and the 2D UI, and the define lines that specialise
 * the world text. A world program is put together from a #version line, the result of WorldDefines
 * and then the stage's source. Both stages need the same defines, because those switch the out
 * declarations of one and the matching in declarations of the other. The vertex stage places the
 * point and works out fog and, for lit meshes, directional light; the fragment stage adds the
 * remaining light and blends in the fog. The UI sources carry their own #version line and take no
 * defines.
 */
#include "platform/render/Shaders.h"

namespace tv::shaders {

// LIT brings in normals and lighting, TEXTURED the texture sample, and STICK or BALL swap the
// instanced mesh inputs for the camera-facing quad inputs. The two unlit variants pass the base
// colour straight to the fog step. Each define ends in a newline because a preprocessor directive
// runs to the end of its line.
const char* WorldDefines(WorldVariant variant) {
  switch (variant) {
    case WorldVariant::Mesh: return "#define LIT 1\n";
    case WorldVariant::MeshTextured: return "#define LIT 1\n#define TEXTURED 1\n";
    case WorldVariant::Stick: return "#define LIT 1\n#define STICK 1\n";
    case WorldVariant::Ball: return "#define LIT 1\n#define BALL 1\n";
    case WorldVariant::Unlit: return "\n";
    case WorldVariant::UnlitTextured: return "#define TEXTURED 1\n";
  }
  // Reached only by a value outside the enumerators, which is then drawn like Unlit.
  return "\n";
}

// A stick corner slides along the axis by y and sideways by x times radius: with a stick from
// (0,0,0) to (0,2,0) and the eye at (0,1,5), corner (1, 0.5, 0.1) lands at (0.1, 1, 0). When the
// cross product is nearly zero (a stick pointing at the eye, a ball seen from straight above) the
// X axis stands in, as a zero vector can't be normalised. iModel fills locations 4 to 7, so iColor
// starts at 8. Linear fog from 10 to 30 gives 0.5 at distance 20.
const char* const kWorldVertex = R"(
#if defined(STICK) || defined(BALL)
// Figures come as one vertex stream, four corners per stick or ball (no instancing: the software
// rasterizer pays per instance, and a battle has thousands of sticks).
layout(location = 0) in vec3 aFrom;    // stick start, or ball centre
layout(location = 1) in vec3 aTo;      // stick end
layout(location = 2) in vec4 aCorner;  // x across (-1..1), y along (stick 0..1, ball -1..1), z radius
layout(location = 3) in vec4 aColor;
#else
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iUvTransform;
layout(location = 10) in vec4 iParams;  // y fogged, z additive
#endif
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uAmbient;
uniform int uDirectionalCount;
uniform vec4 uLightDirection[4];
uniform vec4 uLightColor[4];
uniform int uFogMode;
uniform vec4 uFogParams;
out vec3 vWorld;
out float vFog;  // 1: no fog, 0: only fog
#if defined(LIT) && !defined(STICK) && !defined(BALL)
out vec3 vLight;  // ambient and directional light, per vertex (exact on flat faces)
#endif
out vec2 vUv;
out vec4 vColor;
flat out vec2 vEffect;
#ifdef LIT
out vec3 vNormal;
#endif
#if defined(STICK) || defined(BALL)
out vec3 vSide;
#endif
#ifdef BALL
out vec3 vUp;
#endif
void main() {
#if defined(STICK)
  // The quad runs along the stick and turns about it to face the camera.
  vec3 axis = aTo - aFrom;
  vec3 base = aFrom + axis * aCorner.y;
  vec3 toEye = normalize(uCameraPosition - base);
  vec3 side = cross(axis, toEye);
  side = dot(side, side) > 1e-12 ? normalize(side) : vec3(1.0, 0.0, 0.0);
  vec4 world = vec4(base + side * (aCorner.x * aCorner.z), 1.0);
  vNormal = normalize(cross(side, axis));
  if (dot(vNormal, toEye) < 0.0) vNormal = -vNormal;
  vSide = side;
  vUv = vec2(aCorner.x * 0.5 + 0.5, aCorner.y);
  vColor = aColor;
  vEffect = vec2(1.0, 0.0);
#elif defined(BALL)
  // A camera-facing square around the centre.
  vec3 toEye = normalize(uCameraPosition - aFrom);
  vec3 right = cross(vec3(0.0, 1.0, 0.0), toEye);
  right = dot(right, right) > 1e-12 ? normalize(right) : vec3(1.0, 0.0, 0.0);
  vec3 up = cross(toEye, right);
  vec4 world = vec4(aFrom + (right * aCorner.x + up * aCorner.y) * aCorner.z, 1.0);
  vNormal = toEye;
  vSide = right;
  vUp = up;
  vUv = aCorner.xy * 0.5 + 0.5;
  vColor = aColor;
  vEffect = vec2(1.0, 0.0);
#else
  vec4 world = iModel * vec4(aPosition, 1.0);
#ifdef LIT
  // Exact for uniform scale and for normals along a scaled axis (box faces); close enough elsewhere.
  vNormal = mat3(iModel) * aNormal;
  vec3 n = normalize(vNormal);
  vLight = uAmbient;
  for (int i = 0; i < uDirectionalCount; ++i) {
    vLight += uLightColor[i].rgb * max(dot(n, -uLightDirection[i].xyz), 0.0);
  }
#endif
  vUv = iUvTransform.xy + aUv * iUvTransform.zw;
  vColor = aColor * iColor;
  vEffect = iParams.yz;
#endif
  vWorld = world.xyz;
  // Fog per vertex: the software rasterizer pays for every per-pixel instruction on a full-screen ground.
  vFog = 1.0;
  if (uFogMode != 0 && vEffect.x > 0.5) {
    float d = length(vWorld - uCameraPosition);
    if (uFogMode == 1) vFog = (uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 1e-4);
    else if (uFogMode == 2) vFog = exp(-uFogParams.x * d);
    else vFog = exp(-(uFogParams.x * d) * (uFogParams.x * d));
    vFog = clamp(vFog, 0.0, 1.0);
  }
  gl_Position = uViewProjection * world;
}
)";

// Point light fades as (1 - d²/range²)², so half the range leaves 0.5625 and the full range
// nothing. A spot fades in from the cone's edge over 15% of the way to cosine 1: an edge of 0.8 is
// fully lit from 0.83. Discarding r2 above 1 cuts the ball's outline and also keeps the later
// square root real. Additive draws fade to black rather than to the fog colour, since adding black
// leaves the picture unchanged. The light arrays have the size of kMaxLights, so a change there
// must be made in both stages too.
const char* const kWorldFragment = R"(
in vec3 vWorld;
in float vFog;
in vec2 vUv;
in vec4 vColor;
flat in vec2 vEffect;  // x fogged, y additive
#if defined(LIT) && !defined(STICK) && !defined(BALL)
in vec3 vLight;
#endif
#ifdef LIT
in vec3 vNormal;
#endif
#if defined(STICK) || defined(BALL)
in vec3 vSide;
#endif
#ifdef BALL
in vec3 vUp;
#endif
uniform sampler2D uTexture;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uDirectionalCount;    // lights [0, uDirectionalCount) are directional
uniform int uLightCount;          // the rest up to uLightCount are point (w = 1) or spot (w = 2) lights
uniform vec4 uLightPosition[4];   // xyz position, w type
uniform vec4 uLightDirection[4];  // xyz direction of travel, w cosine of the spot half angle
uniform vec4 uLightColor[4];      // rgb colour * intensity, w range
uniform int uFogMode;             // 0 off, 1 linear, 2 exp, 3 exp2
uniform vec4 uFogParams;          // x density, y start, z end
uniform vec3 uFogColor;
out vec4 oColor;
void main() {
#ifdef BALL
  vec2 q = vUv * 2.0 - 1.0;
  float r2 = dot(q, q);
  if (r2 > 1.0) discard;  // the ball's outline
#endif
#ifdef TEXTURED
  vec4 base = vColor * texture(uTexture, vUv);
#else
  vec4 base = vColor;
#endif
  vec3 color = base.rgb;
#ifdef LIT
#if defined(STICK) || defined(BALL)
#if defined(STICK)
  // Round the stick: across it the normal turns from one side through the viewer to the other side.
  float x = clamp(vUv.x * 2.0 - 1.0, -1.0, 1.0);
  vec3 n = normalize(vSide * x + normalize(vNormal) * sqrt(1.0 - x * x));
#else
  vec3 n = normalize(vSide * q.x + vUp * q.y + vNormal * sqrt(1.0 - r2));
#endif
  vec3 light = uAmbient;
  for (int i = 0; i < uDirectionalCount; ++i) {
    light += uLightColor[i].rgb * max(dot(n, -uLightDirection[i].xyz), 0.0);
  }
#else
  vec3 light = vLight;
#endif
  for (int i = uDirectionalCount; i < uLightCount; ++i) {
#if !defined(STICK) && !defined(BALL)
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
#endif
    vec3 toLight = uLightPosition[i].xyz - vWorld;
    float dist = length(toLight);
    vec3 l = toLight / max(dist, 1e-4);
    float fall = clamp(1.0 - (dist * dist) / (uLightColor[i].w * uLightColor[i].w), 0.0, 1.0);
    float atten = fall * fall;
    if (uLightPosition[i].w > 1.5) {
      float c = dot(-l, uLightDirection[i].xyz);
      atten *= smoothstep(uLightDirection[i].w, mix(uLightDirection[i].w, 1.0, 0.15), c);
    }
    light += uLightColor[i].rgb * max(dot(n, l), 0.0) * atten;
  }
  color *= light;
#endif
  color = mix(vEffect.y > 0.5 ? vec3(0.0) : uFogColor, color, vFog);
  oColor = vec4(color, base.a);
}
)";

// Maps pixels to clip space, 0 to -1 and the target size to +1: on a target 800 wide, x = 200
// becomes -0.5. The y axis isn't flipped, so pixel row 0 is the bottom edge. Depth is the same for
// every vertex, so it can't order overlapping elements.
const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uTargetSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uTargetSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A white texel leaves the vertex colour as it is, so plain coloured shapes can use the same
// program as pictures.
const char* const kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 oColor;
void main() { oColor = vColor * texture(uTexture, vUv); }
)";

}  // namespace tv::shaders
