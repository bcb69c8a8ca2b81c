#pragma once
// An RGBA8 picture in memory, rows from the top: what PNG files, screenshots and the atlas tool
// exchange.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace twinless {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes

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
