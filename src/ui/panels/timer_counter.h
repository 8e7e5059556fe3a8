// A count-down shown as days, hours, minutes and seconds in the player's language.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/callback_list.h"
#include "platform/core/game_object.h"
#include "platform/ui/label.h"

namespace Vantle::UI {

class TimerCounter : public Platform::Component {
public:
    Platform::Ref<Platform::UI::Label> label;

    // Raised once when the count-down reaches zero.
    Platform::CallbackList<> OnTimerEnded;

    // `seconds` (negative counts as 0) as "lbl.timer.dhms.format" when at least a day is left,
    // else as "lbl.timer.hms.format"; hours, minutes and seconds with two digits.
    static std::u16string Format(std::int64_t seconds);

    // Counts down to the UTC time `endUnixTime` (seconds since 1970).
    void StartCountdown(double endUnixTime);
    void Stop();
    // Whole seconds left, rounded up; 0 when stopped or over.
    std::int64_t RemainingSeconds() const;

protected:
    void Update() override;

private:
    void Show();

    double _endUnixTime = 0;
    bool _running = false;
};

}  // namespace Vantle::UI
