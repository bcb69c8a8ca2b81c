/*
 * Reads a whole file in blocks through C stdio; the unique_ptr closes the handle on every return
 * path.
 */
#include "platform/media/MediaFile.h"

#include <cstdio>
#include <memory>

namespace twinless {

std::optional<std::string> ReadMediaFile(const std::string& path, std::string* error) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         std::fclose);
    if (!file) {
        if (error) *error = "cannot open " + path;
        return std::nullopt;
    }
    std::string bytes;
    char block[16384];
    size_t count = 0;
    while ((count = std::fread(block, 1, sizeof block, file.get())) > 0) bytes.append(block, count);
    // fread returns 0 both at the end and on an error; without this check a failed read would pass
    // as a shorter file.
    if (std::ferror(file.get())) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    return bytes;
}

}  // namespace twinless
