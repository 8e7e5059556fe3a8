// The framework's events are the engine's callback lists.
#pragma once

#include "platform/core/callback_list.h"

namespace Korvane::Core::Events {

using Platform::CallbackList;
using Platform::SubscriptionId;

}  // namespace Korvane::Core::Events
