/*
 * Creates one endless back-and-forth scale tween at the first activation, then only pauses and
 * resumes it. Activation and deactivation go through the same Toggle that callers use.
 */
#include "ui/panels/bouncable.h"

namespace Vantle::UI {

void Bouncable::OnEnable() {
    if (!m_created) {
        m_created = true;
        // Read only once: at a later activation the object may be in mid-pulse, and that scale
        // must not become the new base.
        m_initialScale = GetTransform().LocalScale();
        // A scale of 2 with a factor of 0.08 peaks at 2.16; a factor of 0 keeps the axis still.
        const Platform::Vector3 peak{m_initialScale.x * (1 + m_scaleByFactor.x), m_initialScale.y * (1 + m_scaleByFactor.y),
                                     m_initialScale.z * (1 + m_scaleByFactor.z)};
        Platform::Transform* transform = &GetTransform();
        m_bounceTween = Platform::Tweens::Value<Platform::Vector3>(this, m_initialScale, peak, m_duration,
                                                                   [transform](Platform::Vector3 scale) {
                                                                       transform->SetLocalScale(scale);
                                                                   })
                            .SetLoops(-1, Platform::LoopType::PingPong)
                            .Pause();
    }
    if (m_autoplay) Toggle(true);
}

// Pauses rather than cancels, so the next activation can resume the same tween.
void Bouncable::OnDisable() { Toggle(false); }

void Bouncable::Toggle(bool play) {
    if (play) {
        m_bounceTween.Resume();
    } else {
        m_bounceTween.Pause();
    }
}

}  // namespace Vantle::UI
