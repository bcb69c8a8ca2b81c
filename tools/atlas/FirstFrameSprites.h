#pragma once
// The sprites the start scene draws at its first frame, as a window shows it (run past its
// opening), on a phone held upright and on a landscape screen. The atlas gives them pages of their
// own, so that the page's first frame waits for no other picture.
#include <set>
#include <string>

namespace twinless {

// `assetsDir` holds the texts (locale/); the sprites need not be packed yet: the scene is drawn
// with named placeholders.
std::set<std::string> FirstFrameSprites(const std::string& assetsDir);

}  // namespace twinless
