# Assembles the static site next to twinless.js and twinless.wasm: the page shell and manifest, the
# icons rendered from web/icon.svg, the service worker, and a brotli and a gzip copy of each big
# file for servers that send precompressed files (nginx's brotli_static and gzip_static).
#
# The same sources give the same bytes wherever they are built: the data packer's random package id
# is replaced by the data file's digest, its package name loses the build's path, and the version is drawn from the digests of what the page loads. The page
# shell and the worker are stamped with that version, the files the worker keeps with their
# digests (the worker checks what it downloads against them) and the page with their sizes (its
# loading bar counts the bytes).
# Run as: cmake -DSOURCE=<web folder> -DSITE=<site folder> -DLOCALES=<locale folder>
#               -DATLAS=<atlas.json> -DSPRITES=<sprites folder> -DGAME_VERSION=<x.y.z>
#               -P BuildSite.cmake
cmake_minimum_required(VERSION 3.25)

set(script ${SITE}/twinless.js)
file(SHA256 ${SITE}/twinless.data data_digest)
string(REGEX REPLACE "^(........)(....)(....)(....)(............).*$" "\\1-\\2-\\3-\\4-\\5" package_id "${data_digest}")
file(READ ${script} text)
string(REGEX REPLACE "\"package_uuid\":\"[^\"]*\"" "\"package_uuid\":\"${package_id}\"" stamped "${text}")
# The packer also names the package by the path it was written to, which only names it.
string(REPLACE "${SITE}/twinless.data" "twinless.data" stamped "${stamped}")
if(NOT stamped STREQUAL text)
  file(WRITE ${script} "${stamped}")
endif()

# first-page.json: the atlas page of what the first frame shows (the group "menu"), its sprites'
# places and their SVG sources, which the page shell draws while the binary downloads. Without
# ATLAS the site's own is kept (a site assembled again after a change to its files).
if(DEFINED ATLAS)
  file(READ ${ATLAS} atlas)
  string(JSON page_count LENGTH "${atlas}" pages)
  set(first_page -1)
  math(EXPR last_page "${page_count} - 1")
  foreach(i RANGE ${last_page})
    string(JSON group GET "${atlas}" pages ${i} group)
    if(group STREQUAL "menu")
      set(first_page ${i})
      break()
    endif()
  endforeach()
  set(first "{}")
  if(first_page GREATER_EQUAL 0)
    string(JSON width GET "${atlas}" pages ${first_page} width)
    string(JSON height GET "${atlas}" pages ${first_page} height)
    set(first "{\"width\": ${width}, \"height\": ${height}, \"sprites\": [], \"sources\": {}}")
    string(JSON sprite_count LENGTH "${atlas}" sprites)
    math(EXPR last_sprite "${sprite_count} - 1")
    set(n 0)
    foreach(i RANGE ${last_sprite})
      string(JSON page GET "${atlas}" sprites ${i} page)
      if(NOT page EQUAL first_page)
        continue()
      endif()
      string(JSON name GET "${atlas}" sprites ${i} name)
      set(path "/assets/sprites/${name}.svg")
      set(entry "{\"path\": \"${path}\"}")
      foreach(field x y width height)
        string(JSON value GET "${atlas}" sprites ${i} ${field})
        string(JSON entry SET "${entry}" ${field} ${value})
      endforeach()
      string(JSON first SET "${first}" sprites ${n} "${entry}")
      math(EXPR n "${n} + 1")
      file(READ ${SPRITES}/${name}.svg source)
      string(REPLACE "\\" "\\\\" source "${source}")
      string(REPLACE "\"" "\\\"" source "${source}")
      string(REPLACE "\n" "\\n" source "${source}")
      string(REPLACE "\r" "\\r" source "${source}")
      string(REPLACE "\t" "\\t" source "${source}")
      string(JSON first SET "${first}" sources "${path}" "\"${source}\"")
    endforeach()
  endif()
  file(WRITE ${SITE}/first-page.json.tmp "${first}\n")
  file(COPY_FILE ${SITE}/first-page.json.tmp ${SITE}/first-page.json ONLY_IF_DIFFERENT)
  file(REMOVE ${SITE}/first-page.json.tmp)
endif()

configure_file(${SOURCE}/manifest.webmanifest ${SITE}/manifest.webmanifest COPYONLY)
configure_file(${SOURCE}/icon.svg ${SITE}/icon.svg COPYONLY)

# The maskable icons are the artwork as drawn (it keeps to the middle 80%, the mask's safe zone);
# the any-purpose ones have round corners, since nothing masks them.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(READ ${SOURCE}/icon.svg artwork)
string(REPLACE "<rect width=\"512\" height=\"512\"" "<rect width=\"512\" height=\"512\" rx=\"112\"" rounded "${artwork}")
file(WRITE ${SITE}/icon-rounded.svg.tmp "${rounded}")
foreach(icon "180;icon.svg;icon-180.png" "192;icon-rounded.svg.tmp;icon-192.png"
             "512;icon-rounded.svg.tmp;icon-512.png" "512;icon.svg;icon-maskable-512.png")
  list(GET icon 0 size)
  list(GET icon 1 source)
  list(GET icon 2 png)
  if(NOT EXISTS ${SITE}/${png} OR ${SOURCE}/icon.svg IS_NEWER_THAN ${SITE}/${png}
     OR ${CMAKE_CURRENT_LIST_FILE} IS_NEWER_THAN ${SITE}/${png})
    execute_process(COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${SITE}/${png} ${SITE}/${source}
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
file(REMOVE ${SITE}/icon-rounded.svg.tmp)

# What the worker keeps for an offline start: the page and what it loads. The icons stay out: the
# browser fetches the manifest's icons itself when the game is added to a home screen.
set(kept twinless.js twinless.wasm twinless.data first-page.json manifest.webmanifest icon.svg)
set(digests "")
foreach(file IN LISTS kept)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
endforeach()
file(SHA256 ${SOURCE}/index.html shell_digest)
file(SHA256 ${SOURCE}/sw.js worker_digest)
string(SHA256 version "${digests}index.html ${shell_digest}\nsw.js ${worker_digest}\n")
string(SUBSTRING "${version}" 0 12 TWINLESS_SITE_VERSION)
set(TWINLESS_GAME_VERSION "${GAME_VERSION}")

# The languages the game has texts for: the page shell speaks the browser's one among them.
file(GLOB locale_files RELATIVE ${LOCALES} ${LOCALES}/*.json)
list(SORT locale_files)
set(TWINLESS_SITE_LANGUAGES "")
foreach(file IN LISTS locale_files)
  string(REGEX REPLACE "\\.json$" "" language "${file}")
  string(APPEND TWINLESS_SITE_LANGUAGES "${TWINLESS_SITE_LANGUAGES_SEP}'${language}'")
  set(TWINLESS_SITE_LANGUAGES_SEP ", ")
endforeach()

foreach(file twinless.js twinless.wasm twinless.data)
  file(SIZE ${SITE}/${file} size)
  string(MAKE_C_IDENTIFIER "${file}" key)
  set(TWINLESS_SIZE_${key} ${size})
endforeach()
configure_file(${SOURCE}/index.html ${SITE}/index.html @ONLY)
# The shell's script minified (Debian's terser, when installed), as the game's is: every visit
# fetches the page.
find_program(TERSER terser)
if(TERSER)
  file(READ ${SITE}/index.html page)
  string(FIND "${page}" "<script>" script_start)
  string(FIND "${page}" "</script>" script_end REVERSE)
  if(script_start GREATER_EQUAL 0 AND script_end GREATER script_start)
    math(EXPR code_start "${script_start} + 8")
    math(EXPR code_length "${script_end} - ${code_start}")
    string(SUBSTRING "${page}" ${code_start} ${code_length} code)
    file(WRITE ${SITE}/shell.js.tmp "${code}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${TERSER} ${SITE}/shell.js.tmp
                            --compress --mangle -o ${SITE}/shell.min.js.tmp COMMAND_ERROR_IS_FATAL ANY)
    file(READ ${SITE}/shell.min.js.tmp minified)
    string(SUBSTRING "${page}" 0 ${code_start} head)
    string(SUBSTRING "${page}" ${script_end} -1 tail)
    file(WRITE ${SITE}/index.html "${head}${minified}${tail}")
    file(REMOVE ${SITE}/shell.js.tmp ${SITE}/shell.min.js.tmp)
  endif()
endif()

file(SHA256 ${SITE}/index.html page_digest)
set(TWINLESS_SITE_FILES "'./': '${page_digest}'")
foreach(file IN LISTS kept)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND TWINLESS_SITE_FILES ",\n  '${file}': '${digest}'")
endforeach()
configure_file(${SOURCE}/sw.js ${SITE}/sw.js @ONLY)

# Precompressed copies, the best the machine can make, without names or dates inside, so that they
# too come out the same every time: brotli at its highest level and largest window (a fifth smaller
# than gzip for the binary; every browser asks for it), and gzip for the clients that do not
# (zopfli when installed, else gzip -9).
find_program(BROTLI brotli)
find_program(ZOPFLI zopfli)
find_program(GZIP gzip REQUIRED)
foreach(file index.html twinless.js twinless.wasm twinless.data first-page.json manifest.webmanifest sw.js)
  set(source ${SITE}/${file})
  if(NOT BROTLI)
    # A copy left by an earlier build would be sent for the new file.
    file(REMOVE ${source}.br)
  elseif(NOT (EXISTS ${source}.br AND NOT ${source} IS_NEWER_THAN ${source}.br))
    # Written through the standard output: brotli's own output files are readable by their owner
    # alone, which a web server's user is not.
    execute_process(COMMAND ${BROTLI} -c -q 11 --lgwin=24 ${source} OUTPUT_FILE ${source}.br COMMAND_ERROR_IS_FATAL ANY)
  endif()
  if(EXISTS ${source}.gz AND NOT ${source} IS_NEWER_THAN ${source}.gz)
    continue()
  endif()
  if(ZOPFLI)
    execute_process(COMMAND ${ZOPFLI} -c --i15 ${source} OUTPUT_FILE ${source}.gz COMMAND_ERROR_IS_FATAL ANY)
  else()
    execute_process(COMMAND ${GZIP} -9 -n -c ${source} OUTPUT_FILE ${source}.gz COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
