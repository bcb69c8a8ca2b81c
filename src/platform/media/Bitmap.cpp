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

std::optional<Bitmap> LoadPng(const std::string& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error) *error = "cannot open " + path;
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string reason;
    auto image = DecodePng(bytes.data(), bytes.size(), &reason);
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

}  // namespace twinless
