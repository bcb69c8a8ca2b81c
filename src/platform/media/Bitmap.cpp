#include "platform/media/Bitmap.h"

#ifdef TWINLESS_LIBPNG
#include <png.h>
#else
#include <stb/stb_image.h>
#endif
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>

#include "platform/media/MediaFile.h"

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

namespace {
// Larger than any texture a GL ES 2 device takes: a file claiming more is refused before its
// pixels are made room for.
constexpr uint32_t kLargestSide = 16384;
}  // namespace

#ifdef TWINLESS_LIBPNG
// libpng inflates and unfilters a row at a time straight into the picture: the file's bytes and
// the one full-size buffer are all that is alive while an atlas page is decoded.
std::optional<Bitmap> DecodePng(const uint8_t* data, size_t size, std::string* error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const auto fail = [&](const std::string& reason) -> std::optional<Bitmap> {
        if (error) *error = "not a readable PNG: " + reason;
        png_image_free(&png);
        return std::nullopt;
    };
    if (!png_image_begin_read_from_memory(&png, data, size)) return fail(png.message);
    if (png.width == 0 || png.height == 0 || png.width > kLargestSide || png.height > kLargestSide)
        return fail("a picture of " + std::to_string(png.width) + " x " +
                    std::to_string(png.height) + " pixels");
    png.format = PNG_FORMAT_RGBA;  // 8 bits a channel, straight (not premultiplied) alpha
    Bitmap image;
    image.width = int(png.width);
    image.height = int(png.height);
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr))
        return fail(png.message);
    return image;
}
#else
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
#endif

std::optional<Bitmap> LoadPng(const std::string& path, std::string* error) {
    const std::optional<std::string> bytes = ReadMediaFile(path, error);
    if (!bytes) return std::nullopt;
    std::string reason;
    auto image = DecodePng(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size(), &reason);
    if (!image && error) *error = path + ": " + reason;
    return image;
}

bool SavePng(const std::string& path, const Bitmap& image, std::string* error) {
    if (image.Empty()) {
        if (error) *error = "empty image";
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4)) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

// Flattened: the page's binary is built for size, which leaves the small calls of the loops below
// (indexing, min and max) as calls, each texel of each pass paying for several; the page bleeds
// its sprites in the browser's baseline code.
[[gnu::flatten]] void BleedColours(Bitmap& image, int passes) {
    const int width = image.width, height = image.height;
    if (image.Empty() || passes <= 0) return;
    const size_t texels = size_t(width) * size_t(height);
    uint8_t* pixels = image.rgba.data();
    const auto word = [pixels](size_t at) {
        uint32_t value;
        std::memcpy(&value, pixels + at * 4, 4);
        return value;
    };
    // The first pass looks at every transparent texel whose block holds some colour: each texel's
    // row of three as one word, the three texels' channels or'ed together, passes over a block
    // without colour (most of them, away from the sprites' edges) after three words instead of
    // nine texels. A later pass looks only at the transparent texels next to one the pass before
    // changed: any other's block is as it was, and so is what it would take from it.
    std::vector<uint32_t> looking;
    {
        std::vector<uint32_t> rows(texels);
        for (int y = 0; y < height; ++y) {
            const size_t row = size_t(y) * size_t(width);
            uint32_t previous = 0, current = word(row), following = 0;
            for (int x = 0; x < width; ++x) {
                following = x + 1 < width ? word(row + size_t(x) + 1) : 0;
                rows[row + size_t(x)] = previous | current | following;
                previous = current;
                current = following;
            }
        }
        for (int y = 0; y < height; ++y) {
            const size_t above = size_t(std::max(0, y - 1)) * size_t(width);
            const size_t below = size_t(std::min(height - 1, y + 1)) * size_t(width);
            const size_t row = size_t(y) * size_t(width);
            for (int x = 0; x < width; ++x) {
                const size_t at = row + size_t(x);
                if (pixels[at * 4 + 3] == 0 &&
                    (rows[above + size_t(x)] | rows[at] | rows[below + size_t(x)]) != 0)
                    looking.push_back(uint32_t(at));
            }
        }
    }
    struct Change {
        uint32_t at;
        uint8_t colour[3];
    };
    std::vector<Change> changes;
    std::vector<int> seen(looking.empty() ? 0 : texels, -1);  // the pass that last queued a texel
    for (int pass = 0; pass < passes && !looking.empty(); ++pass) {
        // Every colour of the pass comes from the blocks as the pass began.
        changes.clear();
        for (uint32_t at : looking) {
            const int x = int(at % uint32_t(width)), y = int(at / uint32_t(width));
            const int top = std::max(0, y - 1), bottom = std::min(height - 1, y + 1);
            const int left = std::max(0, x - 1), right = std::min(width - 1, x + 1);
            int sum[3] = {0, 0, 0}, count = 0;
            for (int ny = top; ny <= bottom; ++ny) {
                const uint8_t* neighbour = pixels + (size_t(ny) * size_t(width) + size_t(left)) * 4;
                for (int nx = left; nx <= right; ++nx, neighbour += 4) {
                    // A neighbour counts when visible or already bled (non-black) on an earlier
                    // pass.
                    if ((neighbour[0] | neighbour[1] | neighbour[2] | neighbour[3]) == 0) continue;
                    for (int c = 0; c < 3; ++c) sum[c] += neighbour[c];
                    ++count;
                }
            }
            if (count == 0) continue;
            Change change{
                at, {uint8_t(sum[0] / count), uint8_t(sum[1] / count), uint8_t(sum[2] / count)}};
            const uint8_t* old = pixels + size_t(at) * 4;
            if (old[0] != change.colour[0] || old[1] != change.colour[1] ||
                old[2] != change.colour[2])
                changes.push_back(change);
        }
        looking.clear();
        for (const Change& change : changes) {
            std::memcpy(pixels + size_t(change.at) * 4, change.colour, 3);
            const int x = int(change.at % uint32_t(width)), y = int(change.at / uint32_t(width));
            for (int ny = std::max(0, y - 1); ny <= std::min(height - 1, y + 1); ++ny) {
                for (int nx = std::max(0, x - 1); nx <= std::min(width - 1, x + 1); ++nx) {
                    const size_t n = size_t(ny) * size_t(width) + size_t(nx);
                    if (seen[n] == pass || pixels[n * 4 + 3] != 0) continue;
                    seen[n] = pass;
                    looking.push_back(uint32_t(n));
                }
            }
        }
    }
}

}  // namespace twinless
