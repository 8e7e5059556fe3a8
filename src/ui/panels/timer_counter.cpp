/*
 * Counts down to a fixed end time and writes what is left into a label. StartCountdown stores the
 * end and shows the first value; from then on Update rewrites the label and asks for another frame
 * until nothing is left. The remaining time is worked out from the clock on each call, not counted
 * down, so late or skipped frames cause no drift.
 */
#include "ui/panels/timer_counter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "framework/localisation/localizer.h"
#include "framework/util/timing.h"
#include "platform/base/text.h"
#include "platform/core/engine.h"

namespace Vantle::UI {

namespace {

using Korvane::Core::Localization::Localizer;

constexpr std::int64_t SecondsPerDay = 86400;

std::u16string TwoDigits(std::int64_t value) {
    std::string digits = std::to_string(value);
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return Platform::Text::ToUtf16(digits);
}

// Fills "{0}", "{1}", ... of `format` with `values`, each placeholder once or more.
template <std::size_t N>
std::u16string FillPlaceholders(std::u16string format, const std::array<std::u16string, N>& values) {
    std::u16string filled;
    for (std::size_t at = 0; at < format.size();) {
        const std::size_t close = format.find(u'}', at);
        // Only a single digit between braces counts, and it must be below N: with three values
        // "{2}" is replaced, while "{3}" and "{12}" are copied as they stand. Inserted values are
        // not scanned again.
        if (format[at] == u'{' && close != std::u16string::npos && close == at + 2 && format[at + 1] >= u'0' &&
            static_cast<std::size_t>(format[at + 1] - u'0') < N) {
            filled += values[static_cast<std::size_t>(format[at + 1] - u'0')];
            at = close + 1;
        } else {
            filled += format[at++];
        }
    }
    return filled;
}

}  // namespace

// For example, 93784 seconds give 1 day, 02, 03 and 04. Note that "{0}" is the days in the longer
// format but the hours in the shorter one, and that days are not padded.
std::u16string TimerCounter::Format(std::int64_t seconds) {
    const std::int64_t left = seconds < 0 ? 0 : seconds;
    const std::int64_t days = left / SecondsPerDay;
    const std::u16string hours = TwoDigits(left % SecondsPerDay / 3600);
    const std::u16string minutes = TwoDigits(left % 3600 / 60);
    const std::u16string secs = TwoDigits(left % 60);
    if (days > 0) {
        return FillPlaceholders<4>(Localizer::String("lbl.timer.dhms.format"),
                                   {Platform::Text::ToUtf16(std::to_string(days)), hours, minutes, secs});
    }
    return FillPlaceholders<3>(Localizer::String("lbl.timer.hms.format"), {hours, minutes, secs});
}

void TimerCounter::StartCountdown(double endUnixTime) {
    _endUnixTime = endUnixTime;
    // Set before Show, because RemainingSeconds returns 0 while the timer is not running.
    _running = true;
    Show();
}

// The label keeps its last text and OnTimerEnded is not raised.
void TimerCounter::Stop() { _running = false; }

std::int64_t TimerCounter::RemainingSeconds() const {
    if (!_running) return 0;
    // Rounding up makes 0.2 seconds count as 1, so 0 is reached only when the end time is.
    const double left = std::ceil(_endUnixTime - Korvane::Core::Utilities::Timing::CurrentUnixTimestamp());
    // Also bounds an absurd end time, whose difference would not fit the count.
    return left <= 0 || std::isnan(left) ? 0 : static_cast<std::int64_t>(std::min(left, 1e15));
}

void TimerCounter::Update() {
    if (!_running) return;
    Show();
    if (RemainingSeconds() == 0) {
        // Cleared before the event, so a handler may call StartCountdown without its new
        // count-down being switched off here.
        _running = false;
        OnTimerEnded.Invoke();
        return;
    }
    Platform::Engine::Current().RequestNextFrame();
}

void TimerCounter::Show() {
    if (auto* shown = label.Get()) shown->SetText(Format(RemainingSeconds()));
}

}  // namespace Vantle::UI
