// The designed backgrounds and music clips, chosen by blocks of ten levels.
#pragma once

#include "platform/media/audio.h"
#include "platform/ui/sprite.h"
#include "ui/panels/block_collection.h"

namespace Vantle::UI {

using BackgroundCollection = BlockCollection<Platform::UI::Sprite>;
using MusicCollection = BlockCollection<Platform::AudioClip>;

// The game's backgrounds (assets/ui/panels/background-N.svg).
BackgroundCollection LoadBackgroundCollection();
// The game's music loops (assets/sounds/music-N.ogg).
MusicCollection LoadMusicCollection();

}  // namespace Vantle::UI
