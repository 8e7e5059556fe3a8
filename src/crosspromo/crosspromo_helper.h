// The game's switch for cross-promotion: the remote value "crosspromo_enable" (off unless the
// remote configuration turns it on) and the service's state. Main thread only.
#pragma once

namespace Vantle::Appendix {

class CrosspromoHelper {
public:
    CrosspromoHelper() = delete;

    // Switched on remotely and the service has handled its catalogue answer.
    static bool ServiceAvailable();
    // ServiceAvailable and a video promotion is selected.
    static bool VideoAvailable();
    // ServiceAvailable and a native promotion is selected.
    static bool NativeAvailable();
};

}  // namespace Vantle::Appendix
