#pragma once
// LocationObjectivesUIOnMapNew: the map's mission panel: the location's mission text and picture, and the start
// button (bound in the scene). Its close control is bound in the scene too.
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace tv {

class Animator;
class Image;
class LocationInfo;
class Text;

class LocationObjectivesUIOnMapNew : public Component {
 public:
  Handle<Image> _objectiveIcon;
  Handle<Text> _objectivesText;
  Handle<Animator> _UIAnimator;
  Handle<GameObject> _objectivesUI;
  Handle<GameObject> _needMoreStarsUI;

  /// Titles shorter than this many UTF-16 units get the large font.
  static constexpr int kLongTitle = 31;
  static constexpr int kLargeFont = 57;
  static constexpr int kSmallFont = 48;
  /// The font size of a mission title: 57 below 31 UTF-16 units, else 48.
  static int FontSizeFor(std::string_view title);

  /// Shows the location's mission text and `picture` (a sprite name); `index` is its position in the zone.
  void SetObjectives(const LocationInfo* location, int index, const std::string& picture);
  /// Does nothing: this panel has no need-more-stars message.
  void SetNeedMoreStars(const LocationInfo* location, int zone) {}
  void CloseObjectives();
};

/// Length of UTF-8 `text` in UTF-16 code units (a character beyond the basic plane counts 2).
int Utf16Length(std::string_view text);

}  // namespace tv
