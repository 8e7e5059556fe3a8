// The look of the game's popups, built in code where an editor would lay them out: a dimmed
// full-screen overlay holding a rounded card with a title, a body text and buttons. Every builder
// places its object by a centre anchor and a position relative to it.
#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/core/game_object.h"
#include "platform/sequences/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/core/vector.h"

namespace Vantle::UI::PopupDesign {

inline constexpr Platform::Color Card{0x2C / 255.0f, 0x33 / 255.0f, 0x50 / 255.0f, 1};
inline constexpr Platform::Color Primary{0x4F / 255.0f, 0x7C / 255.0f, 0xFF / 255.0f, 1};
inline constexpr Platform::Color Success{0x2E / 255.0f, 0xCC / 255.0f, 0x71 / 255.0f, 1};
inline constexpr Platform::Color Muted{0xA0 / 255.0f, 0xA8 / 255.0f, 0xC0 / 255.0f, 1};
inline constexpr Platform::Color Gold{0xF5 / 255.0f, 0xC5 / 255.0f, 0x42 / 255.0f, 1};
inline constexpr Platform::Color TextColor{1, 1, 1, 1};
inline constexpr Platform::Color Secondary{0x3A / 255.0f, 0x42 / 255.0f, 0x66 / 255.0f, 1};

// A white rounded square that keeps its corners when sliced (tinted by the image colour).
const Platform::UI::Sprite& RoundedSprite();
// A picture of assets/ by its path there; a plain placeholder square when it cannot be read.
Platform::UI::Sprite LoadSprite(std::string_view assetPath);

// A full-screen dimmed layer under `canvas` with an opacity group, created inactive: the popup's
// overlay. The popup's component goes on it, so it is active exactly while the popup is shown.
Platform::GameObject& Overlay(Platform::GameObject& canvas, std::string name);
// A rounded card centred in the overlay.
Platform::GameObject& CardPanel(Platform::GameObject& overlay, Platform::Vector2 size);

Platform::UI::RectTransform& Place(Platform::GameObject& object, Platform::Vector2 position, Platform::Vector2 size);
Platform::UI::Label& TextLabel(Platform::GameObject& parent, std::string name, float fontSize, Platform::Vector2 position,
                               Platform::Vector2 size, bool bold = false);
// Keeps a label on one line, its text shrinking to fit the width when it must (down to
// `MinimumTextShare` of its size): titles, headings, buttons and other one-line texts, whose
// length changes with the language.
Platform::UI::Label& OneLine(Platform::UI::Label& label);
inline constexpr float MinimumTextShare = 0.6f;
Platform::UI::Image& PictureImage(Platform::GameObject& parent, std::string name, const Platform::UI::Sprite& sprite,
                                  Platform::Vector2 position, Platform::Vector2 size);
// A rounded button with a centred label child named "Label".
Platform::UI::Button& PushButton(Platform::GameObject& parent, std::string name, Platform::Color color,
                                 Platform::Vector2 position, Platform::Vector2 size);
Platform::UI::Label& LabelOf(Platform::UI::Button& button);

// Shows or hides an optional part of a design; nothing when it is gone.
void SetShown(const Platform::Ref<Platform::GameObject>& part, bool shown);
bool IsShown(const Platform::Ref<Platform::GameObject>& part);

// Turns `spinner` a full turn every second about the axis out of the screen (anticlockwise, as
// the end-of-game rays turn), without end, until the tween is cancelled.
Platform::Tween SpinForever(Platform::GameObject& spinner);

}  // namespace Vantle::UI::PopupDesign
