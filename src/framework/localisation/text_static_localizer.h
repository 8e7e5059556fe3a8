// Fills the text label on its own object from a fixed strings key, and again after each locale
// change while it is enabled (unless autoUpdate is off).
#pragma once

#include <string>

#include "framework/util/callback_list.h"
#include "platform/core/game_object.h"

namespace Korvane::Core::Localization {

class TextStaticLocalizer : public Platform::Component {
public:
    // The strings key of the text (set in the scene).
    std::string stringKey;
    // Whether a locale change refreshes the text (set in the scene).
    bool autoUpdate = true;

    // Sets the label's text to the localised text of stringKey; a warning when the object has no
    // label.
    void Refresh();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Events::SubscriptionId _localeSubscription = Events::SubscriptionId::None;
};

}  // namespace Korvane::Core::Localization
