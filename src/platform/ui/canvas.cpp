#include "platform/ui/canvas.h"

#include "platform/ui/layout.h"
#include "platform/ui/screen.h"

namespace Platform::UI {

void Canvas::Awake() { FitScreen(); }

void Canvas::FitScreen() {
    RectTransform& rect = RectOf(GetGameObject());
    // A nested canvas keeps the rectangle its parent gives it.
    if (GetGameObject().Parent() != nullptr && GetGameObject().Parent()->GetComponent<RectTransform>()) return;
    rect.SetAnchors(Vector2::Zero(), Vector2::Zero());
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({Screen::Width(), Screen::Height()});
    Transform& transform = GetTransform();
    transform.SetLocalPosition({Screen::Width() / 2, Screen::Height() / 2, 0});
    transform.SetLocalScale(Vector3::One());
    transform.SetLocalEulerAngles(Vector3::Zero());
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : FindObjectsOfType<Canvas>()) {
        GameObject& object = canvas->GetGameObject();
        if (object.Parent() == nullptr || object.Parent()->GetComponentInParent<Canvas>() == nullptr) UpdateLayout(object);
    }
}

GameObject& CreateCanvas(std::string name, GameObject* parent) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    RectOf(*object);
    // Sized at once, so that what is placed in it before its scene starts is placed right.
    object->AddComponent<Canvas>()->FitScreen();
    return *object;
}

GameObject& CreateUIObject(std::string name, GameObject& parent) {
    GameObject* object = GameObject::Create(std::move(name), &parent);
    RectOf(*object);
    return *object;
}

}  // namespace Platform::UI
