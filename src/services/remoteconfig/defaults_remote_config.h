// The built-in values of the remote-configuration keys, read until a fetched configuration has
// been activated (and for good when the SDK never starts).
#pragma once

#include "platform/sdk/remote_config_sdk.h"

namespace Vantle::Appendix {

// In the order the SDK receives them. The game's Constants hand this over at start-up.
const Platform::Sdk::ConfigDefaults& DefaultsRemoteConfig();

}  // namespace Vantle::Appendix
