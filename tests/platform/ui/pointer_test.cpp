/*
 * Feeds presses, moves, releases and keys into a display without a window and checks who hears of
 * them and in what order. Recorders on different objects write into one shared log, so a single
 * list shows the sequence across objects. Input goes in first, then the host steps a frame, and
 * the delivered events are checked after that; direct raycasts need no frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/display.h"
#include "platform/ui/image.h"
#include "ui_fixture.h"

namespace {

using Platform::GameObject;
using Platform::Vector2;
using namespace Platform::UI;

// Records every pointer event its object receives, as "event:object".
class Recorder : public Platform::Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    // Holds the caller's log by reference, so several recorders can add to the same sequence; the
    // log must exist whenever an event arrives.
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void OnPointerDown(const PointerEventData& e) override { log_.push_back("down:" + Name(e.currentObject)); }
    void OnPointerUp(const PointerEventData& e) override { log_.push_back("up:" + Name(e.currentObject)); }
    void OnPointerEnter(const PointerEventData& e) override { log_.push_back("enter:" + Name(e.enterObject)); }
    void OnPointerExit(const PointerEventData& e) override { log_.push_back("exit:" + Name(e.enterObject)); }

private:
    // A null object is a normal case here: a release over empty space is logged as "up:nothing".
    static std::string Name(const GameObject* object) { return object ? object->Name() : "nothing"; }
    std::vector<std::string>& log_;
};

class PointerTest : public UiTest::UiFixture {
protected:
    PointerTest() : display(Display::CreateOffscreen(host.GetEngine())) {}

    // A 100 × 100 image named `name` with its lower-left corner at `corner`.
    GameObject& Box(GameObject& parent, const std::string& name, Vector2 corner) {
        auto& rect = Child(parent, {0, 0}, {0, 0}, {0, 0}, corner, {100, 100});
        rect.GetGameObject().SetName(name);
        rect.GetGameObject().AddComponent<Image>();
        return rect.GetGameObject();
    }

    // Press and release both come before the one frame step, so a click has to work without a
    // frame in between.
    void Tap(Vector2 down, Vector2 up) {
        display->PointerDown(down);
        display->PointerUp(up);
        host.StepFrame();
    }

    std::unique_ptr<Display> display;
    std::vector<std::string> log;
};

TEST_F(PointerTest, ReleaseGoesToThePressedHandlerAndNamesTheObjectUnderThePointer) {
    auto& keyboard = Child(*canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {540, 200}).GetGameObject();
    keyboard.SetName("keyboard");
    keyboard.AddComponent<Recorder>(log);
    Box(keyboard, "Q", {0, 0});
    Box(keyboard, "W", {100, 0});
    display->PointerDown({50, 50});
    display->PointerMove({150, 50});
    display->PointerUp({150, 50});
    host.StepFrame();
    // The recorder sits on the keyboard, yet it hears presses on its children, and the press and
    // release carry the key that was hit. Sliding from Q to W stays within the keyboard, so there
    // is no exit and second enter; the exit comes after the release.
    const std::vector<std::string> expected{"enter:keyboard", "down:Q", "up:W", "exit:keyboard"};
    EXPECT_EQ(log, expected);
}

TEST_F(PointerTest, EnterAndLeaveFollowTheFingerFromObjectToObject) {
    auto& q = Box(*canvas, "Q", {0, 0});
    auto& w = Box(*canvas, "W", {100, 0});
    q.AddComponent<Recorder>(log);
    w.AddComponent<Recorder>(log);
    display->PointerMove({50, 50});  // hovering without a press enters nothing
    display->PointerDown({50, 50});
    display->PointerMove({150, 50});
    // Jumps to a point outside both boxes without a move first, so the release finds nothing below
    // it and W is left only afterwards.
    display->PointerUp({300, 300});
    host.StepFrame();
    const std::vector<std::string> expected{"enter:Q", "down:Q", "exit:Q", "enter:W", "up:nothing", "exit:W"};
    EXPECT_EQ(log, expected);
}

TEST_F(PointerTest, ButtonClicksOnlyWhenPressedAndReleasedOverItWhileInteractable) {
    auto& object = Box(*canvas, "button", {100, 100});
    auto* button = object.AddComponent<Button>();
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    // The two points differ but both lie within the button, which spans 100 to 200 on each axis,
    // so this counts as a click.
    Tap({150, 150}, {160, 160});
    EXPECT_EQ(clicks, 1);
    Tap({150, 150}, {400, 400});  // dragged off before lifting
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    Tap({150, 150}, {150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, OpacityGroupsStopControlsOrLetThePointerThrough) {
    auto& back = Box(*canvas, "back", {100, 100});
    auto* backButton = back.AddComponent<Button>();
    // Anchored to all four edges with no extra size, the panel covers the canvas. It has no image
    // of its own, and the front box, added later at the same place, lies over the back one.
    auto& panel = Child(*canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).GetGameObject();
    auto* group = panel.AddComponent<CanvasGroup>();
    auto& front = Box(panel, "front", {100, 100});
    auto* frontButton = front.AddComponent<Button>();
    int backClicks = 0;
    int frontClicks = 0;
    backButton->onClick.Subscribe([&] { ++backClicks; });
    frontButton->onClick.Subscribe([&] { ++frontClicks; });

    group->SetInteractable(false);  // the front button still catches the pointer but does nothing
    Tap({150, 150}, {150, 150});
    EXPECT_EQ(frontClicks, 0);
    EXPECT_EQ(backClicks, 0);
    EXPECT_FALSE(frontButton->IsInteractable());

    group->SetBlocksRaycasts(false);  // now the pointer passes through to the button behind
    Tap({150, 150}, {150, 150});
    // The group is still not interactable here, so this shows that blocking raycasts is a separate
    // switch: the hit moves on to the object behind.
    EXPECT_EQ(EventSystem::Raycast({150, 150}), &back);
    EXPECT_EQ(backClicks, 1);
    EXPECT_EQ(frontClicks, 0);
}

TEST_F(PointerTest, InactiveObjectsAndNonTargetsAreNotHit) {
    auto& under = Box(*canvas, "under", {0, 0});
    auto& over = Box(*canvas, "over", {0, 0});
    EXPECT_EQ(EventSystem::Raycast({50, 50}), &over);
    // Changes what a raycast finds at once, with no frame stepped. Each later check takes away the
    // topmost remaining target, until nothing is left to hit.
    over.GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(EventSystem::Raycast({50, 50}), &under);
    under.SetActive(false);
    EXPECT_EQ(EventSystem::Raycast({50, 50}), nullptr);
}

TEST_F(PointerTest, TheBackKeyIsSeenDuringTheNextFrameOnly) {
    std::vector<Input::KeyCode> heard;
    std::u16string typed;
    const auto keyListener = Input::OnKeyPressed().Subscribe([&](Input::KeyCode key) { heard.push_back(key); });
    const auto textListener = Input::OnTextTyped().Subscribe([&](const std::u16string& text) { typed += text; });
    display->KeyPressed(Input::KeyCode::Back);
    display->KeyPressed(Input::KeyCode::Backspace);
    display->TextTyped(u"é");
    host.StepFrame();
    // The listeners capture local variables by reference and the events are shared through Input,
    // so they must be removed before this test ends.
    Input::OnKeyPressed().Unsubscribe(keyListener);
    Input::OnTextTyped().Unsubscribe(textListener);
    EXPECT_EQ(heard, (std::vector<Input::KeyCode>{Input::KeyCode::Back, Input::KeyCode::Backspace}));
    EXPECT_EQ(typed, u"é");
    EXPECT_TRUE(Input::BackKeyPressed());
    EXPECT_EQ(Input::TextTyped(), u"é");
    // A frame with no new input clears both the key and the text, which could still be read after
    // the frame that delivered them.
    host.StepFrame();
    EXPECT_FALSE(Input::BackKeyPressed());
    EXPECT_TRUE(Input::TextTyped().empty());
}

}  // namespace
