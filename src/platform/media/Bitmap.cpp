#include "platform/media/Bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace twinless {

Bitmap Bitmap::Blank(int width, int height) {
    Bitmap image;
    image.width = width;
    image.height = height;
    image.rgba.assign(size_t(width) * size_t(height) * 4, 0);
    return image;
}

void Bitmap::Blit(const Bitmap& source, int x, int y) {
    for (int row = 0; row < source.height; ++row) {
        std::memcpy(Pixel(x, y + row), source.Pixel(0, row), size_t(source.width) * 4);
    }
}

void Bitmap::FlipRows() {
    const size_t stride = size_t(width) * 4;
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(rgba.begin() + long(top * stride), rgba.begin() + long((top + 1) * stride),
                         rgba.begin() + long(bottom * stride));
    }
}

std::optional<Bitmap> DecodePng(const uint8_t* data, size_t size, std::string* error) {
    int width = 0, height = 0, channels = 0;
    uint8_t* pixels = stbi_load_from_memory(data, int(size), &width, &height, &channels, 4);
    if (!pixels) {
        if (error) *error = std::string("not a readable PNG: ") + stbi_failure_reason();
        return std::nullopt;
    }
    Bitmap image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels, pixels + size_t(width) * size_t(height) * 4);
    stbi_image_free(pixels);
    return image;
}

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    const std::streamoff size = file.tellg();
    if (size < 0) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

std::optional<Bitmap> LoadPng(const std::string& path, std::string* error) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) {
        if (error) *error = "cannot open " + path;
        return std::nullopt;
    }
    std::string reason;
    auto image = DecodePng(bytes->data(), bytes->size(), &reason);
    if (!image && error) *error = path + ": " + reason;
    return image;
}

bool SavePng(const std::string& path, const Bitmap& image, std::string* error) {
    if (image.Empty()) {
        if (error) *error = "empty image";
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

void BleedColours(Bitmap& image, int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        Bitmap next = image;
        bool changed = false;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (image.Pixel(x, y)[3] != 0) continue;
                int sum[3] = {0, 0, 0}, count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) continue;
                        const uint8_t* neighbour = image.Pixel(nx, ny);
                        // A neighbour counts when visible or already bled (non-black) on an earlier pass.
                        if (neighbour[3] == 0 && neighbour[0] == 0 && neighbour[1] == 0 && neighbour[2] == 0) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += neighbour[c];
                        ++count;
                    }
                }
                if (count == 0) continue;
                uint8_t* out = next.Pixel(x, y);
                for (int c = 0; c < 3; ++c) out[c] = uint8_t(sum[c] / count);
                changed = true;
            }
        }
        image = std::move(next);
        if (!changed) break;
    }
}

}  // namespace twinless
