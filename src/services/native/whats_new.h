// Whether the what's-new popup of the current release is due, and the flag that it was shown.
#pragma once

#include <string>
#include <string_view>

#include "framework/storage/storage_identifier.h"

namespace Vantle::Appendix {

class WhatsNew {
public:
    // The release whose news the popup presents.
    static constexpr std::string_view LATEST_WHATSNEW_VERSION = "0.5.0";

    // Names the release the what's-new flag is stored for ("cookies.whatsnew.0.5.0").
    class WhatsNewVersion final : public Korvane::Core::Storage::IStorageIdentifier {
    public:
        explicit WhatsNewVersion(std::string_view version) : version_(version) {}
        std::string Identifier() const override { return version_; }
        static const WhatsNewVersion Latest;

    private:
        std::string version_;
    };

    WhatsNew() = delete;

    // Due only for a player who finished the tutorial (in an earlier release) and has not seen
    // this release's news; a new player gets the tutorial instead.
    static bool ShouldDisplay();
    static void MarkAsDisplayed();
};

}  // namespace Vantle::Appendix
