/*
 * Loads the numbered backgrounds and music clips into the collections that levels pick from. Both
 * loaders try their files in ascending order and skip one that is not found or does not load, so a
 * collection may come out shorter or empty.
 */
#include "ui/panels/collections.h"

#include <string>

#include "platform/base/resources.h"
#include "platform/render/render_picture.h"

namespace Vantle::UI {

namespace {

// The highest number tried by both loaders; a file numbered above it is not looked for.
constexpr int DesignedBlocks = 3;

std::string Numbered(const char* prefix, int number, const char* extension) {
    return prefix + std::to_string(number) + extension;
}

}  // namespace

BackgroundCollection LoadBackgroundCollection() {
    std::vector<Platform::UI::Sprite> backgrounds;
    for (int number = 1; number <= DesignedBlocks; ++number) {
        const std::string name = Numbered("ui/panels/background-", number, ".svg");
        const auto file = Platform::Resources::Find(name);
        // A gap moves later items up: without number 2, number 3 becomes element 1 and serves
        // level indexes 10 to 19.
        if (!file) continue;
        if (auto picture = Platform::Picture::Load(*file)) backgrounds.push_back(Platform::UI::Sprite::Whole(*picture, name));
    }
    return BackgroundCollection(std::move(backgrounds));
}

MusicCollection LoadMusicCollection() {
    std::vector<Platform::AudioClip> clips;
    for (int number = 1; number <= DesignedBlocks; ++number) {
        const auto file = Platform::Resources::Find(Numbered("sounds/music-", number, ".ogg"));
        if (!file) continue;
        if (auto clip = Platform::AudioClip::Load(*file)) clips.push_back(std::move(*clip));
    }
    return MusicCollection(std::move(clips));
}

}  // namespace Vantle::UI
