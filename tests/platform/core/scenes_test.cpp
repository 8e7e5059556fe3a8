/*
 * Checks how scenes are registered, loaded, activated and unloaded, one frame at a time on a
 * headless host. Every scene the fixture registers builds one controller whose probe writes its
 * lifecycle calls to a shared journal. The tests compare that journal with an exact sequence,
 * which pins down the frame in which a call happens as well as its order. A load first builds its
 * scene and then activates it, so most tests step frames between the request and the checks.
 */
#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/host/headless_host.h"
#include "support/probe.h"

namespace {

using CoreTest::Journal;
using CoreTest::Probe;
using Platform::GameObject;
using Platform::LoadSceneMode;
using Platform::SceneManager;

class Scenes : public ::testing::Test {
protected:
    Scenes() {
        for (const char* name : {"Start", "Game", "Overlay"}) {
            // The builder runs later, when the scene is loaded, so it captures the name pointer by
            // value; the pointer refers to a string literal and stays valid. It also reaches the
            // journal through this, so the fixture must outlive every load.
            SceneManager::Register(std::string("Scenes/") + name + ".scene", [this, name](Platform::Scene scene) {
                GameObject* controller = GameObject::Create(std::string(name) + "Controller", scene);
                controller->SetTag("SceneController");
                controller->AddComponent<Probe>(journal, name);
            });
        }
    }

    // Steps frames until the operation is done; false when the watchdog's frame cap is hit.
    bool Finish(const std::shared_ptr<Platform::AsyncOperation>& operation) {
        return host.RunUntil([&] { return operation->IsDone(); }, 100);
    }

    // Declared before the host and therefore destroyed after it, so a probe that still writes
    // while the host is torn down finds a live journal.
    Journal journal;
    Platform::HeadlessHost host;
};

TEST_F(Scenes, ScenesAreFoundByNameOrPathInRegistrationOrder) {
    EXPECT_EQ(SceneManager::GetBuildIndexByName("Start"), 0);
    EXPECT_EQ(SceneManager::GetBuildIndexByName("Scenes/Game.scene"), 1);
    EXPECT_EQ(SceneManager::GetBuildIndexByName("Overlay"), 2);
    EXPECT_EQ(SceneManager::GetBuildIndexByName("Missing"), -1);
    EXPECT_EQ(SceneManager::SceneCountInBuildSettings(), 3);

    Platform::Log::Capture capture;
    EXPECT_EQ(SceneManager::LoadSceneAsync("Missing"), nullptr);
    EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
    // Each refused request logs one entry, so the unknown name and the index 7 make two.
    EXPECT_EQ(capture.Entries().size(), 2u);
}

TEST_F(Scenes, LoadingTakesFramesAndObjectsAwakeOnlyAtActivation) {
    auto load = SceneManager::LoadSceneAsync("Game");
    ASSERT_NE(load, nullptr);
    EXPECT_FLOAT_EQ(load->Progress(), 0.0f);

    // The first frame only builds the scene: progress goes from 0 to 0.9 and no probe has been
    // called.
    host.StepFrame();
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_TRUE(journal.empty()) << "a scene being built is inert";

    host.StepFrame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    // Activation comes before the updates of the same frame, so a new object gets everything from
    // Awake to LateUpdate in one step.
    EXPECT_EQ(journal, (Journal{"Game:Awake", "Game:OnEnable", "Game:Start", "Game:Update", "Game:LateUpdate"}));
    const Platform::Scene game = SceneManager::GetActiveScene();
    EXPECT_EQ(game.Name(), "Game");
    EXPECT_EQ(game.BuildIndex(), 1);
    ASSERT_EQ(game.RootCount(), 1u);
    EXPECT_TRUE(game.GetRootGameObjects()[0]->CompareTag("SceneController"));
}

TEST_F(Scenes, HeldActivationStaysAtNinetyPercentUntilReleased) {
    auto load = SceneManager::LoadSceneAsync("Game");
    load->SetAllowSceneActivation(false);
    host.Advance(2.0);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    // The scene the host starts with stays active until the held load is released.
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Untitled");
    EXPECT_FALSE(SceneManager::GetSceneByName("Game").IsValid()) << "not loaded while held";
    EXPECT_DOUBLE_EQ(host.GetEngine().SecondsUntilNextWork(), std::numeric_limits<double>::infinity())
        << "a held load needs no frames by itself";

    bool completed = false;
    load->OnCompleted([&] { completed = true; });
    load->SetAllowSceneActivation(true);
    // Releasing the load only permits activation; the next frame carries it out.
    EXPECT_FALSE(load->IsDone());
    host.StepFrame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Game");
}

TEST_F(Scenes, SingleLoadReplacesScenesButKeepsSurvivors) {
    SceneManager::LoadScene("Start");
    // A load through LoadScene needs a single step, unlike the two frames of an asynchronous load.
    host.StepFrame();
    GameObject* survivor = GameObject::Create("survivor");
    survivor->AddComponent<Probe>(journal, "Survivor");
    Platform::DontDestroyOnLoad(survivor);
    GameObject* doomed = GameObject::Create("doomed");
    Platform::Ref<GameObject> doomedRef(doomed);
    // Drops the calls made so far, including the survivor's Awake and OnEnable, so the expected
    // journal begins with its Start.
    journal.clear();

    ASSERT_TRUE(Finish(SceneManager::LoadSceneAsync("Game")));
    EXPECT_FALSE(doomedRef);
    EXPECT_FALSE(SceneManager::GetSceneByName("Start").IsValid());
    // The persistent scene that holds the survivor is not counted.
    EXPECT_EQ(SceneManager::SceneCount(), 1u);
    EXPECT_EQ(survivor->GetScene().Name(), "DontDestroyOnLoad");
    // The old scene is torn down before the new one wakes. Updates follow the order of arrival:
    // Start comes before Survivor in the first frame, and Survivor before Game in the second.
    EXPECT_EQ(journal, (Journal{// the frame that builds "Game"
                                "Survivor:Start", "Start:Update", "Survivor:Update", "Start:LateUpdate",
                                "Survivor:LateUpdate",
                                // the frame that activates it
                                "Start:OnDisable", "Start:OnDestroy", "Game:Awake", "Game:OnEnable", "Game:Start",
                                "Survivor:Update", "Game:Update", "Survivor:LateUpdate", "Game:LateUpdate"}));
    EXPECT_EQ(Platform::FindObjectOfType<Probe>(), survivor->GetComponent<Probe>())
        << "objects of the persistent scene are found too";
}

TEST_F(Scenes, AdditiveLoadAndUnloadLeaveTheActiveScene) {
    SceneManager::LoadScene("Game");
    host.StepFrame();
    ASSERT_TRUE(Finish(SceneManager::LoadSceneAsync("Overlay", LoadSceneMode::Additive)));
    EXPECT_EQ(SceneManager::SceneCount(), 2u);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Game");
    const Platform::Scene overlay = SceneManager::GetSceneByBuildIndex(2);
    EXPECT_TRUE(overlay.IsLoaded());
    // This index is the position among the loaded scenes, not the build index: the overlay has
    // build index 2 but stands at position 1.
    EXPECT_EQ(SceneManager::GetSceneAt(1), overlay);

    EXPECT_TRUE(SceneManager::SetActiveScene(overlay));
    // An object created without a scene argument goes to the active scene.
    EXPECT_EQ(GameObject::Create("in overlay")->GetScene(), overlay);
    journal.clear();
    ASSERT_TRUE(Finish(SceneManager::UnloadSceneAsync(overlay)));
    // The handle outlives its scene; it then turns invalid and answers with an empty name instead
    // of failing.
    EXPECT_FALSE(overlay.IsValid());
    EXPECT_EQ(overlay.Name(), "");
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Game") << "the next loaded scene becomes active";
    EXPECT_EQ(journal, (Journal{"Overlay:OnDisable", "Overlay:OnDestroy", "Game:Update", "Game:LateUpdate"}))
        << "unloading happens in the scene step, before the frame's updates";
    EXPECT_FALSE(SceneManager::SetActiveScene(overlay));
}

TEST_F(Scenes, TheLastLoadedSceneCannotBeUnloaded) {
    Platform::Log::Capture capture;
    // Only the starting scene is loaded here, so unloading it would leave none. The empty handle
    // on the next line is refused in the same way, with a null result and a log entry.
    EXPECT_EQ(SceneManager::UnloadSceneAsync(SceneManager::GetActiveScene()), nullptr);
    EXPECT_EQ(SceneManager::UnloadSceneAsync(Platform::Scene()), nullptr);
    EXPECT_EQ(capture.Entries().size(), 2u);
    EXPECT_TRUE(SceneManager::GetActiveScene().IsLoaded());
}

TEST_F(Scenes, LoadsAreServedInRequestOrder) {
    auto held = SceneManager::LoadSceneAsync("Start");
    held->SetAllowSceneActivation(false);
    auto next = SceneManager::LoadSceneAsync("Game", LoadSceneMode::Additive);
    host.Advance(0.5);
    // Without the held load in front, this one would have reached 0.9 after its first frame.
    EXPECT_FLOAT_EQ(next->Progress(), 0.0f) << "a held load delays the loads behind it";
    held->SetAllowSceneActivation(true);
    ASSERT_TRUE(Finish(next));
    // The single load goes first and replaces the starting scene, then the additive one joins it,
    // which gives two scenes with Start still active. In the opposite order the single load would
    // have removed Game.
    EXPECT_EQ(SceneManager::SceneCount(), 2u);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Start");
}

TEST_F(Scenes, FailingBuilderIsLoggedAndTheSceneStillLoads) {
    Platform::Log::Capture capture;
    SceneManager::Register("Broken", [](Platform::Scene scene) {
        GameObject::Create("half", scene);
        throw std::runtime_error("missing asset");
    });
    ASSERT_TRUE(Finish(SceneManager::LoadSceneAsync("Broken")));
    EXPECT_TRUE(capture.Contains(Platform::Log::Level::Error,
                                 "Unhandled exception in the builder of scene 'Broken': missing asset"));
    // What the builder created before it threw is kept, so the one root is "half".
    EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), 1u);
}

}  // namespace
