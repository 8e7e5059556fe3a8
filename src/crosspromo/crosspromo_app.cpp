/*
 * Judges from an app's own fields whether it suits a request, and derives the names its media are
 * cached under.
 */
#include "crosspromo/crosspromo_app.h"

namespace Tandrel::Crosspromo {

bool CrosspromoApp::IsCompatibleWithType(CrosspromoType type) const {
    switch (type) {
        case CrosspromoType::Video: return !VideoURL.empty();
        case CrosspromoType::Native: return !IconURL.empty();
    }
    return false;
}

bool CrosspromoApp::HasBetterEcpm(float minEcpm) const { return Ecpm <= 0.0f || Ecpm > minEcpm; }

std::string CrosspromoApp::ExtractFileNameFromURL(std::string_view url) {
    // "img/x.png" gives "x.png"; a URL ending in '/' gives an empty name.
    const std::size_t slash = url.rfind('/');
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

}  // namespace Tandrel::Crosspromo
