#pragma once
// The pictures UI images name ("Circle", "RoundedRect", "icons/soldier"), resolved for the draw list.
#include <string_view>

namespace tv {

class Sprite;

namespace UiSprites {

/// The built-in shape or sprite asset called `name`; null for an empty or unknown name (an unknown one is logged
/// once). Each name is resolved once and kept until Resources::UnloadUnusedAssets finds no image of a live object
/// showing it, so the pointer stays valid for any frame that uses it; the cache starts over when the assets folder
/// changes (a new engine), since its pictures may differ.
const Sprite* Find(std::string_view name);

}  // namespace UiSprites
}  // namespace tv
