/*
 * Checks the object tree: searching for components and objects, changing parents, and the order of
 * siblings. Searches pass over inactive objects unless asked otherwise. A host has to exist before
 * objects are created, so the fixture holds one; the test with a journal makes its own, to control
 * which of the two is destroyed first.
 */
#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/host/headless_host.h"
#include "support/probe.h"

namespace {

using CoreTest::Journal;
using CoreTest::Probe;
using Platform::GameObject;
using Platform::Vector3;

class Marker : public Platform::Component {};
// Derived from Marker so that the tests can show that a search by base type finds it, while a
// search for the derived type does not return a plain Marker.
class SpecialMarker : public Marker {};

class Objects : public ::testing::Test {
protected:
    Platform::HeadlessHost host;
};

TEST_F(Objects, FindObjectOfTypeSkipsInactiveUnlessAsked) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    auto* hiddenMarker = hidden->AddComponent<SpecialMarker>();
    EXPECT_EQ(Platform::FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(Platform::FindObjectOfType<Marker>(true), hiddenMarker);

    auto* visible = GameObject::Create("visible")->AddComponent<Marker>();
    EXPECT_EQ(Platform::FindObjectOfType<Marker>(), visible);
    EXPECT_EQ(Platform::FindObjectsOfType<Marker>(true).size(), 2u);
    // The visible object carries a plain Marker, and the SpecialMarker sits on an inactive object,
    // so neither counts.
    EXPECT_EQ(Platform::FindObjectOfType<SpecialMarker>(), nullptr);

    Platform::Destroy(visible);
    EXPECT_EQ(Platform::FindObjectOfType<Marker>(), nullptr) << "a component on its way out is not found";
}

TEST_F(Objects, ComponentSearchInChildrenAndParents) {
    GameObject* root = GameObject::Create("root");
    GameObject* middle = GameObject::Create("middle", root);
    GameObject* leaf = GameObject::Create("leaf", middle);
    auto* rootMarker = root->AddComponent<Marker>();
    auto* leafMarker = leaf->AddComponent<SpecialMarker>();

    EXPECT_EQ(root->GetComponentInChildren<Marker>(), rootMarker) << "the object itself comes first";
    // The middle object has no marker of its own, so the search goes on down to the leaf.
    EXPECT_EQ(middle->GetComponentInChildren<Marker>(), leafMarker);
    // The search upwards also begins with the object itself.
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), leafMarker);
    EXPECT_EQ(middle->GetComponentInParent<Marker>(), rootMarker);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 2u);

    leaf->SetActive(false);
    EXPECT_EQ(middle->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(middle->GetComponentInChildren<Marker>(true), leafMarker);
    // The path is relative to the object and separates names with a slash. Unlike the component
    // search, it finds the leaf although that is inactive.
    EXPECT_EQ(root->FindChild("middle/leaf"), leaf);
    EXPECT_EQ(root->FindChild("middle/none"), nullptr);
}

TEST_F(Objects, ReparentingKeepsWorldPlacementWhenAsked) {
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform().SetLocalPosition({100, 50});
    parent->GetTransform().SetLocalScale({2, 2, 1});
    parent->GetTransform().SetLocalEulerAngles({0, 0, 90});
    GameObject* child = GameObject::Create("child");
    child->GetTransform().SetLocalPosition({10, 0});

    // The default keeps the world placement, so the local values must make up for the parent: half
    // its scale and a quarter turn back.
    child->SetParent(parent);
    const Vector3 kept = child->GetTransform().Position();
    EXPECT_NEAR(kept.x, 10.0f, 1e-4f);
    EXPECT_NEAR(kept.y, 0.0f, 1e-4f);
    EXPECT_NEAR(child->GetTransform().LossyScale().x, 1.0f, 1e-6f);
    EXPECT_NEAR(child->GetTransform().EulerAngles().z, 0.0f, 1e-6f);

    child->GetTransform().SetLocalPosition({10, 0});
    const Vector3 placed = child->GetTransform().Position();  // turned a quarter and doubled
    // Local (10, 0) doubles to (20, 0), turns by 90 degrees to (0, 20) and moves by the parent's
    // (100, 50) to (100, 70).
    EXPECT_NEAR(placed.x, 100.0f, 1e-4f);
    EXPECT_NEAR(placed.y, 70.0f, 1e-4f);

    // With false the local values are kept instead, so without a parent (10, 0) becomes the world
    // position.
    child->SetParent(nullptr, false);
    EXPECT_EQ(child->GetTransform().Position(), Vector3(10, 0));
    EXPECT_EQ(child->Parent(), nullptr);
}

TEST_F(Objects, ReparentingUnderOwnDescendantIsRefused) {
    Platform::Log::Capture capture;
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root);
    // Accepting this would close a loop in the tree. The call leaves both parents as they were and
    // logs one message.
    root->SetParent(child);
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(child->Parent(), root);
    EXPECT_EQ(capture.Entries().size(), 1u);
}

TEST(ObjectsReparenting, UnderInactiveParentDisables) {
    // Declared before the host and so destroyed after it, since the probe still writes during
    // shutdown. A journal local to a fixture test would go before the fixture's host.
    Journal journal;
    Platform::HeadlessHost host;
    GameObject* sleeping = GameObject::Create("sleeping");
    sleeping->SetActive(false);
    GameObject* object = GameObject::Create("object");
    object->AddComponent<Probe>(journal, "o");
    object->SetParent(sleeping);
    // No frame is stepped: OnDisable comes from the change of parent itself.
    EXPECT_EQ(journal, (Journal{"o:Awake", "o:OnEnable", "o:OnDisable"}));
}

TEST_F(Objects, SiblingOrderCanBeChanged) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* a = GameObject::Create("a", parent);
    GameObject* b = GameObject::Create("b", parent);
    GameObject* c = GameObject::Create("c", parent);
    a->SetAsLastSibling();
    EXPECT_EQ(parent->Children(), (std::vector<GameObject*>{b, c, a}));
    // The index counts after a has been taken out: b, c becomes b, a, c.
    a->SetSiblingIndex(1);
    EXPECT_EQ(parent->Children(), (std::vector<GameObject*>{b, a, c}));
    EXPECT_EQ(c->SiblingIndex(), 2u);
    // An index past the end gives null.
    EXPECT_EQ(parent->Child(3), nullptr);
}

TEST_F(Objects, FindByNameSeesActiveObjectsOnly) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* named = GameObject::Create("needle", parent);
    EXPECT_EQ(GameObject::Find("needle"), named);
    // The needle stays active itself, but an inactive parent is enough to hide it from the search.
    parent->SetActive(false);
    EXPECT_EQ(GameObject::Find("needle"), nullptr);
}

}  // namespace
