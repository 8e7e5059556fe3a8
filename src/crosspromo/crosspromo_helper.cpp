/*
 * Joins the remote switch with the state of the cross-promotion service, so the game learns in one
 * call whether a promotion can be shown.
 */
#include "crosspromo/crosspromo_helper.h"

#include "crosspromo/crosspromo.h"
#include "services/remoteconfig/remote_config.h"
#include "services/remoteconfig/remote_config_keys.h"

namespace Vantle::Appendix {

using Tandrel::Crosspromo::Crosspromo;

bool CrosspromoHelper::ServiceAvailable() {
    // While the switch is off, the service is not asked.
    return Korvane::Services::RemoteConfig::GetBoolean(RemoteConfigKeys::kCrosspromoEnable) &&
           Crosspromo::Instance().Initialized();
}

bool CrosspromoHelper::VideoAvailable() { return ServiceAvailable() && Crosspromo::Instance().IsVideoReady(); }

bool CrosspromoHelper::NativeAvailable() { return ServiceAvailable() && Crosspromo::Instance().IsNativeReady(); }

}  // namespace Vantle::Appendix
