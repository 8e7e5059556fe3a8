// What the package's ready-made promotion popups and rows share: finding their parts by child
// path, filling an app's texts, and their look.
#pragma once

#include <string_view>

#include "crosspromo/crosspromo_app.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/core/vector.h"

namespace Tandrel::Crosspromo::UI::Parts {

template <class T>
T* Find(const Platform::GameObject& root, std::string_view path) {
    Platform::GameObject* child = root.FindChild(path);
    return child ? child->GetComponent<T>() : nullptr;
}
// The text label inside a button found by path.
Platform::UI::Label* ButtonLabel(const Platform::GameObject& root, std::string_view buttonPath);

// Title, description and call to action of `app` (play when installed, else install).
void FillTexts(const CrosspromoApp& app, Platform::UI::Label* title, Platform::UI::Label* description, Platform::UI::Label* cta);

// Children named as the popups look them up: "Title", "Description", "Icon" and "ButtonCTA",
// laid out as a row of `size` under `parent`.
void BuildAppRow(Platform::GameObject& parent, Platform::Vector2 size);
// A full-screen popup root: "Content" holds its parts; "Content/ButtonClose" closes it.
Platform::GameObject& BuildPopupRoot(Platform::GameObject& canvas, std::string name, Platform::Vector2 contentSize);

}  // namespace Tandrel::Crosspromo::UI::Parts
