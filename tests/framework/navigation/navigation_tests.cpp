/*
 * Drives screen navigation through small registered scenes and checks the order of what happens.
 * Controllers write their hooks to a global journal, while the fixture collects the static show
 * and dismiss events in a list of its own, so both views of one transition can be compared. A test
 * starts a transition with a completion callback, runs frames until the callback sets a flag, then
 * compares journal, events and history. The last tests check the data container that is handed to
 * a screen when it is built.
 */
#include "framework/navigation/navigation.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "framework/engine_fixture.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/ui/input.h"

namespace {

using namespace Korvane::Core::Controllers::Scenes;
using Platform::GameObject;
using Platform::SceneManager;
using Platform::Log::Level;

// What the screens did, in order, as "<scene>:<what>".
std::vector<std::string> journal;

// Writes each hook to the journal under the name of its scene, so one list shows how the hooks of
// two screens interleave.
class RecordingController final : public SceneController {
public:
    void BuildScene(const From& from, const NavigationDataPtr& data) override {
        Record("BuildScene from=" + from.value_or("none") + " data=" + Describe(data));
        // The tag "animated" leaves a show animation running from the start, so the show can't
        // complete until the test calls EndAnimation.
        if (Describe(data) == "animated") StartAnimation();
    }
    void OnBackTouchDidPress() override { Record("Back"); }

    // Starts or ends a show or hide animation of the screen.
    void StartAnimation() { ++mCountStartedAnimation; }
    void EndAnimation() { ++mCountEndedAnimation; }

protected:
    void OnCurrentSceneWillShow(const NavigationDataPtr&) override { Record("WillShow"); }
    void OnCurrentSceneDidShow(const NavigationDataPtr&) override { Record("DidShow"); }
    void OnCurrentSceneWillDismiss() override { Record("WillDismiss"); }
    void OnCurrentSceneDidDismiss() override { Record("DidDismiss"); }

private:
    // Gives "none" for null data and "?" for data without a string under "tag", so the journal
    // tells the two cases apart.
    static std::string Describe(const NavigationDataPtr& data) {
        if (!data) return "none";
        return data->GetValue<std::string>("tag").value_or("?");
    }
    void Record(const std::string& what) { journal.push_back(GetGameObject().GetScene().Name() + ":" + what); }
};

// The tag and the component are both needed: a root with just one of them is not taken as the
// screen's controller.
void BuildScreen(Platform::Scene scene) {
    GameObject* root = GameObject::Create("controller", scene);
    root->SetTag("SceneController");
    root->AddComponent<RecordingController>();
}

// The value is stored as std::string because Describe asks for exactly that type; a value of
// another type would read as "?".
NavigationDataPtr Tagged(const std::string& tag) { return std::make_shared<NavigationData>("tag", std::string(tag)); }

class NavigationTest : public FrameworkTests::EngineTest {
protected:
    // The journal is global and outlives a test, so it is cleared first. "Start" gets an object
    // without tag or controller, which gives the history a first entry but no current controller.
    NavigationTest() {
        journal.clear();
        SceneManager::Register("Start", [](Platform::Scene scene) { GameObject::Create("start controller", scene); });
        for (const char* name : {"Game", "Menu", "Modal1", "Modal2"}) SceneManager::Register(name, BuildScreen);
        SceneManager::Register("NoController", [](Platform::Scene scene) { GameObject::Create("plain", scene); });
        SceneManager::LoadScene("Start");
        // Start must be the active scene before the navigation instance is created, as the history
        // begins with that scene. The subscriptions come after the setup frames, so events holds
        // just what the test causes.
        host.StepFrame();
        navigation = Navigation::Instance();
        host.StepFrame();
        showSubscription = Navigation::OnSceneDidShow.Subscribe(
            [this](const std::string& scene, bool modal) { events.push_back("shown " + scene + (modal ? " modal" : "")); });
        dismissSubscription = Navigation::OnSceneDidDismiss.Subscribe(
            [this](const std::string& scene, bool modal) { events.push_back("dismissed " + scene + (modal ? " modal" : "")); });
    }
    // The events are static and the handlers capture this, so they must be removed before the
    // fixture goes away. The empty input frame keeps a pressed key from reaching the next test.
    ~NavigationTest() override {
        Navigation::OnSceneDidShow.Unsubscribe(showSubscription);
        Navigation::OnSceneDidDismiss.Unsubscribe(dismissSubscription);
        Platform::UI::Input::BeginFrame({});
    }

    // Runs frames until the completion flag is set; fails the test if it never is.
    void RunUntilDone(const bool& done) { ASSERT_TRUE(host.RunUntil([&] { return done; }, 600)); }

    void PushAndWait(const std::string& scene, NavigationDataPtr data = {}) {
        bool done = false;
        Navigation::Push(scene, std::move(data), [&] { done = true; });
        RunUntilDone(done);
    }

    // Null when there is no current screen, as after a push to an unknown scene.
    RecordingController* Current() const { return dynamic_cast<RecordingController*>(navigation->CurrentSceneController()); }

    // The key is down for exactly one frame. Without the second BeginFrame, later frames would see
    // it still pressed.
    void PressBack() {
        Platform::UI::Input::BeginFrame({{Platform::UI::Input::KeyCode::Back}, u""});
        host.StepFrame();
        Platform::UI::Input::BeginFrame({});
    }

    Navigation* navigation = nullptr;
    std::vector<std::string> events;
    Korvane::Core::Events::SubscriptionId showSubscription{};
    Korvane::Core::Events::SubscriptionId dismissSubscription{};
};

TEST_F(NavigationTest, StartsWithTheActiveSceneAsTheOnlyHistoryEntry) {
    EXPECT_EQ(navigation->SceneHistory(), (std::vector<std::string>{"Start"}));
    EXPECT_EQ(navigation->CurrentSceneController(), nullptr);
}

// The gate receives a continuation and the new scene stays inactive until that is called, however
// long it takes.
TEST_F(NavigationTest, ARootAsyncPushWaitsForTheGateThenShowsTheScene) {
    Navigation::Continuation release;
    int gateCalls = 0;
    std::vector<float> progress;
    bool done = false;
    Navigation::PushRootAsync(
        "Game", [&](Navigation::Continuation continuation) { ++gateCalls, release = std::move(continuation); },
        Tagged("g"), [&](float value) { progress.push_back(value); }, [&] { done = true; });
    // The gate is reached after some frames of loading, so the test waits for it instead of
    // assuming a frame count.
    ASSERT_TRUE(host.RunUntil([&] { return gateCalls == 1; }, 100));
    // Two more seconds must change nothing: the gate isn't called again, no hook or event fires,
    // and Start stays active.
    host.Advance(2.0);
    EXPECT_EQ(gateCalls, 1);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Start");
    EXPECT_FALSE(done);
    // Progress stops at 0.9 while the activation is held back.
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);

    release();
    release();  // a second call changes nothing
    RunUntilDone(done);
    EXPECT_EQ(journal, (std::vector<std::string>{"Game:BuildScene from=Start data=g", "Game:WillShow", "Game:DidShow"}));
    EXPECT_EQ(events, (std::vector<std::string>{"shown Game"}));
    EXPECT_EQ(navigation->SceneHistory(), (std::vector<std::string>{"Game"}));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Game");
    EXPECT_TRUE(Current()->IsDisplayed());
    // Equal neighbours pass this check, so repeated values are fine, but progress must not go
    // back.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

// The old screen finishes its dismissal before the new one is built. Pop builds Game anew with
// from=Menu but with the data of its first showing, "g", so the history has to keep the data along
// with the scene name.
TEST_F(NavigationTest, PushDismissesTheOldScreenFirstAndPopReturnsWithItsData) {
    bool done = false;
    Navigation::PushRoot("Game", Tagged("g"), [&] { done = true; });
    RunUntilDone(done);
    PushAndWait("Menu", Tagged("m"));
    EXPECT_EQ(navigation->SceneHistory(), (std::vector<std::string>{"Game", "Menu"}));
    done = false;
    Navigation::Pop([&] { done = true; });
    RunUntilDone(done);
    // The plain root push reports no origin, whereas PushRootAsync reports Start.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "Game:BuildScene from=none data=g", "Game:WillShow", "Game:DidShow",
                           "Game:WillDismiss", "Game:DidDismiss",
                           "Menu:BuildScene from=Game data=m", "Menu:WillShow", "Menu:DidShow",
                           "Menu:WillDismiss", "Menu:DidDismiss",
                           "Game:BuildScene from=Menu data=g", "Game:WillShow", "Game:DidShow"}));
    EXPECT_EQ(events, (std::vector<std::string>{"shown Game", "dismissed Game", "shown Menu", "dismissed Menu", "shown Game"}));
    EXPECT_EQ(navigation->SceneHistory(), (std::vector<std::string>{"Game"}));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Game");
}

// The push makes the history two entries long, and the root push then cuts it to Menu alone, which
// leaves nothing to go back to.
TEST_F(NavigationTest, PopWithOneHistoryEntryCompletesAtOnceAndChangesNothing) {
    PushAndWait("Game");
    ASSERT_EQ(navigation->SceneHistory().size(), 2u);
    bool done = false;
    Navigation::PushRoot("Menu", {}, [&] { done = true; });
    RunUntilDone(done);
    journal.clear();
    done = false;
    Navigation::Pop([&] { done = true; });
    // Checked without running a frame, because the callback must come from within Pop itself.
    EXPECT_TRUE(done);
    host.Advance(1.0);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(navigation->SceneHistory(), (std::vector<std::string>{"Menu"}));
}

// A modal lies over the current screen and stays out of the history. A second modal dismisses the
// first and names it as its origin, while Game underneath gets no hook.
TEST_F(NavigationTest, APresentedModalReplacesTheOldOneAndBlocksTheBackKey) {
    PushAndWait("Game");
    RecordingController* game = Current();
    bool done = false;
    Navigation::Present("Modal1", {}, [&] { done = true; });
    RunUntilDone(done);
    // The screen underneath points to its modal, and while it does, the back key doesn't reach it.
    EXPECT_EQ(game->ModalController(), navigation->CurrentModalSceneController());
    PressBack();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Game:Back"), 0);

    journal.clear();
    events.clear();
    done = false;
    Navigation::Present("Modal2", {}, [&] { done = true; });
    RunUntilDone(done);
    EXPECT_EQ(journal, (std::vector<std::string>{"Modal1:WillDismiss", "Modal1:DidDismiss",
                                                 "Modal2:BuildScene from=Modal1 data=none", "Modal2:WillShow",
                                                 "Modal2:DidShow"}));
    EXPECT_EQ(events, (std::vector<std::string>{"dismissed Modal1 modal", "shown Modal2 modal"}));
    EXPECT_EQ(navigation->SceneHistory(), (std::vector<std::string>{"Start", "Game"}));

    done = false;
    Navigation::Dismiss([&] { done = true; });
    RunUntilDone(done);
    // The cleared link and the unloaded scene are checked one frame after the completion callback.
    host.StepFrame();
    EXPECT_EQ(game->ModalController(), nullptr);
    EXPECT_FALSE(SceneManager::GetSceneByName("Modal2").IsValid());
    PressBack();
    // With the modal gone, the same key press reaches Game again.
    EXPECT_EQ(journal.back(), "Game:Back");
}

// Two unfinished animations stop the transition first in the hide phase, then in the show phase. A
// key pressed in either phase is dropped, not kept for later: the journal gains no Back entry when
// the phase ends.
TEST_F(NavigationTest, TheBackKeyWaitsWhileTheScreenShowsOrDismisses) {
    PushAndWait("Game");
    RecordingController* game = Current();
    PressBack();
    EXPECT_EQ(journal.back(), "Game:Back");

    // Started before the push, so the dismissal of Game gets as far as WillDismiss and stays
    // there.
    game->StartAnimation();
    bool done = false;
    Navigation::Push("Menu", Tagged("animated"), [&] { done = true; });
    host.Advance(1.0);
    EXPECT_EQ(journal.back(), "Game:WillDismiss");  // held by the running hide animation
    PressBack();
    EXPECT_EQ(journal.back(), "Game:WillDismiss");
    game->EndAnimation();
    host.Advance(1.0);
    EXPECT_EQ(journal.back(), "Menu:WillShow");  // held by the running show animation
    PressBack();
    EXPECT_EQ(journal.back(), "Menu:WillShow");
    // Current() is Menu by now, although its show has not completed.
    Current()->EndAnimation();
    RunUntilDone(done);
    EXPECT_EQ(journal.back(), "Menu:DidShow");
    PressBack();
    EXPECT_EQ(journal.back(), "Menu:Back");
}

// Show and Dismiss on a controller do nothing but call back when it is already in the wanted
// state. The first Dismiss runs both hooks, the second none, so the journal holds one pair.
TEST_F(NavigationTest, ShowingADisplayedControllerCompletesAtOnceWithoutHooks) {
    PushAndWait("Game");
    journal.clear();
    bool shown = false;
    Current()->Show("Elsewhere", {}, [&] { shown = true; });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(journal.empty());
    bool dismissed = false;
    Current()->Dismiss([&] { dismissed = true; });
    EXPECT_TRUE(dismissed);
    dismissed = false;
    Current()->Dismiss([&] { dismissed = true; });
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(journal, (std::vector<std::string>{"Game:WillDismiss", "Game:DidDismiss"}));
}

// The three roots have the tag alone, the component alone, and both. A search that stopped at the
// first tagged root would find no controller.
TEST_F(NavigationTest, TheControllerIsTheFirstTaggedRootThatHasOne) {
    SceneManager::Register("Tagged", [](Platform::Scene scene) {
        GameObject::Create("tagged, no controller", scene)->SetTag("SceneController");
        GameObject::Create("untagged", scene)->AddComponent<RecordingController>();
        GameObject* tagged = GameObject::Create("tagged", scene);
        tagged->SetTag("SceneController");
        tagged->AddComponent<RecordingController>();
    });
    PushAndWait("Tagged");
    EXPECT_EQ(Current()->GetGameObject().Name(), "tagged");
}

// All three calls share one flag, so its staying false shows that no completion callback ran. An
// unknown scene is refused before loading, but a scene without a controller is found out after it
// has become active, so it is shown yet missing from the history.
TEST_F(NavigationTest, UnknownScenesAndScenesWithoutControllerAreLoggedAndRecordNothing) {
    Platform::Log::Capture capture;
    bool done = false;
    EXPECT_FALSE(navigation->DisplayScreen("Nowhere", std::nullopt, {}, [&] { done = true; }));
    EXPECT_FALSE(navigation->PresentModal("Nowhere", {}, [&] { done = true; }));
    Navigation::Push("NoController", {}, [&] { done = true; });
    host.Advance(1.0);
    EXPECT_FALSE(done);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "NoController");
    EXPECT_EQ(navigation->SceneHistory(), (std::vector<std::string>{"Start"}));
    EXPECT_EQ(navigation->CurrentSceneController(), nullptr);
    const std::vector<Platform::Log::Entry> expected = {
        {Level::Error, "[Navigation] Scene 'Nowhere' doesn't exist."},
        {Level::Error, "[Navigation] Scene 'Nowhere' doesn't exist."},
        {Level::Error, "[Navigation] Scene 'NoController' must have a SceneController."}};
    EXPECT_EQ(capture.Entries(), expected);
}

// The old screen is dismissed before the target is looked up, so a failed push leaves the player
// without a current controller.
TEST_F(NavigationTest, APushToAnUnknownSceneLeavesNoCurrentScreen) {
    PushAndWait("Game");
    bool done = false;
    Navigation::Push("Nowhere", {}, [&] { done = true; });
    host.Advance(1.0);
    EXPECT_FALSE(done);
    EXPECT_EQ(navigation->CurrentSceneController(), nullptr);
    EXPECT_EQ(events.back(), "dismissed Game");
}

// A name can be used once: adding "level" again throws and the first value, 12, stays. Lookups
// don't convert, so the int read as float gives nullopt, and a plain value asked for as an object
// gives null.
TEST(NavigationData, HoldsNamedValuesAndObjects) {
    NavigationData data("level", 12);
    data.Add("theme", std::make_shared<std::string>("Fruits"));
    EXPECT_THROW(data.Add("level", 13), std::invalid_argument);
    EXPECT_EQ(data.GetValue<int>("level"), 12);
    EXPECT_EQ(data.GetValue<float>("level"), std::nullopt);
    EXPECT_EQ(data.GetValue<int>("absent"), std::nullopt);
    EXPECT_EQ(*data.GetObject<std::string>("theme"), "Fruits");
    EXPECT_EQ(data.GetObject<int>("theme"), nullptr);
    EXPECT_EQ(data.GetObject<std::string>("level"), nullptr);
}

struct Screen {
    virtual ~Screen() = default;
};
struct GameScreen : Screen {};

// The lookup goes by the real type of the object, not the type it was added as: a GameScreen is
// found as Screen too, but a plain Screen is not found as GameScreen.
TEST(NavigationData, FindsAnObjectAsItsOwnTypeOrAnyOfItsBases) {
    const auto game = std::make_shared<GameScreen>();
    NavigationData data("screen", game);
    data.Add("base", std::make_shared<Screen>());
    EXPECT_EQ(data.GetObject<GameScreen>("screen"), game);
    EXPECT_EQ(data.GetObject<Screen>("screen"), game);
    EXPECT_EQ(data.GetObject<GameScreen>("base"), nullptr) << "a base object is not the derived type";
    EXPECT_EQ(data.GetObject<std::string>("screen"), nullptr);
}

}  // namespace
