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
set(TWINLESS_WEB_ASSETS
  "${TWINLESS_ASSET_DIR}/fonts/Comfortaa-Regular.ttf@/assets/fonts/Comfortaa-Regular.ttf"
  "${TWINLESS_ASSET_DIR}/atlas/atlas.json@/assets/atlas/atlas.json"
  "${PROJECT_SOURCE_DIR}/assets/locale@/assets/locale")
file(GLOB TWINLESS_WEB_SPRITE_SETS LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/assets/sprites/*)
file(GLOB TWINLESS_WEB_SPRITE_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sprites/*/*.svg
  ${PROJECT_SOURCE_DIR}/assets/locale/*)
foreach(set_dir IN LISTS TWINLESS_WEB_SPRITE_SETS)
  get_filename_component(set_name ${set_dir} NAME)
  if(IS_DIRECTORY ${set_dir})
    list(APPEND TWINLESS_WEB_ASSETS "${set_dir}@/assets/sprites/${set_name}")
  endif()
endforeach()
foreach(asset IN LISTS TWINLESS_WEB_ASSETS)
  target_link_options(twinless_web PRIVATE "SHELL:--preload-file ${asset}")
endforeach()
add_dependencies(twinless_web twinless_assets)
set_property(TARGET twinless_web APPEND PROPERTY LINK_DEPENDS ${TWINLESS_WEB_SPRITE_FILES}
  ${TWINLESS_ASSET_DIR}/atlas/atlas.json)
