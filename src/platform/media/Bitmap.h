#pragma once
// An RGBA8 picture in memory, rows from the top: what PNG files, screenshots and the atlas tool
// exchange.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace twinless {

// Makes the bytes of a vector that grows without writing them: a picture's bytes are written
// whole by whoever fills it (a decoder, the browser), and clearing megabytes first costs the page
// tens of milliseconds in its baseline code.
template <typename T>
struct UnclearedAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UnclearedAllocator<U>;
    };
    UnclearedAllocator() = default;
    template <typename U>
    UnclearedAllocator(const UnclearedAllocator<U>&) noexcept {}
    template <typename U>
    void construct(U* at) noexcept {
        ::new (static_cast<void*>(at)) U;
    }
    template <typename U, typename... Arguments>
    void construct(U* at, Arguments&&... arguments) {
        ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
    }
};

struct Bitmap {
    int width = 0;
    int height = 0;
    // width * height * 4 bytes; resize() leaves new bytes as they were (Blank clears them).
    std::vector<uint8_t, UnclearedAllocator<uint8_t>> rgba;

    bool Empty() const { return width <= 0 || height <= 0; }
    const uint8_t* Pixel(int x, int y) const {
        return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
    }
    uint8_t* Pixel(int x, int y) { return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4]; }

    static Bitmap Blank(int width, int height);
    // Copies `source` into this image with its top-left corner at (x, y); the caller keeps it
    // inside.
    void Blit(const Bitmap& source, int x, int y);
    void FlipRows();
};

// Gives fully transparent texels the colour of their nearest visible neighbours (alpha stays 0), so
// that linear filtering at a sprite's border picks up no black fringe.
void BleedColours(Bitmap& image, int passes);

// Reads a PNG file; on failure returns nothing and puts the reason in `error`.
std::optional<Bitmap> LoadPng(const std::string& path, std::string* error = nullptr);
std::optional<Bitmap> DecodePng(const uint8_t* data, size_t size, std::string* error = nullptr);
// Writes a PNG file; false (and a reason) when the file cannot be written.
bool SavePng(const std::string& path, const Bitmap& image, std::string* error = nullptr);

}  // namespace twinless
