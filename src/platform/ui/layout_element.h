// Overrides the layout sizes an object reports to the layout group above it; a negative value
// leaves that size to the object's content.
#pragma once

#include "platform/core/game_object.h"

namespace Platform::UI {

class LayoutElement : public Component {
public:
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    // Left out of the parent's layout entirely.
    bool ignoreLayout = false;
};

}  // namespace Platform::UI
