# Assembles the static site next to twinless.js and twinless.wasm: the page shell and manifest as
# they are, the icons rendered from web/icon.svg, and the service worker stamped with a version
# drawn from every file it caches, so that a new build replaces the offline copy.
# Run as: cmake -DSOURCE=<web folder> -DSITE=<site folder> -P BuildSite.cmake
foreach(file index.html manifest.webmanifest)
  configure_file(${SOURCE}/${file} ${SITE}/${file} COPYONLY)
endforeach()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
foreach(size 180 192 512)
  set(icon ${SITE}/icon-${size}.png)
  if(NOT EXISTS ${icon} OR ${SOURCE}/icon.svg IS_NEWER_THAN ${icon})
    execute_process(COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${icon} ${SOURCE}/icon.svg
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()

# Everything in the site but the worker itself is cached (twinless.data too, once assets are packed).
file(GLOB cached RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM cached sw.js)
list(SORT cached)
set(TWINLESS_SITE_FILES "")
foreach(file IN LISTS cached)
  string(APPEND TWINLESS_SITE_FILES ", '${file}'")
endforeach()
set(digests "")
foreach(file IN LISTS cached)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${digest}")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 TWINLESS_SITE_VERSION)
configure_file(${SOURCE}/sw.js ${SITE}/sw.js @ONLY)
