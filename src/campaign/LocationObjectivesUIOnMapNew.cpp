/*
 * Fills the mission panel with a location's text and picture, then brings it in. SetObjectives
 * picks the font through FontSizeFor, which measures the title with Utf16Length, and leaves the
 * switching of parts to the SetObjectiveParts it shares with the other panel.
 */
#include "campaign/LocationObjectivesUIOnMapNew.h"

#include "campaign/LocationInfo.h"
#include "campaign/LocationObjectivesUIOnMap.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tv {

TV_COMPONENT(LocationObjectivesUIOnMapNew, Component) {
  t.Field("_objectiveIcon", &LocationObjectivesUIOnMapNew::_objectiveIcon);
  t.Field("_objectivesText", &LocationObjectivesUIOnMapNew::_objectivesText);
  t.Field("_UIAnimator", &LocationObjectivesUIOnMapNew::_UIAnimator);
  t.Field("_objectivesUI", &LocationObjectivesUIOnMapNew::_objectivesUI);
  t.Field("_needMoreStarsUI", &LocationObjectivesUIOnMapNew::_needMoreStarsUI);
  t.Method("CloseObjectives", &LocationObjectivesUIOnMapNew::CloseObjectives);
}

int Utf16Length(std::string_view text) {
  int units = 0;
  // The bytes must be unsigned: where char is signed, no byte would ever reach 0xF0.
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;  // continuation byte
    units += c >= 0xF0 ? 2 : 1;        // four-byte sequences need a surrogate pair
  }
  return units;
}

// "The Ukhousian Dynasty must fall" is exactly 31 units and gets 48; "Burn down the Oqaris
// Kingdom" has 28 and gets 57.
int LocationObjectivesUIOnMapNew::FontSizeFor(std::string_view title) {
  return Utf16Length(title) < kLongTitle ? kLargeFont : kSmallFont;
}

void LocationObjectivesUIOnMapNew::SetObjectives(const LocationInfo* location, int, const std::string& picture) {
  // A null location gives an empty title, which clears the old text; the picture is still set.
  const std::string title = location ? location->MissionText() : std::string();
  if (Text* text = _objectivesText.get()) {
    text->text = title;
    Debug::Log(std::to_string(Utf16Length(title)));
    text->fontSize = FontSizeFor(title);
  }
  if (Image* icon = _objectiveIcon.get()) icon->sprite = picture;
  SetObjectiveParts(_objectivesUI, _needMoreStarsUI, true, _UIAnimator, "ObjectivesUIAppear");
}

void LocationObjectivesUIOnMapNew::CloseObjectives() {
  if (Animator* a = _UIAnimator.get()) a->Play("ObjectivesUIClose", -1, 0.f);
}

}  // namespace tv
