/*
 * Hands the message and image path unchanged to the wrapper, which checks the file.
 */
#include "services/native/dialogs.h"

#include "services/native/wrapper.h"

namespace Korvane::NativeServices {

void Dialogs::Share(std::string_view message, std::string_view imageFilepath) {
    Wrappers::Wrapper::kor_dlg_Share(message, imageFilepath);
}

}  // namespace Korvane::NativeServices
