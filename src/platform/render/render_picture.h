// A picture in memory: straight-alpha RGBA pixels, 8 bits per channel, rows from the top. Copies
// share their pixels; every change bumps the version so that a renderer knows to upload it again.
// Pictures are made without any window or renderer, so loading and testing need no display.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace Platform {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

class Picture {
public:
    // An empty picture (size 0 × 0) that draws nothing until pixels are assigned; copies made
    // before that share what is assigned later.
    Picture() : data_(std::make_shared<Data>()) {}
    // A picture of this size filled with one pixel value; negative sizes count as 0.
    Picture(int width, int height, Pixel fill = {});

    // Reads a PNG, JPEG or SVG file; none when the file is missing or not a picture.
    static std::optional<Picture> Load(const std::filesystem::path& file);

    int Width() const { return data_ ? data_->width : 0; }
    int Height() const { return data_ ? data_->height : 0; }
    bool Empty() const { return Width() == 0 || Height() == 0; }
    // The pixel at (x, y) from the top-left corner; a transparent pixel outside the picture.
    Pixel At(int x, int y) const;
    // Sets one pixel; a point outside the picture is ignored.
    void Set(int x, int y, Pixel pixel);
    // Replaces all pixels with rows of tightly packed RGBA (width × height × 4 bytes expected;
    // a buffer of another length is refused and false returned).
    bool Assign(int width, int height, const std::uint8_t* rgba, std::size_t length);
    // The same, taking over the buffer instead of copying it.
    bool Assign(int width, int height, std::vector<std::uint8_t>&& rgba);
    void Fill(Pixel pixel);

    // Writes a PNG; false (and an error in the log) when it cannot.
    bool SavePng(const std::filesystem::path& file) const;

    // Same pixels (not merely equal ones): a renderer keys its uploaded copy on this.
    std::uintptr_t Identity() const { return reinterpret_cast<std::uintptr_t>(data_.get()); }
    std::uint64_t Version() const { return data_ ? data_->version : 0; }
    const std::uint8_t* Bytes() const { return data_ ? data_->rgba.data() : nullptr; }
    // Keeps the pixels alive without exposing them; the renderer uses it to drop stale uploads.
    std::weak_ptr<const void> Watch() const { return data_; }

private:
    struct Data {
        int width = 0;
        int height = 0;
        std::uint64_t version = 1;
        std::vector<std::uint8_t> rgba;
    };
    std::size_t Offset(int x, int y) const;

    std::shared_ptr<Data> data_;
};

}  // namespace Platform
