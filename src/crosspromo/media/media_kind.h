// What the cache takes: only the media the promotion screens show, icons as PNG pictures and
// videos as MP4 files, told by their name and again by their first bytes. A catalogue names its
// media, so a name such as "preferences.sqlite" must never become a file in the cache.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "crosspromo/crosspromo_type.h"

namespace Tandrel::Crosspromo::Internal::Media {

// The first bytes that tell a kind; fewer than this are no media at all.
inline constexpr std::size_t MediaSignatureBytes = 12;

// Native (an icon) for a plain file name ending in ".png", Video for one ending in ".mp4", none
// otherwise. A query string kept in the name ("icon.png?v=2") is not part of its ending.
std::optional<CrosspromoType> MediaKindOfName(std::string_view fileName);

// Whether the first bytes of a file are those of the kind: the PNG signature, or the "ftyp" box
// that opens an MP4 file.
bool StartsAsMedia(std::string_view firstBytes, CrosspromoType type);

// "a PNG picture" or "an MP4 video", for messages.
std::string_view MediaKindText(CrosspromoType type);

}  // namespace Tandrel::Crosspromo::Internal::Media
