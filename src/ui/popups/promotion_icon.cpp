/*
 * Turns a media location into a file path and loads the icon there into an image by a coroutine.
 * DeferredIconLoad holds at most one such request until its owner can run coroutines.
 */
#include "ui/popups/promotion_icon.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/render/render_picture.h"

namespace Vantle::UI {

namespace {

constexpr std::string_view FileScheme = "file://";

}  // namespace

std::optional<std::filesystem::path> LocalMediaFile(std::string_view location) {
    if (location.empty()) return std::nullopt;
    if (location.starts_with(FileScheme)) return std::filesystem::path(location.substr(FileScheme.size()));
    if (location.find("://") != std::string_view::npos) return std::nullopt;
    return std::filesystem::path(location);
}

// The parameters are taken by value because they must live in the coroutine's frame across the
// wait.
Platform::Routine LoadPromotionIcon(Platform::Ref<Platform::UI::Image> image, std::string location,
                                    std::function<void(bool loaded)> done) {
    if (auto* target = image.Get()) target->SetEnabled(false);
    const auto file = LocalMediaFile(location);
    if (!file) {
        if (done) done(false);
        co_return;
    }
    co_await Platform::NextFrame();
    std::optional<Platform::Picture> picture = Platform::Picture::Load(*file);
    // The image is looked up again because it may have been destroyed during the wait.
    auto* target = image.Get();
    if (!target) co_return;
    const bool loaded = picture.has_value() && !picture->Empty();
    if (loaded) {
        target->SetSprite(Platform::UI::Sprite::Whole(*picture, file->filename().string()));
        target->SetEnabled(true);
    }
    if (done) done(loaded);
}

void DeferredIconLoad::Start(Platform::Component& owner, Platform::Ref<Platform::UI::Image> image, std::string location,
                             std::function<void(bool loaded)> done) {
    _pending = Pending{std::move(image), std::move(location), std::move(done)};
    Resume(owner);
}

void DeferredIconLoad::Resume(Platform::Component& owner) {
    if (!_pending || !owner.IsActiveAndEnabled()) return;
    // The request is taken out before the coroutine starts, so a new Start made from its callback
    // is not wiped by the reset.
    Pending load = std::move(*_pending);
    _pending.reset();
    owner.StartCoroutine(LoadPromotionIcon(std::move(load.image), std::move(load.location), std::move(load.done)));
}

}  // namespace Vantle::UI
