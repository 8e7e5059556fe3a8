/*
 * Drives the consent dialog with real taps and reads the results from the stored consent, the
 * consent event and the list of opened addresses. The fixture feeds two lists: a subscription
 * appends consent changes, and a fake native bridge appends addresses instead of launching a
 * browser. Both hold on to fixture members, so the destructor detaches them before those members
 * go. Tests that depend on the remote policy address set it before they use it.
 */
#include "ui/popups/privacy_popup.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "build_settings.h"
#include "platform/sdk/native_bridge.h"
#include "popup_fixture.h"
#include "services/consent/privacy.h"
#include "services/remoteconfig/remote_config.h"

namespace {

using Korvane::Services::RemoteConfig;
using Vantle::Appendix::Privacy;
using Vantle::UI::PrivacyPopup;
using Names = std::vector<std::string>;

class BrowserBridge final : public Platform::Sdk::NativeBridge {
public:
    // The list belongs to the fixture, because the bridge itself is handed over to Install and the
    // test keeps no pointer to it.
    explicit BrowserBridge(std::vector<std::string>& opened) : opened_(opened) {}
    std::string PlatformName() const override { return "Linux"; }
    bool HasInstalledApp(std::string_view) const override { return false; }
    bool ShareText(std::string_view) override { return false; }
    bool OpenURL(std::string_view url) override {
        opened_.emplace_back(url);
        // Reports success, so the caller sees the address as opened.
        return true;
    }

private:
    std::vector<std::string>& opened_;
};

class PrivacyPopupTest : public PopupTests::PopupTest {
protected:
    PrivacyPopupTest() {
        Platform::Sdk::NativeBridge::Install(std::make_unique<BrowserBridge>(opened));
        // The event is static and outlives the test, while the handler captures this. The id is
        // kept so that the destructor can unsubscribe.
        subscription = Privacy::OnConsentUpdated.Subscribe([this](Privacy::ConsentType type, Privacy::Consent consent) {
            notified.emplace_back(type, consent);
        });
    }
    ~PrivacyPopupTest() override {
        Privacy::OnConsentUpdated.Unsubscribe(subscription);
        // Members are destroyed after this body, so the bridge is removed while the list it refers
        // to still exists.
        Platform::Sdk::NativeBridge::Install(nullptr);
        RemoteConfig::SetDefaultsRemoteConfig({});
    }

    void Open(PrivacyPopup::Callback callback = nullptr) {
        popup.Display(std::move(callback));
        // Lets 0.3 seconds pass and draws once before a test taps or probes the dialog.
        host.Advance(0.3);
        display->Draw();
    }

    // A screen point over the policy link of the text, found by probing the label's box.
    std::optional<Platform::Vector2> LinkPoint() {
        // Walks the label's box row by row in steps of 3 units, turning each local point into a
        // screen point, and returns the first one that hits a link. A link thinner than the step
        // could slip between the probes. Nullopt means that no probe hit.
        Platform::UI::RectTransform& rect = Platform::UI::RectOf(popup.contentLabel->GetGameObject());
        const Platform::UI::Rect area = rect.GetRect();
        for (float y = area.y; y < area.y + area.height; y += 3) {
            for (float x = area.x; x < area.x + area.width; x += 3) {
                const Platform::Vector2 screen = rect.LocalToScreen({x, y});
                if (popup.contentLabel->FindLinkAt(screen)) return screen;
            }
        }
        return std::nullopt;
    }

    // Initialised from the canvas, which is a base class member and so already exists by then.
    PrivacyPopup& popup = PrivacyPopup::Create(canvas);
    std::vector<std::string> opened;
    std::vector<std::pair<Privacy::ConsentType, Privacy::Consent>> notified;
    Korvane::Core::Events::SubscriptionId subscription{};
};

TEST_F(PrivacyPopupTest, OpensWithTheConsentTextAndOnlyTheAgreeAndRefuseButtons) {
    Open();
    EXPECT_EQ(popup.contentLabel->Text(), Korvane::Core::Localization::Localizer::String("lbl.gdpr.content"));
    EXPECT_TRUE(popup.m_consentAgreeButton->ActiveSelf());
    EXPECT_TRUE(popup.m_consentDisagreeButton->ActiveSelf());
    EXPECT_FALSE(popup.m_closeButton->ActiveSelf());
    EXPECT_FALSE(popup.m_settingsButton->ActiveSelf());
    // Showing the dialog must not count as a choice: the raw value stays Unknown until a button is
    // tapped.
    EXPECT_EQ(Privacy::GetRawAdsConsent(), Privacy::AdsConsent::Unknown);
}

TEST_F(PrivacyPopupTest, AcceptingStoresAgreeForBothWithDatesNotifiesAdsFirstAndCloses) {
    int closed = 0;
    // Counts calls instead of setting a flag, so a callback that ran twice would fail the check
    // below.
    Open([&] { ++closed; });
    Tap(popup.GetGameObject(), "Card/ActionButton");
    EXPECT_EQ(Privacy::GetConsent(Privacy::ConsentType::Ads), Privacy::Consent::Agree);
    EXPECT_EQ(Privacy::GetConsent(Privacy::ConsentType::Analytics), Privacy::Consent::Agree);
    EXPECT_TRUE(Privacy::GetConsentDate(Privacy::ConsentType::Ads).has_value());
    EXPECT_TRUE(Privacy::GetConsentDate(Privacy::ConsentType::Analytics).has_value());
    // Vectors compare in order, so this also fixes the sequence: listeners hear about Ads before
    // Analytics.
    const decltype(notified) expected{{Privacy::ConsentType::Ads, Privacy::Consent::Agree},
                                      {Privacy::ConsentType::Analytics, Privacy::Consent::Agree}};
    EXPECT_EQ(notified, expected);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup.IsDisplay());
}

TEST_F(PrivacyPopupTest, RefusingStoresDisagreeForBoth) {
    Open();
    Tap(popup.GetGameObject(), "Card/RefuseButton");
    EXPECT_EQ(Privacy::GetConsent(Privacy::ConsentType::Ads), Privacy::Consent::Disagree);
    EXPECT_EQ(Privacy::GetConsent(Privacy::ConsentType::Analytics), Privacy::Consent::Disagree);
    // The refusal is also read through the ads-specific enum, the one that can tell Unknown from
    // Disagree.
    EXPECT_EQ(Privacy::GetRawAdsConsent(), Privacy::AdsConsent::Disagree);
    EXPECT_TRUE(Privacy::HasChosenConsent());
    EXPECT_EQ(notified.size(), 2U);
    EXPECT_FALSE(popup.IsDisplay());
}

TEST_F(PrivacyPopupTest, TheLinkOpensTheRemotePolicyAddressWithFeedbackAndAClickElsewhereNothing) {
    RemoteConfig::SetDefaultsRemoteConfig({{"legal_privacy_policy_url", std::string("https://policies.example/privacy")}});
    Open();
    const auto link = LinkPoint();
    // An assertion, since the optional is dereferenced on the next step.
    ASSERT_TRUE(link.has_value()) << "the consent text carries a link";
    TapAt(*link);
    EXPECT_EQ(opened, Names{"https://policies.example/privacy"});
    EXPECT_EQ(Platform::Audio::Played(), Names{"click"});
    EXPECT_TRUE(popup.IsDisplay()) << "following the link keeps the dialog open";

    ClearFeedback();
    Tap(popup.GetGameObject(), "Card/Title");
    // ClearFeedback empties only the sound and haptics records, so the first opened address is
    // still listed and an unchanged size of 1 means the title tap opened nothing.
    EXPECT_EQ(opened.size(), 1U);
    EXPECT_TRUE(Platform::Audio::Played().empty());
}

TEST_F(PrivacyPopupTest, OnlyAWebAddressIsOpenedAndTheBuiltInOneStandsInForAnyOther) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"https://policies.example/p", "https://policies.example/p"},
        {"HTTP://policies.example/p", "HTTP://policies.example/p"},
        {"javascript:alert(1)", std::string(BuildSettings::PrivacyPolicyURL)},
        {"file:///etc/passwd", std::string(BuildSettings::PrivacyPolicyURL)},
        {"", std::string(BuildSettings::PrivacyPolicyURL)},
        {"https://", std::string(BuildSettings::PrivacyPolicyURL)},
    };
    for (const auto& [remote, expected] : cases) {
        RemoteConfig::SetDefaultsRemoteConfig({{"legal_privacy_policy_url", remote}});
        EXPECT_EQ(PrivacyPopup::PrivacyPolicyAddress(), expected) << remote;
    }
}

}  // namespace
