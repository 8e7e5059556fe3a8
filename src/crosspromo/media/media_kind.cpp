/*
 * Sorts media twice: by the ending of a plain file name, then by the leading bytes of the content.
 */
#include "crosspromo/media/media_kind.h"

#include "crosspromo/media/media_file_name.h"

namespace Tandrel::Crosspromo::Internal::Media {

namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
// An MP4 file opens with a box whose size takes four bytes and whose type is "ftyp".
constexpr std::size_t BoxTypeOffset = 4;
constexpr std::string_view FileTypeBox = "ftyp";

}  // namespace

std::optional<CrosspromoType> MediaKindOfName(std::string_view fileName) {
    if (!IsPlainFileName(fileName)) return std::nullopt;
    // "icon.png?v=2" is cut to "icon.png"; without a '?', find gives npos and the whole name
    // stays.
    const std::string_view path = fileName.substr(0, fileName.find('?'));
    // The length test refuses a bare ".png"; the ending is case-sensitive, so "icon.PNG" has no
    // kind.
    if (path.size() > 4 && path.ends_with(".png")) return CrosspromoType::Native;
    if (path.size() > 4 && path.ends_with(".mp4")) return CrosspromoType::Video;
    return std::nullopt;
}

bool StartsAsMedia(std::string_view firstBytes, CrosspromoType type) {
    if (firstBytes.size() < MediaSignatureBytes) return false;
    // Bytes 4 to 7 must read "ftyp"; the box size before them is not checked.
    if (type == CrosspromoType::Video) return firstBytes.substr(BoxTypeOffset, FileTypeBox.size()) == FileTypeBox;
    return firstBytes.starts_with(PngSignature);
}

std::string_view MediaKindText(CrosspromoType type) {
    return type == CrosspromoType::Video ? "an MP4 video" : "a PNG picture";
}

}  // namespace Tandrel::Crosspromo::Internal::Media
