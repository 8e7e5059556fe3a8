// Makes an object pulse: its scale grows by a factor and back, without end.
#pragma once

#include "platform/core/game_object.h"
#include "platform/sequences/tween.h"
#include "platform/core/vector.h"

namespace Vantle::UI {

class Bouncable : public Platform::Component {
public:
    // Pulse from the first activation on, and again at every activation; a hidden object rests.
    bool m_autoplay = true;
    // Seconds of one way of the pulse.
    float m_duration = 0.6f;
    // Growth per axis at the pulse's peak (0.1 = 10 % larger).
    Platform::Vector3 m_scaleByFactor{0.08f, 0.08f, 0};

    // Resumes or pauses the pulse.
    void Toggle(bool play);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Tween m_bounceTween;
    Platform::Vector3 m_initialScale{1, 1, 1};
    bool m_created = false;
};

}  // namespace Vantle::UI
