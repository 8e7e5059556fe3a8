/*
 * Follows components from creation to destruction through the hook calls that Probe writes to a
 * journal. Adding a component to an active object runs Awake and OnEnable at once, while Start
 * waits for the next frame and comes before that frame's updates. Destroy marks its target at
 * once, but OnDisable and OnDestroy follow after the updates of the frame. The exact order of the
 * journal is the contract under test, so a change in the engine's order shows up here.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/base/log.h"
#include "platform/host/headless_host.h"
#include "support/probe.h"

namespace {

using CoreTest::Journal;
using CoreTest::Probe;
using Platform::GameObject;

class Lifecycle : public ::testing::Test {
protected:
    Journal journal;  // outlives the host, whose shutdown still writes to it
    Platform::HeadlessHost host;
};

TEST_F(Lifecycle, RunsHooksInOrderFromCreationToDestruction) {
    GameObject* object = GameObject::Create("probe");
    object->AddComponent<Probe>(journal, "a");
    EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable"}));

    host.StepFrame();
    host.StepFrame();
    // Marks the object but does not free it yet, so the pointer may still be read on the next
    // line. The mark also keeps the third frame from calling Update and LateUpdate.
    Platform::Destroy(object);
    EXPECT_TRUE(object->IsDestroyed());
    host.StepFrame();

    EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate", "a:Update",
                                "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(Lifecycle, InactiveObjectWaitsForActivationBeforeAwake) {
    GameObject* parent = GameObject::Create("parent");
    // The child stays active itself; its inactive parent alone holds back Awake.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Probe>(journal, "c");
    host.StepFrame();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    host.StepFrame();
    // Switching off and on takes effect at once, without a frame, and repeats neither Awake nor
    // Start.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"c:Awake", "c:OnEnable", "c:Start", "c:Update", "c:LateUpdate", "c:OnDisable",
                                "c:OnEnable"}));
}

TEST_F(Lifecycle, DisabledComponentGetsNoUpdateUntilEnabled) {
    GameObject* object = GameObject::Create("probe");
    auto* probe = object->AddComponent<Probe>(journal, "p");
    // Awake and OnEnable already ran when the component was added, so this produces OnDisable.
    // Start is still owed and comes in the first frame after enabling.
    probe->SetEnabled(false);
    host.StepFrame();
    EXPECT_EQ(journal, (Journal{"p:Awake", "p:OnEnable", "p:OnDisable"}));

    journal.clear();
    probe->SetEnabled(true);
    host.StepFrame();
    EXPECT_EQ(journal, (Journal{"p:OnEnable", "p:Start", "p:Update", "p:LateUpdate"}));
}

TEST_F(Lifecycle, ObjectMayDestroyItselfInUpdate) {
    GameObject* object = GameObject::Create("self");
    auto* first = object->AddComponent<Probe>(journal, "a");
    object->AddComponent<Probe>(journal, "b");
    first->onUpdate = [](Probe& self) { Platform::Destroy(&self.GetGameObject()); };
    // The Ref turns false once the object is gone; the raw pointer would not show that.
    Platform::Ref<GameObject> ref(object);

    host.StepFrame();
    // Both OnDisable calls come before the first OnDestroy, so a component being destroyed can
    // still count on its neighbours.
    EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "a:Start", "b:Start", "a:Update",
                                "a:OnDisable", "b:OnDisable", "a:OnDestroy", "b:OnDestroy"}))
        << "b gets no Update nor LateUpdate once its object is on its way out";
    EXPECT_FALSE(ref);
    host.StepFrame();
    // Still the 11 entries from above: a later frame must not repeat the farewell.
    EXPECT_EQ(journal.size(), 11u);
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheOthers) {
    GameObject* object = GameObject::Create("pair");
    auto* doomed = object->AddComponent<Probe>(journal, "a");
    object->AddComponent<Probe>(journal, "b");
    host.StepFrame();
    journal.clear();

    Platform::Destroy(doomed);
    host.StepFrame();
    // The doomed component misses the updates of the frame but stays until they are over, then
    // gets its last two hooks.
    EXPECT_EQ(journal, (Journal{"b:Update", "b:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
    EXPECT_EQ(object->AllComponents().size(), 1u);
}

TEST_F(Lifecycle, ChildrenAreDestroyedWithTheirParent) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    parent->AddComponent<Probe>(journal, "p");
    child->AddComponent<Probe>(journal, "c");
    Platform::Ref<GameObject> childRef(child);
    Platform::Destroy(child);  // and then the parent too, in the same frame
    Platform::Destroy(parent);
    host.StepFrame();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(Platform::SceneManager::GetActiveScene().RootCount(), 0u);
    // The child was marked first and so leaves first, and destroying the parent does not run the
    // child's hooks a second time.
    EXPECT_EQ(journal, (Journal{"p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable", "c:OnDisable", "c:OnDestroy",
                                "p:OnDisable", "p:OnDestroy"}));
}

TEST_F(Lifecycle, NeverAwokenComponentGetsNoOnDestroy) {
    GameObject* object = GameObject::Create("sleeping");
    object->SetActive(false);
    object->AddComponent<Probe>(journal, "s");
    Platform::Destroy(object);
    host.StepFrame();
    // OnDestroy is owed to components that had their Awake; this one was added to an inactive
    // object and never woke.
    EXPECT_TRUE(journal.empty());
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    GameObject* object = GameObject::Create("spawner");
    auto* spawner = object->AddComponent<Probe>(journal, "a");
    spawner->onUpdate = [this](Probe& self) {
        self.onUpdate = nullptr;
        self.GetGameObject().AddComponent<Probe>(journal, "b");
    };
    host.StepFrame();
    host.StepFrame();
    // b wakes inside a's Update, but has no LateUpdate in that frame because it has not started
    // yet.
    EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "b:Awake", "b:OnEnable", "a:LateUpdate",
                                "b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}))
        << "every Start of a frame runs before its first Update";
}

TEST_F(Lifecycle, AwakeThatDeactivatesItsObjectGetsNoOnEnable) {
    GameObject* third = GameObject::Create("third");
    // Adding a component to an active object runs Awake at once, too early to set onAwake. The
    // object therefore sleeps until the callback is in place.
    third->SetActive(false);
    auto* shy = third->AddComponent<Probe>(journal, "t");
    shy->onAwake = [](Probe& self) { self.GetGameObject().SetActive(false); };
    third->SetActive(true);
    EXPECT_EQ(journal, (Journal{"t:Awake"}));
    EXPECT_FALSE(third->ActiveSelf());
}

TEST_F(Lifecycle, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    Platform::Log::Capture capture;
    GameObject* object = GameObject::Create("faulty");
    auto* faulty = object->AddComponent<Probe>(journal, "f");
    faulty->onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
    object->AddComponent<Probe>(journal, "g");
    host.StepFrame();
    EXPECT_TRUE(capture.Contains(Platform::Log::Level::Error, "Unhandled exception in Update: boom"));
    // g was added after f, so its LateUpdate as the last entry shows that the exception cut short
    // neither pass.
    EXPECT_EQ(journal.back(), "g:LateUpdate");
}

TEST_F(Lifecycle, PauseAndFocusReachActiveComponentsOnly) {
    GameObject* awake = GameObject::Create("awake");
    awake->AddComponent<Probe>(journal, "a");
    GameObject* asleep = GameObject::Create("asleep");
    asleep->AddComponent<Probe>(journal, "b");
    // This gives b an OnDisable, which the clear below removes from the journal.
    asleep->SetActive(false);
    journal.clear();

    // The messages arrive at once, with no frame stepped: true gives Pause and false Resume, while
    // for focus false gives Blur.
    host.GetEngine().SendApplicationPause(true);
    host.GetEngine().SendApplicationPause(false);
    host.GetEngine().SendApplicationFocus(false);
    host.GetEngine().SendApplicationFocus(true);
    EXPECT_EQ(journal, (Journal{"a:Pause", "a:Resume", "a:Blur", "a:Focus"}));
}

TEST_F(Lifecycle, ShutdownDisablesAndDestroysEverything) {
    // Declared outside the block, because the inner host writes to it while it shuts down.
    Journal shutdown;
    {
        Platform::HeadlessHost inner;
        GameObject::Create("kept")->AddComponent<Probe>(shutdown, "k");
        Platform::DontDestroyOnLoad(GameObject::Create("persistent"));
    }
    // No frame was stepped, so there is no Start, yet the component still gets OnDisable and
    // OnDestroy.
    EXPECT_EQ(shutdown, (Journal{"k:Awake", "k:OnEnable", "k:OnDisable", "k:OnDestroy"}));
    EXPECT_EQ(&Platform::Engine::Current(), &host.GetEngine()) << "the outer engine is current again";
}

}  // namespace

namespace {

TEST(LifecycleOfLateChildren, ChildJoiningADestroyedParentIsDestroyedWithIt) {
    Journal journal;
    Platform::HeadlessHost host;
    GameObject* parent = GameObject::Create("parent");
    GameObject* mover = GameObject::Create("mover");
    mover->AddComponent<Probe>(journal, "m");
    // The parent is marked but exists until the frame runs, so it can still take children.
    Platform::Destroy(parent);
    mover->SetParent(parent);
    GameObject::Create("late", parent)->AddComponent<Probe>(journal, "l");
    host.StepFrame();
    // The mover was awake before it joined and gets both last hooks. The late child was created
    // under a marked parent, so it never woke and is owed no OnDestroy.
    EXPECT_EQ(journal, (Journal{"m:Awake", "m:OnEnable", "m:OnDisable", "m:OnDestroy"}))
        << "the late child never woke; the mover got its full farewell";
    EXPECT_EQ(Platform::SceneManager::GetActiveScene().RootCount(), 0u);
}

}  // namespace
