/*
 * Builds two complete RenderFrames by hand, without an engine or components. TinyScene has a few
 * objects and one button; Battle scales with the requested number of figures and solids and adds
 * fog, particles, a trail and a full battle UI. Small helpers fill in the camera, light,
 * transforms, panels and labels. Positions, poses and colours follow from loop indices and
 * arguments, with no random numbers or clock, so the same arguments describe the same scene.
 */
#include "platform/render/SampleFrames.h"

#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/CameraMath.h"
#include "platform/render/SpriteShapes.h"

namespace tv::SampleFrames {
namespace {

// Scale acts on the mesh first, then the turn about +Y, then the move. The scale therefore follows
// the object's own axes, and the position is not scaled.
glm::mat4 Place(glm::vec3 position, float yawDeg, glm::vec3 scale = glm::vec3(1.0f)) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
  m = glm::rotate(m, glm::radians(yawDeg), glm::vec3(0, 1, 0));
  return glm::scale(m, scale);
}

// The aspect ratio divides by height, so height must not be 0. The viewport and culling mask keep
// their defaults: the full target and every layer.
CameraView Camera(glm::vec3 eye, glm::vec3 target, float fov, int width, int height, glm::vec4 sky) {
  CameraView c;
  c.view = CameraMath::LookAt(eye, target);
  c.projection = CameraMath::Perspective(fov, static_cast<float>(width) / static_cast<float>(height), 0.3f, 1000.0f);
  c.position = eye;
  c.clearColor = sky;
  return c;
}

FrameLight Sun() {
  FrameLight sun;
  sun.type = LightType::Directional;
  sun.direction = glm::normalize(glm::vec3(0.4f, -1.0f, 0.6f));
  sun.color = glm::vec3(0.95f, 0.92f, 0.85f);
  return sun;
}

UiRect Panel(glm::vec4 rect, glm::vec4 color, const char* sprite = "RoundedRect") {
  UiRect r;
  r.rect = rect;
  r.color = color;
  // Only a raw pointer is stored, so the shape must stay owned elsewhere until the frame has been
  // rendered. A null name leaves the rectangle without a sprite.
  r.sprite = sprite ? SpriteShapes::Get(sprite).get() : nullptr;
  r.type = UiImageType::Sliced;
  return r;
}

UiText Label(std::string text, glm::vec4 rect, float size, glm::vec4 color, TextAnchor anchor = TextAnchor::MiddleCenter) {
  UiText t;
  t.text = std::move(text);
  t.rect = rect;
  t.fontSize = size;
  t.color = color;
  t.alignment = anchor;
  return t;
}

}  // namespace

RenderFrame TinyScene(int width, int height) {
  RenderFrame f;
  f.cameras.push_back(Camera({0, 2.2f, -6}, {0, 1, 0}, 50, width, height, {0.55f, 0.7f, 0.9f, 1}));
  f.ambient = glm::vec3(0.35f);
  f.lights.push_back(Sun());

  MeshInstance ground;
  ground.model = Place({0, 0, 0}, 0, glm::vec3(2.0f));
  ground.color = {0.35f, 0.6f, 0.3f, 1};
  f.Solids(PrimitiveKind::Plane).push_back(ground);

  MeshInstance box;
  box.model = Place({-1.4f, 0.6f, 0.5f}, 30, glm::vec3(1.2f));
  box.color = {0.85f, 0.2f, 0.15f, 1};
  f.Solids(PrimitiveKind::Box).push_back(box);

  FigureInstance figure;
  figure.model = Place({1.2f, 0, 0}, -30);
  figure.color = {0.15f, 0.3f, 0.9f, 1};
  figure.pose = PoseKind::Run;
  figure.phase = 0.25f;
  figure.weapon = FigureWeapon::Sword;
  f.figures.push_back(figure);

  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // Sized relative to the screen: at 1000 x 500 the button starts at (300, 30) and measures 400 x
  // 80, with 45 unit text.
  const glm::vec4 button(w * 0.5f - w * 0.2f, h * 0.06f, w * 0.4f, h * 0.16f);
  f.ui.push_back(Panel(button, {0.95f, 0.75f, 0.2f, 1}));
  // Uses the button's own rectangle, so the default anchor centres the text on it, and comes after
  // the panel because UI items draw in list order.
  f.ui.push_back(Label("使用", button, h * 0.09f, {0.1f, 0.1f, 0.1f, 1}));
  return f;
}

RenderFrame Battle(int figureCount, int solidCount, int width, int height, float time) {
  RenderFrame f;
  f.cameras.push_back(Camera({0, 22, -38}, {0, 0, 12}, 60, width, height, {0.6f, 0.75f, 0.9f, 1}));
  f.ambient = glm::vec3(0.4f);
  f.lights.push_back(Sun());
  f.fog.enabled = true;
  f.fog.mode = FogMode::Linear;
  // Same colour as the camera's background, so distant objects fade into the sky. With the range
  // below, an object at distance 90 is half fogged: (90 - 40) / (140 - 40).
  f.fog.color = glm::vec3(0.6f, 0.75f, 0.9f);
  f.fog.start = 40;
  f.fog.end = 140;

  MeshInstance terrain;
  terrain.model = Place({-100, 0, -40}, 0, glm::vec3(200, 1, 160));
  terrain.color = {0.36f, 0.55f, 0.27f, 1};
  f.Solids(PrimitiveKind::Terrain).push_back(terrain);

  const glm::vec4 blue(0.15f, 0.35f, 0.95f, 1), red(0.9f, 0.15f, 0.12f, 1);
  const PoseKind poses[] = {PoseKind::Run, PoseKind::Run, PoseKind::Attack, PoseKind::Shoot, PoseKind::Idle,
                            PoseKind::Mine, PoseKind::Throw, PoseKind::Die};
  const FigureWeapon weapons[] = {FigureWeapon::Sword, FigureWeapon::Spear, FigureWeapon::Bow, FigureWeapon::Gun,
                                  FigureWeapon::Shield, FigureWeapon::Pickaxe, FigureWeapon::None, FigureWeapon::Staff};
  const int columns = 25;
  // Even indices are blue and odd ones red, so an odd figureCount gives blue one more. Each pair
  // shares a slot, and a side fills rows of 25. For i = 53: red, slot 26, row 1, column 1, hence x
  // = 3 + 1.4 = 4.4 and z = 2 + 1.6 = 3.6.
  for (int i = 0; i < figureCount; ++i) {
    const bool enemy = i % 2 == 1;
    const int slot = i / 2, row = slot / columns, column = slot % columns;
    FigureInstance fig;
    const float x = (enemy ? 3.0f : -3.0f) + (enemy ? 1.0f : -1.0f) * column * 1.4f;
    // A yaw of 90 turns a figure from +Z to +X. Blue stands at negative x and red at positive x,
    // so the two sides face each other.
    fig.model = Place({x, 0, 2.0f + row * 1.6f}, enemy ? -90.0f : 90.0f);
    fig.color = enemy ? red : blue;
    // The multipliers and the row or column offset vary the mix between neighbours. For i = 53 the
    // pose index is (371 + 1) % 8 = 4, Idle, and the weapon index is (159 + 1) % 8 = 0, Sword.
    fig.pose = poses[(i * 7 + row) % 8];
    fig.weapon = weapons[(i * 3 + column) % 8];
    // Spreads the figures over 17 starting phases so they don't move in step. fmod keeps the sign
    // of its input, so time must not be negative if the phase is to stay in 0..1.
    fig.phase = std::fmod(time * 1.3f + static_cast<float>(i % 17) / 17.0f, 1.0f);
    f.figures.push_back(fig);
  }

  for (int i = 0; i < solidCount; ++i) {
    MeshInstance s;
    // The side alternates with i while the kind repeats every five, so successive solids of one
    // kind land on opposite sides.
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    switch (i % 5) {
      case 0:  // castle block
        // i is a multiple of 5 here, and i % 3 picks z = 10, 16 or 22. With two sides that makes
        // six places, which repeat every 30 solids.
        s.model = Place({side * 45, 4, 10 + (i % 3) * 6.0f}, 0, glm::vec3(6, 8, 6));
        s.color = {0.6f, 0.58f, 0.55f, 1};
        f.Solids(PrimitiveKind::Box).push_back(s);
        break;
      case 1:  // tank hull
        // Distance from the centre and depth both grow with i: i = 1 gives x = 11, z = 4.8, and i
        // = 6 gives x = -16, z = 8.8.
        s.model = Place({side * (10 + i), 0.6f, 4 + i * 0.8f}, side * 90, glm::vec3(2.2f, 1.2f, 3.4f));
        s.color = {0.3f, 0.36f, 0.25f, 1};
        f.Solids(PrimitiveKind::Box).push_back(s);
        break;
      case 2:  // turret barrel
        s.model = Place({side * (14 + i), 1.6f, 6 + i * 0.5f}, 90, glm::vec3(0.4f, 1.5f, 0.4f));
        s.color = {0.25f, 0.25f, 0.28f, 1};
        f.Solids(PrimitiveKind::Cylinder).push_back(s);
        break;
      case 3:  // boulder
        s.model = Place({side * 6.0f, 0.5f, 25 + i * 0.7f}, 0, glm::vec3(2.0f));
        s.color = {0.5f, 0.48f, 0.45f, 1};
        f.Solids(PrimitiveKind::Sphere).push_back(s);
        break;
      default:  // tower
        // Nothing but the side depends on i, so there are just two tower places however large
        // solidCount is.
        s.model = Place({side * 38, 3, 24}, 0, glm::vec3(2, 3, 2));
        s.color = {0.55f, 0.5f, 0.45f, 1};
        f.Solids(PrimitiveKind::Capsule).push_back(s);
        break;
    }
  }

  ParticleBatch dust;
  for (int i = 0; i < 60; ++i) {
    Particle p;
    // Sine and cosine of the index scatter the dust repeatably: x stays within -20..20, z within
    // 0..16, and y steps from 0.5 to 1.7.
    p.position = glm::vec3(std::sin(i * 1.7f) * 20, 0.5f + (i % 5) * 0.3f, 8 + std::cos(i * 0.9f) * 8);
    p.size = 1.2f;
    p.color = {0.7f, 0.65f, 0.55f, 0.5f};
    dust.particles.push_back(p);
  }
  f.particles.push_back(dust);
  Polyline trail;
  for (int i = 0; i < 12; ++i) trail.points.push_back({-10.0f + i * 1.5f, 3 + std::sin(i * 0.5f) * 2, 12});
  // A single width and a single colour apply to all twelve points.
  trail.widths = {0.3f};
  trail.colors = {glm::vec4(1, 0.9f, 0.5f, 0.8f)};
  f.lines.push_back(trail);

  // The battle screen: top bar, gold, level, pause; a row of unit buttons with prices; health bars; play.
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const glm::vec4 white(1), dark(0.1f, 0.1f, 0.12f, 0.85f), gold(1, 0.85f, 0.2f, 1);
  // UI y grows upward, so the top bar starts at h - 56; on a screen 720 high it covers 664 to 720.
  f.ui.push_back(Panel({0, h - 56, w, 56}, dark, nullptr));
  f.ui.push_back(Panel({12, h - 48, 180, 40}, {0.2f, 0.2f, 0.25f, 1}));
  UiRect coin;
  coin.rect = {18, h - 44, 32, 32};
  coin.color = gold;
  coin.sprite = SpriteShapes::Get("Circle").get();
  f.ui.push_back(coin);
  f.ui.push_back(Label("1250", {56, h - 48, 130, 40}, 26, gold, TextAnchor::MiddleLeft));
  f.ui.push_back(Label("关卡 12", {w * 0.5f - 100, h - 52, 200, 48}, 28, white));
  f.ui.push_back(Panel({w - 60, h - 50, 44, 44}, {0.3f, 0.3f, 0.35f, 1}));
  f.ui.push_back(Label("II", {w - 60, h - 50, 44, 44}, 24, white));
  const char* names[] = {"弓箭手", "剑士", "长矛兵", "坦克", "炮塔", "巫师", "矿工", "骑士"};
  const int prices[] = {60, 40, 80, 300, 250, 150, 50, 120};
  const char* icons[] = {"Arrow", "Cross", "Triangle", "Square", "Ring", "Star", "Circle", "Heart"};
  for (int i = 0; i < 8; ++i) {
    // Buttons are 96 wide at a step of 104, leaving gaps of 8. The sizes are fixed, so the row
    // ends at x = 20 + 7 * 104 + 96 = 844 on any screen.
    const glm::vec4 slot(20 + i * 104.0f, 16, 96, 110);
    f.ui.push_back(Panel(slot, {0.18f, 0.2f, 0.26f, 0.95f}));
    UiRect icon;
    // An inset of 24 centres the 48 wide icon in the 96 wide button; the vertical offset of 46
    // clears the name and price lines below it.
    icon.rect = {slot.x + 24, slot.y + 46, 48, 48};
    icon.sprite = SpriteShapes::Get(icons[i]).get();
    icon.color = i == 0 ? gold : white;
    f.ui.push_back(icon);
    f.ui.push_back(Label(names[i], {slot.x, slot.y + 24, slot.z, 22}, 16, white));
    f.ui.push_back(Label(std::to_string(prices[i]), {slot.x, slot.y + 2, slot.z, 22}, 16, gold));
    UiRect cooldown;
    // Covers the whole button and is added last, so its translucent black darkens the icon and
    // both labels.
    cooldown.rect = slot;
    cooldown.color = {0, 0, 0, 0.45f};
    cooldown.type = UiImageType::Filled;
    cooldown.fillMethod = UiFillMethod::Radial360;
    cooldown.fillOrigin = 2;
    // Staggers the buttons and wraps at 1: at time 0, button 3 shows 0.45 and button 7 shows 1.05
    // - 1 = 0.05.
    cooldown.fillAmount = std::fmod(0.15f * i + time * 0.2f, 1.0f);
    f.ui.push_back(cooldown);
  }
  for (int side = 0; side < 2; ++side) {  // castle health bars
    // Both bars keep a margin of 20: on a screen 1280 wide the right one runs from 960 to 1260.
    const glm::vec4 bar(side == 0 ? 20.0f : w - 320.0f, h - 90, 300, 22);
    f.ui.push_back(Panel(bar, {0.1f, 0.1f, 0.1f, 0.8f}, nullptr));
    UiRect fill;
    // Inset by 3 on each side, which leaves 294 x 16. Here bar.w is the bar's height, not the
    // screen width w.
    fill.rect = {bar.x + 3, bar.y + 3, bar.z - 6, bar.w - 6};
    fill.color = side == 0 ? blue : red;
    fill.type = UiImageType::Filled;
    fill.fillAmount = side == 0 ? 0.8f : 0.45f;
    fill.fillOrigin = side;
    f.ui.push_back(fill);
  }
  const glm::vec4 play(w - 220, 20, 200, 70);
  f.ui.push_back(Panel(play, {0.2f, 0.7f, 0.3f, 1}));
  f.ui.push_back(Label("战斗!", play, 34, white));
  // A fixed text, not a measurement, so it doesn't vary between runs.
  f.ui.push_back(Label("FPS 60", {w - 120, h - 130, 100, 24}, 16, white, TextAnchor::MiddleRight));
  return f;
}

}  // namespace tv::SampleFrames
