// Where each SDK interface keeps the implementation the process uses: the local one, made on
// first use, unless a test (or a port to a phone) installed another.
#pragma once

#include <memory>
#include <utility>

namespace Platform::Sdk {

template <class Interface>
class SdkSlot {
public:
    // The installed implementation; `makeLocal()` supplies one when none is installed.
    template <class MakeLocal>
    static Interface& Get(MakeLocal makeLocal) {
        std::unique_ptr<Interface>& stored = Stored();
        if (!stored) stored = makeLocal();
        return *stored;
    }

    // Replaces the implementation; nullptr brings the local one back at the next Get.
    static void Install(std::unique_ptr<Interface> implementation) { Stored() = std::move(implementation); }

private:
    static std::unique_ptr<Interface>& Stored() {
        static std::unique_ptr<Interface> stored;
        return stored;
    }
};

}  // namespace Platform::Sdk
