/*
 * Draws the built-in shapes from signed distance functions. Get looks in its cache and otherwise
 * calls Build, which picks the distance formula for the name and passes it to Make; Make samples
 * it at each pixel and turns the distance into alpha. Segment and Polygon supply the distances for
 * shapes made of strokes or corners.
 */
#include "platform/render/SpriteShapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include <glm/geometric.hpp>

namespace tv::SpriteShapes {
namespace {

// Signed distance (pixels, negative inside) of a point p in a size x size picture.
using Distance = std::function<float(glm::vec2 p, float size)>;

// Clamps the projection of p onto the line to the segment's ends, then measures to that point.
// Callers subtract a radius to get a stroke with round ends. The ends must differ, or the division
// is 0/0.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 pa = p - a, ba = b - a;
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h);
}

// Keeps the smallest squared distance to an edge and takes one root at the end. The sign flips at
// each edge crossed by a horizontal ray from p, so an odd number of crossings means inside. Needs
// at least one vertex, and neighbouring vertices must differ.
float Polygon(glm::vec2 p, const std::vector<glm::vec2>& v) {
  float d = glm::dot(p - v[0], p - v[0]);
  float s = 1.0f;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const glm::vec2 e = v[j] - v[i], w = p - v[i];
    const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    d = std::min(d, glm::dot(b, b));
    // One comparison includes equality and the other doesn't, so a vertex shared by two edges
    // isn't counted twice.
    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

std::shared_ptr<const Sprite> Make(const char* name, int size, const Distance& distance, float border = 0,
                                   float alphaFalloff = 1.0f) {
  Bitmap image(size, size);
  const float s = static_cast<float>(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Shapes are written with y up; the image stores the top row first.
      const glm::vec2 p(x + 0.5f, s - (y + 0.5f));
      const float d = distance(p, s);
      // Alpha is 0.5 on the outline and runs from 1 to 0 across alphaFalloff pixels: with 1, a
      // distance of -0.5 is opaque and 0.5 is clear.
      float a = std::clamp(0.5f - d / alphaFalloff, 0.0f, 1.0f);
      image.SetPixel(x, y, glm::vec4(1.0f, 1.0f, 1.0f, a));
    }
  }
  auto texture = std::make_shared<Texture2D>(std::move(image), name);
  return std::make_shared<const Sprite>(texture, glm::vec4(0, 0, size, size), glm::vec2(0.5f), 100.0f,
                                        glm::vec4(border), name);
}

std::shared_ptr<const Sprite> Build(std::string_view name) {
  const glm::vec2 c(32.0f);
  // A constant distance far inside makes every pixel opaque.
  if (name == "Square") return Make("Square", 8, [](glm::vec2, float) { return -8.0f; });
  if (name == "Circle")
    return Make("Circle", 64, [c](glm::vec2 p, float) { return glm::length(p - c) - 31.0f; });
  if (name == "RoundedRect")
    return Make("RoundedRect", 32, [](glm::vec2 p, float s) {
      // At size 32 this leaves an inner box of half size 16 - 1 - 10 = 5, rounded by 10, with a 1
      // px margin. The 12 px border covers margin and corner together, so slicing doesn't stretch
      // the curve.
      const glm::vec2 q = glm::abs(p - glm::vec2(s / 2)) - glm::vec2(s / 2 - 1 - 10);
      return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - 10.0f;
    }, 12.0f);
  // The band reaches 5 px to each side of radius 26, so from 21 to 31.
  if (name == "Ring")
    return Make("Ring", 64, [c](glm::vec2 p, float) { return std::abs(glm::length(p - c) - 26.0f) - 5.0f; });
  // Radius 8 with a falloff of 16 fades from opaque at the centre to clear at the picture's edge,
  // 16 px out.
  if (name == "SoftDot")
    return Make("SoftDot", 32, [](glm::vec2 p, float s) { return glm::length(p - glm::vec2(s / 2)) - 8.0f; },
                0.0f, 16.0f);
  if (name == "Triangle")
    return Make("Triangle", 64, [](glm::vec2 p, float) { return Polygon(p, {{6, 8}, {58, 8}, {32, 58}}); });
  if (name == "Arrow")
    return Make("Arrow", 64, [](glm::vec2 p, float) {
      return Polygon(p, {{6, 24}, {34, 24}, {34, 10}, {60, 32}, {34, 54}, {34, 40}, {6, 40}});
    });
  if (name == "Cross")
    return Make("Cross", 64, [](glm::vec2 p, float) {
      // The smaller of two distances joins the two strokes into one shape.
      return std::min(Segment(p, {12, 12}, {52, 52}), Segment(p, {12, 52}, {52, 12})) - 6.0f;
    });
  if (name == "Check")
    return Make("Check", 64, [](glm::vec2 p, float) {
      return std::min(Segment(p, {10, 34}, {26, 16}), Segment(p, {26, 16}, {54, 50})) - 6.0f;
    });
  if (name == "Star")
    return Make("Star", 64, [c](glm::vec2 p, float) {
      std::vector<glm::vec2> v;
      for (int i = 0; i < 10; ++i) {
        // Starts at 90 degrees so that a point faces up, then steps 36 degrees between outer and
        // inner corners.
        const float a = 3.14159265f / 2 + i * 3.14159265f / 5;
        const float r = (i % 2 == 0) ? 30.0f : 12.0f;
        v.push_back(c + r * glm::vec2(std::cos(a), std::sin(a)));
      }
      return Polygon(p, v);
    });
  if (name == "Heart")
    return Make("Heart", 64, [](glm::vec2 p, float) {
      // Two circles of radius 14 form the top; the polygon below them adds the point and fills the
      // gap.
      const float lobes = std::min(glm::length(p - glm::vec2(22, 40)), glm::length(p - glm::vec2(42, 40))) - 14;
      return std::min(lobes, Polygon(p, {{9.5f, 35}, {32, 8}, {54.5f, 35}, {32, 40}}));
    });
  // With radius 6 and falloff 8 the blade is opaque up to 2 px from its centre line and clear from
  // 10 px.
  if (name == "Blade")
    return Make("Blade", 64, [](glm::vec2 p, float) { return Segment(p, {32, 4}, {32, 60}) - 6.0f; }, 0.0f,
                8.0f);
  return nullptr;
}

}  // namespace

// The cache holds a reference for the life of the process, so a shape isn't drawn twice. Unknown
// names aren't stored and run through Build again on each call.
std::shared_ptr<const Sprite> Get(std::string_view name) {
  static std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  auto sprite = Build(name);
  if (sprite) cache.emplace(std::string(name), sprite);
  return sprite;
}

const std::shared_ptr<Texture2D>& WhiteTexture() {
  static const std::shared_ptr<Texture2D> white =
      std::make_shared<Texture2D>(Bitmap(4, 4, glm::vec4(1.0f)), "White");
  return white;
}

}  // namespace tv::SpriteShapes
