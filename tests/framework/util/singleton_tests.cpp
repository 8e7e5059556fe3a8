/*
 * Checks the life of a Singleton component: creation on first use, adoption of one placed in a
 * scene, survival of scene changes, and its end. Instance() is the sole way in, and the tests
 * compare the pointers it returns and look up the object by name. Destruction and scene loads take
 * effect in stepped frames, so a step stands between such a call and its check. The last test runs
 * two hosts in turn to show that a destroyed instance stays gone only within one engine.
 */
#include "framework/util/singleton.h"

#include <gtest/gtest.h>

#include "framework/engine_fixture.h"
#include "framework/storage/cookies_storage.h"
#include "platform/core/scene.h"

namespace SingletonTests {

// The type needs a named namespace, because its qualified name becomes part of the object's name,
// with dots for the colons.
class Service final : public Korvane::Core::Utilities::Singleton<Service> {};

}  // namespace SingletonTests

namespace {

using Korvane::Core::Storage::CookiesStorage;
using Platform::GameObject;
using Platform::SceneManager;
using SingletonTests::Service;

class SingletonTest : public FrameworkTests::EngineTest {
protected:
    // Loads a registered scene in single mode and lets it activate.
    void LoadSingle(const std::string& name) {
        SceneManager::LoadScene(name);
        host.StepFrame();
        host.StepFrame();
    }
};

TEST_F(SingletonTest, TheInstanceIsCreatedOnceNamedAndSurvivesSceneChanges) {
    SceneManager::Register("Elsewhere", [](Platform::Scene) {});
    CookiesStorage* cookies = CookiesStorage::Instance();
    ASSERT_NE(cookies, nullptr);
    EXPECT_EQ(CookiesStorage::Instance(), cookies);
    EXPECT_EQ(cookies->GetGameObject().Name(), "singleton_Korvane.Core.Storage.CookiesStorage");
    Service* service = Service::Instance();
    EXPECT_EQ(service->GetGameObject().Name(), "singleton_SingletonTests.Service");

    // Loading in single mode destroys the objects of the scene left behind, so the instances
    // survive only if they are kept out of it.
    LoadSingle("Elsewhere");
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Elsewhere");
    EXPECT_EQ(CookiesStorage::Instance(), cookies);
    EXPECT_EQ(Service::Instance(), service);
    EXPECT_EQ(GameObject::Find("singleton_SingletonTests.Service"), &service->GetGameObject());
}

TEST_F(SingletonTest, AnActiveComponentPlacedInASceneIsAdopted) {
    SceneManager::Register("Placed", [](Platform::Scene scene) {
        // The inactive holder is created first, so a search that ignored the active state would be
        // likely to find the wrong component.
        GameObject::Create("inactive holder", scene)->AddComponent<Service>()->GetGameObject().SetActive(false);
        GameObject::Create("placed service", scene)->AddComponent<Service>();
    });
    SceneManager::Register("Next", [](Platform::Scene) {});
    LoadSingle("Placed");
    Service* service = Service::Instance();
    ASSERT_NE(service, nullptr);
    // Adoption renames the object, so it is no longer found under the name given in the scene.
    EXPECT_EQ(GameObject::Find("placed service"), nullptr);
    EXPECT_EQ(service->GetGameObject().Name(), "singleton_SingletonTests.Service");
    EXPECT_TRUE(service->GetGameObject().ActiveSelf());
    LoadSingle("Next");
    EXPECT_EQ(Service::Instance(), service);
}

TEST_F(SingletonTest, OnceDestroyedTheInstanceIsGoneForTheEngineLifetime) {
    Service* service = Service::Instance();
    // Another component of the type going away leaves the instance alone.
    Platform::Destroy(GameObject::Create("stray")->AddComponent<Service>());
    host.StepFrame();
    EXPECT_EQ(Service::Instance(), service);

    Platform::Destroy(&service->GetGameObject());
    host.StepFrame();
    EXPECT_EQ(Service::Instance(), nullptr);
    // Asked twice because neither call may create a replacement, and the lookup by name below
    // confirms that none was made.
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_EQ(GameObject::Find("singleton_SingletonTests.Service"), nullptr);
}

TEST(SingletonLifetime, ANewEngineGetsAFreshInstance) {
    {
        // The hosts are made by hand, as this test needs one engine to end and another to begin
        // within its body.
        Platform::HeadlessHost first;
        Platform::Destroy(&Service::Instance()->GetGameObject());
        first.StepFrame();
        EXPECT_EQ(Service::Instance(), nullptr);
    }
    EXPECT_EQ(Service::Instance(), nullptr);  // no engine runs
    Platform::HeadlessHost second;
    Service* service = Service::Instance();
    ASSERT_NE(service, nullptr);
    // The mark left by the destruction belonged to the first engine, so the second one creates its
    // instance normally.
    EXPECT_TRUE(service->IsActiveAndEnabled());
}

}  // namespace
