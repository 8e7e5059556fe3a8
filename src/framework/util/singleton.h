// The base of the framework's process-wide services (navigation, the main-thread dispatcher,
// ...): a component reached through T::Instance(). See SingleInstance for how it is found.
#pragma once

#include "framework/util/single_instance.h"
#include "platform/core/game_object.h"

namespace Korvane::Core::Utilities {

template <typename T>
class Singleton : public Platform::Component {
public:
    // The service, created on first use; nullptr once it has been destroyed (at shutdown).
    static T* Instance() { return SingleInstance<T>::Get(); }

protected:
    // A service that overrides this must call it.
    void OnDestroy() override { SingleInstance<T>::MarkDestroyed(static_cast<const T*>(this)); }
};

}  // namespace Korvane::Core::Utilities
