/*
 * Fills or empties the level card's picture, theme and number. Refresh sets the texts and colours
 * itself and leaves the picture to a coroutine when the panel is active, or sets it directly when
 * it is not; onLoaded is called on both paths.
 */
#include "ui/panels/picture_panel.h"

#include "platform/base/text.h"
#include "platform/sequences/routine.h"

namespace Vantle::UI {

namespace {

// Sets the picture, reports it loaded, and ends a frame later, as a picture load would.
Platform::Routine LoadPicture(Platform::Ref<Platform::UI::Image> picture,
                              std::optional<Platform::UI::Sprite> sprite, std::function<void()> onLoaded) {
    if (Platform::UI::Image* image = picture.Get()) image->SetSprite(std::move(sprite));
    if (onLoaded) onLoaded();
    co_await Platform::NextFrame();
}

}  // namespace

void PicturePanel::Start() {
    // Refresh may come before Start, and its content has to stay.
    if (!_refreshed) Clear();
}

void PicturePanel::Clear() {
    if (auto* theme = label.Get()) theme->SetText({});
    if (auto* number = levelLabel.Get()) number->SetText({});
    if (auto* image = picture.Get()) image->SetSprite(std::nullopt);
    ShowContent(false);
}

void PicturePanel::Refresh(std::u16string theme, int levelOrder, const Models::ThemeStyle& style,
                           std::function<void()> onLoaded) {
    _refreshed = true;
    // Undoes the hiding done by Clear before the content is filled in.
    ShowContent(true);
    if (auto* themeLabel = label.Get()) {
        themeLabel->SetText(std::move(theme));
        themeLabel->SetFont(style.fontMaterial.font);
        themeLabel->SetColor(style.fontMaterial.color);
    }
    if (auto* number = levelLabel.Get()) number->SetText(Platform::Text::ToUtf16(std::to_string(levelOrder)));
    if (auto* badge = levelBackground.Get()) badge->SetColor(style.backgroundColor);
    if (IsActiveAndEnabled()) {
        // The routine takes its arguments by value, since the caller's style may be gone before
        // the routine ends.
        StartCoroutine(LoadPicture(picture, style.backgroundSprite, std::move(onLoaded)));
        return;
    }
    // A hidden panel runs no routines; the level still has to go on.
    if (auto* image = picture.Get()) image->SetSprite(style.backgroundSprite);
    if (onLoaded) onLoaded();
}

// The number is switched through levelIndicator, the object that holds it.
void PicturePanel::ShowContent(bool shown) {
    if (auto* theme = label.Get()) theme->GetGameObject().SetActive(shown);
    if (auto* image = picture.Get()) image->GetGameObject().SetActive(shown);
    if (auto* indicator = levelIndicator.Get()) indicator->GetGameObject().SetActive(shown);
}

}  // namespace Vantle::UI
