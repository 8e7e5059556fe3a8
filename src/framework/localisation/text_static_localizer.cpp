#include "framework/localisation/text_static_localizer.h"

#include "framework/localisation/localizer.h"
#include "platform/base/log.h"
#include "platform/ui/label.h"

namespace Korvane::Core::Localization {

void TextStaticLocalizer::Start() { Refresh(); }

void TextStaticLocalizer::OnEnable() {
    _localeSubscription = Localizer::Shared().OnLocaleDidChange.Subscribe([this](const std::string&) {
        if (autoUpdate) Refresh();
    });
}

void TextStaticLocalizer::OnDisable() {
    Localizer::Shared().OnLocaleDidChange.Unsubscribe(_localeSubscription);
    _localeSubscription = Events::SubscriptionId::None;
}

void TextStaticLocalizer::Refresh() {
    auto* label = GetComponent<Platform::UI::Label>();
    if (label == nullptr) {
        Platform::Log::Warning("No supported text component to localize.");
        return;
    }
    label->SetText(Localizer::String(stringKey));
}

}  // namespace Korvane::Core::Localization
