// The one translation unit that compiles the stb libraries' implementations: image loading and
// writing, font rasterisation and rectangle packing (used by the glyph atlas and the atlas tool).
#ifndef TWINLESS_LIBPNG  // where libpng is at hand it reads the PNG files (Bitmap.cpp)
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#endif

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
