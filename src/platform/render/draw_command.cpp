/*
 * Compares two recorded drawing calls field by field, so that the renderer can tell how far a
 * frame repeats the one before. Floats are compared exactly, so the slightest move counts as a
 * change.
 */
#include "platform/render/draw_command.h"

namespace Platform {

namespace {

bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool Same(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    return a.has_value() == b.has_value() && (!a || Same(*a, *b));
}

}  // namespace

// Pictures are compared by identity and recorded version, never by their pixels, which keeps the
// test cheap. Equal presence is settled first, so both optionals can be dereferenced; equal vertex
// counts likewise keep the loop's index valid in both lists.
bool DrawCommand::SameAs(const DrawCommand& other) const {
    if (kind != other.kind || !SameClip(clip, other.clip) || picture.has_value() != other.picture.has_value()) return false;
    if (picture && (picture->Identity() != other.picture->Identity() || version != other.version)) return false;
    if (!(color == other.color) || !Same(target, other.target) || !Same(source, other.source)) return false;
    if (vertices.size() != other.vertices.size()) return false;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (!Same(vertices[i], other.vertices[i])) return false;
    }
    return true;
}

}  // namespace Platform
