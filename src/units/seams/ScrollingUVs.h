#pragma once
// Stand-in for the tread texture scroller of the scenery components. The tanks only switch it on and off while
// they drive; the scroll itself comes with the scenery's own class, which replaces this file.
#include "platform/core/Component.h"

namespace tv {

class ScrollingUVs : public Component {};

}  // namespace tv
