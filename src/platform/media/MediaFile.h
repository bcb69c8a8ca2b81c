#pragma once
// Reading an image, font or atlas index whole. The loaders sit below the data folder's file layer,
// so they read with C stdio here: iostreams would link all of libc++'s locales into the page.
#include <optional>
#include <string>

namespace twinless {

// The file's bytes, or nothing with "cannot open PATH" (or "cannot read PATH") in `error` when
// given.
std::optional<std::string> ReadMediaFile(const std::string& path, std::string* error);

}  // namespace twinless
