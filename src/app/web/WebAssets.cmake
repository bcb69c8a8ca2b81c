# twinless.data: what the page's game reads at start-up, in Emscripten's file system under /assets:
# the font, the texts and the sprites. The sprites travel as their SVG sources beside the index of
# the atlas the desktop's tool packed, and the page rasterises them into the atlas pages itself:
# the sources weigh a twentieth of the packed pictures. Included by the top CMakeLists.txt once the
# asset build (tools/, assets/) has been defined.
if(NOT TARGET twinless_assets)
  message(WARNING "The web build needs twinless-atlas built for the desktop first "
                  "(cmake --build --preset dev --target twinless-atlas): the page gets no assets")
  return()
endif()
# The font keeps the characters the game's texts write (every letter of every language's table,
# printable ASCII for numbers and the save server's address, the ellipsis, quotes and the minus)
# and loses the rest, its hinting and its layout features but kerning (the glyph substitutions of
# GSUB and the glyphs only they reach), none of which the game's rasteriser (stb_truetype) reads:
# 18 kB instead of 135. A new text's letters come in with it, as the tables are read at build time.
set(TWINLESS_WEB_FONT ${CMAKE_BINARY_DIR}/web-assets/Comfortaa-Regular.ttf)
find_program(TWINLESS_PYFTSUBSET pyftsubset NO_CMAKE_FIND_ROOT_PATH)
if(TWINLESS_PYFTSUBSET)
  file(GLOB TWINLESS_WEB_TEXT_TABLES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/locale/*.json)
  set(TWINLESS_WEB_FONT_TEXTS)
  foreach(table IN LISTS TWINLESS_WEB_TEXT_TABLES)
    list(APPEND TWINLESS_WEB_FONT_TEXTS --text-file=${table})
  endforeach()
  add_custom_command(OUTPUT ${TWINLESS_WEB_FONT}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/web-assets
    COMMAND ${TWINLESS_PYFTSUBSET} ${TWINLESS_FONT_FILE} ${TWINLESS_WEB_FONT_TEXTS}
            --unicodes=U+0020-007E,U+00A0,U+2018-201E,U+2026,U+2212,U+FFFD
            --layout-features=kern --no-hinting --output-file=${TWINLESS_WEB_FONT}
    DEPENDS ${TWINLESS_FONT_FILE} ${TWINLESS_WEB_TEXT_TABLES}
    COMMENT "Subsetting the font for the web page" VERBATIM)
else()
  message(STATUS "pyftsubset (fonttools) not found: the page carries the whole font")
  add_custom_command(OUTPUT ${TWINLESS_WEB_FONT}
    COMMAND ${CMAKE_COMMAND} -E copy ${TWINLESS_FONT_FILE} ${TWINLESS_WEB_FONT}
    DEPENDS ${TWINLESS_FONT_FILE} VERBATIM)
endif()
add_custom_target(twinless_web_font DEPENDS ${TWINLESS_WEB_FONT})

set(TWINLESS_WEB_ASSETS
  "${TWINLESS_WEB_FONT}@/assets/fonts/Comfortaa-Regular.ttf"
  "${TWINLESS_ASSETS_DIR}/atlas/atlas.json@/assets/atlas/atlas.json"
  "${PROJECT_SOURCE_DIR}/assets/locale@/assets/locale")
file(GLOB TWINLESS_WEB_SPRITE_SETS LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/assets/sprites/*)
file(GLOB TWINLESS_WEB_SPRITE_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sprites/*/*.svg
  ${PROJECT_SOURCE_DIR}/assets/locale/*)
foreach(set_dir IN LISTS TWINLESS_WEB_SPRITE_SETS)
  get_filename_component(set_name ${set_dir} NAME)
  # The renderer's test pictures are not the game's: the page does not carry them.
  if(IS_DIRECTORY ${set_dir} AND NOT set_name STREQUAL "test")
    list(APPEND TWINLESS_WEB_ASSETS "${set_dir}@/assets/sprites/${set_name}")
  endif()
endforeach()
# The player's page and the tests' carry the same data.
foreach(page twinless_web twinless_web_test)
  foreach(asset IN LISTS TWINLESS_WEB_ASSETS)
    target_link_options(${page} PRIVATE "SHELL:--preload-file ${asset}")
  endforeach()
  add_dependencies(${page} twinless_assets twinless_web_font)
  set_property(TARGET ${page} APPEND PROPERTY LINK_DEPENDS ${TWINLESS_WEB_SPRITE_FILES}
    ${TWINLESS_ASSETS_DIR}/atlas/atlas.json ${TWINLESS_WEB_FONT})
endforeach()
