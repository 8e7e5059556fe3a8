// The maker's other apps in the end-of-game view: laid out on the screen, and the view's watch of
// the service let go of when it closes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crosspromo/crosspromo_helper.h"
#include "game/data/constants.h"
#include "platform/ui/canvas.h"
#include "promotion_fixture.h"
#include "ui/crosspromo/crosspromo_cell.h"
#include "ui/panels/end_game_view.h"

namespace {

using Vantle::UI::CrosspromoCell;
using Vantle::UI::EndGameView;

const std::string EndGamePlacement(Vantle::Appendix::Constants::Crosspromo_NativePlacement_EndGame);

// Holds a view created on the promotion fixture's canvas and gives it a template that adds one
// CrosspromoCell per app to the collection.
class EndGamePromotionTest : public PromotionTests::PromotionTest {
protected:
    // The game's cells: as wide as the collection that holds them.
    EndGamePromotionTest() {
        // The width is read when a cell is made, not when the template is set, so it follows the
        // size the collection has by then.
        view.m_cellTemplate = [](Platform::GameObject& collection, std::shared_ptr<Tandrel::Crosspromo::CrosspromoApp> app) {
            CrosspromoCell::Create(collection, Platform::UI::RectOf(collection).Size().x).Setup(std::move(app));
        };
    }

    // Shows the view over a catalogue of these apps and waits for their cells.
    void DisplayWithApps(const std::vector<PromotionTests::PromotedApp>& apps) {
        // A failed assertion here leaves this helper but not the test that called it. The cells
        // arrive some time after Display, so the loop is pumped until there is one per app, and
        // the layout is then brought up to date for reading corners.
        ASSERT_TRUE(StartWithApps(apps, EndGamePlacement));
        view.Display();
        ASSERT_TRUE(PumpUntil([&] { return Cells().size() == apps.size(); }));
        Platform::UI::Canvas::ForceUpdateCanvases();
    }

    // Counts the direct children of the collection, so anything else placed in it would pass for a
    // cell.
    std::vector<Platform::GameObject*> Cells() const { return view.m_crosspromoCollection->Children(); }

    EndGameView& view = EndGameView::Create(canvas);
};

TEST_F(EndGamePromotionTest, TwoPromotedAppsBothFitOnTheScreenWithoutOverlapping) {
    DisplayWithApps({{"a"}, {"b"}});
    std::vector<Platform::UI::Rect> areas;
    for (Platform::GameObject* cell : Cells()) {
        // Corner 0 is the lower left and corner 2 the upper right; 540 by 960 is the size of the
        // fixture's display.
        const auto corners = Platform::UI::RectOf(*cell).GetWorldCorners();
        EXPECT_GE(corners[0].x, 0) << cell->Name();
        EXPECT_LE(corners[2].x, 540) << cell->Name();
        EXPECT_GE(corners[0].y, 0) << cell->Name();
        EXPECT_LE(corners[2].y, 960) << cell->Name();
        areas.push_back({corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y});
    }
    ASSERT_EQ(areas.size(), 2u);
    // Two rectangles are apart when one ends before the other begins on at least one axis.
    // Touching edges pass: cells spanning 0 to 100 and 100 to 200 in height do not overlap.
    const bool apart = areas[0].Max().x <= areas[1].x || areas[1].Max().x <= areas[0].x ||
                       areas[0].Max().y <= areas[1].y || areas[1].Max().y <= areas[0].y;
    EXPECT_TRUE(apart) << "the two cells overlap";
}

TEST_F(EndGamePromotionTest, ClosingLetsGoOfTheServiceEvenWhenItWasSwitchedOffMeanwhile) {
    DisplayWithApps({{"a"}});
    ASSERT_TRUE(service->OnCrosspromoNativeReady.HasSubscribers());
    // The service is switched off after the view has subscribed, so Dismiss must unsubscribe
    // although the helper no longer reports the service as available.
    Korvane::Services::RemoteConfig::SetDefaultsRemoteConfig({{"crosspromo_enable", false}});
    ASSERT_FALSE(Vantle::Appendix::CrosspromoHelper::ServiceAvailable());
    view.Dismiss();
    EXPECT_FALSE(service->OnCrosspromoNativeReady.HasSubscribers()) << "a callback that captures the view stayed";
}

}  // namespace
