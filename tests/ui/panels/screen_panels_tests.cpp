/*
 * Exercises the panels by building small object trees in code, wiring the component fields by hand
 * and then moving simulated time with the host. Each fixture constructor does the wiring, so a
 * test starts with a panel ready for its first call. Most tests trigger a change, check what is
 * visible at once, advance part of the duration, check the midpoint, then pass the end and count
 * callbacks. Time therefore accumulates inside a test, and moving or removing one advance shifts
 * the expected numbers after it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "panels_fixture.h"
#include "platform/sequences/tween_system.h"
#include "platform/ui/canvas_group.h"
#include "platform/core/utc_clock.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/panels/background_panel.h"
#include "ui/panels/bouncable.h"
#include "ui/panels/card_panel.h"
#include "ui/panels/collections.h"
#include "ui/panels/loading_bar.h"
#include "ui/panels/loading_panel.h"
#include "ui/panels/picture_panel.h"
#include "ui/panels/timer_counter.h"

namespace {

using Platform::Vector2;
using Platform::Vector3;
using namespace Vantle::UI;

// Absolute tolerance, shared by lengths, degrees, alpha and progress. On a 400-unit bar it is
// tiny, but on a 0 to 1 progress it allows one percent.
constexpr float Near = 0.01f;

// Compares axis by axis, so a failure names the coordinate that is off and rounding from the
// tweens is tolerated.
void ExpectPoint(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, Near);
    EXPECT_NEAR(actual.y, expected.y, Near);
    EXPECT_NEAR(actual.z, expected.z, Near);
}

// The expected element is at level / 10 modulo the number of elements. Level 29 gives 2, the last
// element, and level 30 gives 3 % 3 = 0, the first again.
TEST(BlockCollectionTest, LevelsPickTheirBlockOfTenAndStartOverAfterTheLast) {
    const BlockCollection<int> three({100, 101, 102});
    // Negative levels follow the same division, truncated toward zero and with the sign dropped:
    // -15 gives block 1, while -9 gives block 0. INT_MIN / 10 is -214748364, a multiple of three,
    // so it lands on the first element. Negating INT_MIN before dividing would overflow.
    const std::vector<std::pair<int, int>> cases = {{0, 100},   {9, 100},  {10, 101}, {19, 101}, {20, 102},
                                                    {29, 102},  {30, 100}, {39, 100}, {-15, 101}, {-9, 100},
                                                    {INT_MIN, 100}};
    for (const auto& [level, element] : cases) EXPECT_EQ(three.Get(level), element) << level;
    // With no elements there is no modulus to take, so an empty collection must answer with no
    // value instead of dividing by zero.
    EXPECT_EQ(BlockCollection<int>().Get(12), std::nullopt);
}

class ScreenPanelsTest : public PanelsTests::PanelsTest {};

// Three elements matter because the choice wraps by size: adding a block to the designed data
// changes which one levels from 30 upward receive. Level 5 falls in the first block and level 12
// in the second.
TEST_F(ScreenPanelsTest, TheDesignedCollectionsHoldThreeBlocks) {
    const MusicCollection music = LoadMusicCollection();
    ASSERT_EQ(music.Size(), 3U);
    EXPECT_EQ(music.Get(5)->Name(), "music-1");
    EXPECT_EQ(music.Get(12)->Name(), "music-2");
    EXPECT_EQ(LoadBackgroundCollection().Size(), 3U);
    EXPECT_EQ(MusicCollection().Get(0), std::nullopt);
}

// The ratio is width over height, 270 / 480 = 0.5625. Both the image and the fitter are assigned
// before Setup, which has to update the two together or the picture would be stretched.
TEST_F(ScreenPanelsTest, TheBackgroundTakesThePicturesAspectRatio) {
    Platform::GameObject& object = Place("Background", {}, {540, 960});
    auto* panel = object.AddComponent<BackgroundPanel>();
    panel->image = object.AddComponent<Platform::UI::Image>();
    panel->aspectRatioFitter = object.AddComponent<Platform::UI::AspectRatioFitter>();
    panel->Setup(LoadBackgroundCollection().Get(0));
    EXPECT_FLOAT_EQ(panel->aspectRatioFitter->aspectRatio, 270.0f / 480.0f);
    EXPECT_TRUE(panel->image->GetSprite().has_value());
}

// Gives the bar a 400-unit track and a 20-unit minimum, so the fill width is 20 + 380 * progress.
// Progress 0.5 gives 210 and progress 0.05 gives 39.
class LoadingBarTest : public ScreenPanelsTest {
protected:
    LoadingBarTest() {
        Platform::GameObject& container = Place("Track", {}, {400, 20});
        Platform::GameObject& fill = Place("Fill", {}, {0, 20}, &container);
        bar = container.AddComponent<LoadingBar>();
        bar->barContainer = &Platform::UI::RectOf(container);
        bar->bar = fill.AddComponent<Platform::UI::Image>();
        // Zero progress still shows a stub of this length, which is why the lowest expected width
        // is 20 and not 0.
        bar->barMinLength = 20;
    }
    // Measures the fill itself, not the stored progress, so the mapping from value to length is
    // tested too.
    float Width() const { return bar->bar->Rect().Size().x; }

    LoadingBar* bar = nullptr;
};

TEST_F(LoadingBarTest, ValuesAreClampedAndShownAtOnce) {
    // 1.4 is cut to 1 and fills the track, and -2 is raised to 0. NAN compares false with
    // everything, so a plain pair of comparisons could let it through; it has to end at the
    // minimum like zero.
    const std::vector<std::pair<float, float>> cases = {{1.4f, 400}, {0.5f, 210}, {-2, 20}, {NAN, 20}, {0.05f, 39}};
    for (const auto& [value, width] : cases) {
        int completions = 0;
        // No time is advanced in this loop: without animation both the width and the callback must
        // be done when SetProgress returns.
        bar->SetProgress(value, false, 0, [&] { ++completions; });
        EXPECT_NEAR(Width(), width, Near) << value;
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(LoadingBarTest, AnAnimatedFillRunsLinearlyAndANewOneCancelsIt) {
    // Sets a known start without animation, since the animated fill begins from the current
    // progress.
    bar->SetProgress(0.05f);
    std::vector<std::string> done;
    bar->SetProgress(1, true, 1, [&] { done.push_back("first"); });
    // Half of the one-second fill covers half of the remaining 0.95: 0.05 + 0.475 = 0.525.
    host.Advance(0.5);
    EXPECT_NEAR(bar->CurrentProgress(), 0.525f, Near);
    // The new fill takes over from 0.525, not from the old target. After half of its 0.5 s it is
    // midway to 0.25, at (0.525 + 0.25) / 2 = 0.3875.
    bar->SetProgress(0.25f, true, 0.5f, [&] { done.push_back("second"); });
    host.Advance(0.25);
    EXPECT_NEAR(bar->CurrentProgress(), 0.3875f, Near);
    // This also passes the moment the first fill would have ended, so the check on done shows that
    // a cancelled fill never reports completion.
    host.Advance(1);
    EXPECT_NEAR(bar->CurrentProgress(), 0.25f, Near);
    EXPECT_EQ(done, std::vector<std::string>{"second"});
}

// Puts a picture card and a loading card on one shared resting place, as the two take turns there.
// Their expected positions all derive from that rectangle: centre {0, 100}, size 460 by 520.
class CardsTest : public ScreenPanelsTest {
protected:
    CardsTest() {
        restingPlace = &Platform::UI::RectOf(Place("CardPlace", {0, 100}, {460, 520}));
        Platform::GameObject& cardObject = Place("Card", {0, 100}, {460, 520});
        card = cardObject.AddComponent<CardPanel>();
        card->backgroundCardPanel = restingPlace;
        card->canvasRectTransform = &Screen();
        // Starts with a position and size different from the resting place, so a test can tell
        // that the panel adopts both.
        Platform::GameObject& loadingObject = Place("Loading", {0, 0}, {100, 100});
        loading = loadingObject.AddComponent<LoadingPanel>();
        loading->backgroundCardPanel = restingPlace;
        loading->canvasRectTransform = &Screen();
        loading->icon = Place("Spinner", {}, {96, 96}, &loadingObject).AddComponent<Platform::UI::Image>();
        // Degrees per second, so half a second of visible time turns the icon by 90.
        loading->rotationSpeed = 180;
        // Starts hidden, which also keeps the icon still until a test raises the alpha.
        loading->SetAlpha(0);
    }

    Platform::UI::RectTransform* restingPlace = nullptr;
    CardPanel* card = nullptr;
    LoadingPanel* loading = nullptr;
};

TEST_F(CardsTest, TheCardIsThrownOffToTheUpperRightAndComesBackInPlace) {
    int thrown = 0;
    card->Toogle(false, [&] { ++thrown; });
    // The throw is still running at 0.2 s and must have ended at 0.25 s, so the callback is pinned
    // between these two advances.
    host.Advance(0.2);
    EXPECT_EQ(thrown, 0);
    host.Advance(0.05);
    EXPECT_EQ(thrown, 1);
    Platform::Transform& transform = card->GetTransform();
    // The card leaves by its own size: x is 460 + 270 = 730, and y is the resting 100 + 520 = 620.
    // The negative angle below is a clockwise tilt, reported as -10 and not as 350.
    ExpectPoint(transform.LocalPosition(), {460 + 270, 100 + 520, 0});
    EXPECT_NEAR(transform.LocalEulerAngles().z, -10, Near);

    auto* group = card->GetComponent<Platform::UI::CanvasGroup>();
    // Makes the fade-in observable, because the throw moves the card without being checked for
    // transparency here.
    group->SetAlpha(0);
    int shown = 0;
    card->Toogle(true, [&] { ++shown; });
    // Checked before time moves: the return resets position and rotation immediately and animates
    // just the alpha, which is half way at 0.125 of 0.25 s.
    ExpectPoint(transform.LocalPosition(), {0, 100, 0});
    EXPECT_NEAR(transform.LocalEulerAngles().z, 0, Near);
    host.Advance(0.125);
    EXPECT_NEAR(group->Alpha(), 0.5f, Near);
    host.Advance(0.125);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
}

TEST_F(CardsTest, TheLoadingCardFliesInFromTheUpperLeftAndFadesOut) {
    int arrived = 0;
    loading->Toggle(true, [&] { ++arrived; });
    Platform::Transform& transform = loading->GetTransform();
    // Mirror image of the throw: the same 730 and 620 with x negated and the tilt turned the other
    // way. The start pose must be set inside Toggle, or the card would show at its old place for a
    // frame.
    ExpectPoint(transform.LocalPosition(), {-460 - 270, 100 + 520, 0});
    EXPECT_NEAR(transform.LocalEulerAngles().z, 10, Near);
    EXPECT_NEAR(loading->GetComponent<Platform::UI::RectTransform>()->Size().x, 460, Near);
    // At half time ease-out-expo leaves 2^-5 of the distance: -730 / 32 is about -22.8, inside the
    // -40 limit. A linear move would still be at -365.
    host.Advance(0.125);
    // Ease-out-expo has covered nearly all of the way at half time; the turn is linear.
    EXPECT_GT(transform.LocalPosition().x, -40);
    EXPECT_NEAR(transform.LocalEulerAngles().z, 5, Near);
    host.Advance(0.125);
    EXPECT_EQ(arrived, 1);
    ExpectPoint(transform.LocalPosition(), {0, 100, 0});

    // The way out changes the alpha over the same 0.25 s, and its callback fires once the card is
    // invisible.
    int faded = 0;
    loading->Toggle(false, [&] { ++faded; });
    host.Advance(0.25);
    EXPECT_EQ(faded, 1);
    EXPECT_FLOAT_EQ(loading->Alpha(), 0);
}

// Visibility is judged by the panel's alpha, not by whether the object is active, since the object
// stays active throughout.
TEST_F(CardsTest, TheLoadingIconSpinsClockwiseOnlyWhileTheCardIsVisible) {
    Platform::Transform& icon = loading->icon->GetTransform();
    host.Advance(0.5);
    EXPECT_NEAR(icon.LocalEulerAngles().z, 0, Near);
    loading->SetAlpha(1);
    host.Advance(0.5);
    EXPECT_NEAR(icon.LocalEulerAngles().z, -90, 0.5f);
    loading->SetAlpha(0);
    // Hiding freezes the angle where it is instead of resetting it, so the comparison uses the
    // recorded value and not zero.
    const float stopped = icon.LocalEulerAngles().z;
    host.Advance(0.5);
    EXPECT_FLOAT_EQ(icon.LocalEulerAngles().z, stopped);
}

// Builds the panel with its nested parts: the level number sits under the indicator, so hiding the
// indicator hides the number and its background together.
class PicturePanelTest : public ScreenPanelsTest {
protected:
    PicturePanelTest() {
        Platform::GameObject& object = Place("Picture", {}, {460, 520});
        Platform::GameObject& indicator = Place("LevelIndicator", {0, 240}, {80, 40}, &object);
        auto* created = object.AddComponent<PicturePanel>();
        created->picture = Place("Image", {}, {400, 300}, &object).AddComponent<Platform::UI::Image>();
        created->label = Place("Theme", {0, -200}, {400, 60}, &object).AddComponent<Platform::UI::Label>();
        created->levelIndicator = &Platform::UI::RectOf(indicator);
        created->levelBackground = indicator.AddComponent<Platform::UI::Image>();
        created->levelLabel = Place("Number", {}, {80, 40}, &indicator).AddComponent<Platform::UI::Label>();
        panel = created;
    }

    // Builds the style in memory, so the sprite is available without loading. The font and
    // background colours have different green values, 0.5 and 0.8, which lets the test catch the
    // two being swapped.
    Vantle::Models::ThemeStyle Style() const {
        Vantle::Models::ThemeStyle style;
        style.fontMaterial = {Platform::UI::Font{"DejaVu Sans", true}, {1, 0.5f, 0, 1}};
        style.backgroundSprite = Platform::UI::Sprite::Whole(Platform::Picture(4, 3), "level-picture");
        style.backgroundColor = {0.2f, 0.8f, 0.4f, 1};
        return style;
    }

    PicturePanel* panel = nullptr;
};

TEST_F(PicturePanelTest, ARefreshShowsTheLevelAndReportsThePictureBeforeTheNextFrame) {
    panel->label->SetText(u"left over");
    // The panel's first frame empties it and hides its parts. A refresh made before this frame
    // would be wiped out the same way as the leftover text.
    host.StepFrame();
    EXPECT_EQ(panel->label->Text(), u"");
    EXPECT_FALSE(panel->picture->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->levelIndicator->GetGameObject().ActiveSelf());

    int loaded = 0;
    // The callback must have run when Refresh returns; no frame is stepped before the check, so
    // callers may start their own animation at once.
    panel->Refresh(u"Something you find in a kitchen", 42, Style(), [&] { ++loaded; });
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(panel->label->Text(), u"Something you find in a kitchen");
    EXPECT_TRUE(panel->label->GetFont().bold);
    EXPECT_FLOAT_EQ(panel->label->GetColor().g, 0.5f);
    EXPECT_EQ(panel->levelLabel->Text(), u"42");
    EXPECT_FLOAT_EQ(panel->levelBackground->GetColor().g, 0.8f);
    EXPECT_EQ(panel->picture->GetSprite()->name, "level-picture");
    EXPECT_TRUE(panel->picture->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel->levelIndicator->GetGameObject().ActiveSelf());

    // Clearing must drop the sprite as well as hide its object, otherwise the old picture could
    // reappear with the next level.
    panel->Clear();
    EXPECT_EQ(panel->levelLabel->Text(), u"");
    EXPECT_FALSE(panel->picture->GetSprite().has_value());
    EXPECT_FALSE(panel->label->GetGameObject().ActiveSelf());
}

TEST_F(ScreenPanelsTest, APulseGrowsAndShrinksWithoutEndAndPausesOnRequest) {
    Platform::GameObject& object = Place("Pulse", {}, {50, 50});
    // Held inactive while the fields are set, so the pulse starts with these values and not with
    // the defaults.
    object.SetActive(false);
    auto* pulse = object.AddComponent<Bouncable>();
    pulse->m_duration = 0.5f;
    pulse->m_scaleByFactor = {0.2f, 0.1f, 0};
    object.SetActive(true);
    host.StepFrame();
    // The factor is added to the rest scale: 1 + 0.2, 1 + 0.1 and 1 + 0. One duration is a single
    // leg, so a complete pulse takes a second.
    host.Advance(0.5);
    ExpectPoint(object.GetTransform().LocalScale(), {1.2f, 1.1f, 1});
    host.Advance(0.5);
    ExpectPoint(object.GetTransform().LocalScale(), {1, 1, 1});
    host.Advance(0.25);
    // Stops in the middle of a growing leg; the scale has to stay there instead of snapping back
    // to 1.
    pulse->Toggle(false);
    const Vector3 paused = object.GetTransform().LocalScale();
    host.Advance(1);
    ExpectPoint(object.GetTransform().LocalScale(), paused);

    // Resumed first so that there is a running tween for deactivation to stop. IsAnimating asks
    // the whole tween system, so another tween in this test would spoil the check.
    pulse->Toggle(true);
    object.SetActive(false);
    EXPECT_FALSE(host.GetEngine().Tweens().IsAnimating()) << "a hidden object does not pulse";
    object.SetActive(true);
    EXPECT_TRUE(host.GetEngine().Tweens().IsAnimating());
}

TEST_F(ScreenPanelsTest, TimesAreWrittenWithTheLocalisedFormats) {
    // Negative times are shown as zero. The day prefix appears from 86400 s: 90061 is one day plus
    // 3661 s, hence 1d 01:01:01, and 30 days are not turned into months.
    const std::vector<std::pair<std::int64_t, std::u16string>> cases = {
        {-5, u"00:00:00"},     {0, u"00:00:00"},          {59, u"00:00:59"},          {3661, u"01:01:01"},
        {86399, u"23:59:59"},  {86400, u"1d 00:00:00"},   {90061, u"1d 01:01:01"},    {864000 * 3, u"30d 00:00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimerCounter::Format(seconds), text) << seconds;
}

TEST_F(ScreenPanelsTest, TheCountDownFollowsTheClockAndEndsOnce) {
    Platform::GameObject& object = Place("Timer", {}, {200, 40});
    auto* timer = object.AddComponent<TimerCounter>();
    timer->label = object.AddComponent<Platform::UI::Label>();
    int ended = 0;
    timer->OnTimerEnded.Subscribe([&] { ++ended; });
    // Remaining time is rounded up: 62.5 s shows as 63, and two seconds later 60.5 shows as 61.
    // The label is written by this call, before any frame.
    timer->StartCountdown(Platform::UtcClock::Now() + 62.5);
    EXPECT_EQ(timer->label->Text(), u"00:01:03");
    host.Advance(2);
    EXPECT_EQ(timer->label->Text(), u"00:01:01");
    // The end is now half a second in the past, so the display must stop at zero. The further
    // second gives a repeated end event the chance to show up in the count.
    host.Advance(61);
    EXPECT_EQ(timer->label->Text(), u"00:00:00");
    host.Advance(1);
    EXPECT_EQ(ended, 1);
}

}  // namespace
