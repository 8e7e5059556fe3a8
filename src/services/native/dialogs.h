// The platform's share sheet, straight through the native bridge.
#pragma once

#include <string_view>

namespace Korvane::NativeServices {

class Dialogs {
public:
    Dialogs() = delete;

    // Shares the message, with the image when the file exists.
    static void Share(std::string_view message, std::string_view imageFilepath);
};

}  // namespace Korvane::NativeServices
