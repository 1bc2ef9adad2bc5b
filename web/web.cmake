# The browser build (Emscripten): the demonstration and YOX as .js/.wasm
# pairs, with the page's own files, in page/ of the build directory: that
# folder holds only what the pages load, and is what is served.  The
# recording of the guided tour and the reference come from the native
# build (web/build.sh).
set(TAZU_PAGE_DIR ${CMAKE_BINARY_DIR}/page)

# Waits give control back to the browser through Asyncify; C:, seeded with
# the sample tree (and for YOX its two sample designs), lives in memory.
file(GLOB_RECURSE TAZU_SAMPLE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/sample/*)
function(tazu_web_program target)
  target_link_options(${target} PRIVATE
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=262144
    -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
    -sEXPORTED_RUNTIME_METHODS=FS
    "--embed-file=${CMAKE_SOURCE_DIR}/web/sample@/tazu/C" ${ARGN})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TAZU_PAGE_DIR})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/sample ${TAZU_SAMPLE_FILES})
endfunction()
tazu_web_program(tazudemo)
set(TAZU_YOX_SAMPLES ${CMAKE_SOURCE_DIR}/examples/yox/menu.yox ${CMAKE_SOURCE_DIR}/examples/yox/form.yox)
tazu_web_program(yox
  "--embed-file=${CMAKE_SOURCE_DIR}/examples/yox/menu.yox@/tazu/C/MENU.YOX"
  "--embed-file=${CMAKE_SOURCE_DIR}/examples/yox/form.yox@/tazu/C/FORM.YOX")
set_property(TARGET yox APPEND PROPERTY LINK_DEPENDS ${TAZU_YOX_SAMPLES})

# The pages and, from web/node_modules (npm ci), the widget, its canvas
# renderer and the player.
set(TAZU_WEB_MODULES ${CMAKE_SOURCE_DIR}/web/node_modules)
set(TAZU_PAGE_FILES
  ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/yox.html ${CMAKE_SOURCE_DIR}/web/tour.html
  ${CMAKE_SOURCE_DIR}/web/page.js ${CMAKE_SOURCE_DIR}/web/page.css)
set(TAZU_VENDOR_FILES
  ${TAZU_WEB_MODULES}/@xterm/xterm/lib/xterm.js
  ${TAZU_WEB_MODULES}/@xterm/xterm/css/xterm.css
  ${TAZU_WEB_MODULES}/@xterm/addon-canvas/lib/addon-canvas.js
  ${TAZU_WEB_MODULES}/asciinema-player/dist/bundle/asciinema-player.min.js
  ${TAZU_WEB_MODULES}/asciinema-player/dist/bundle/asciinema-player.css)
add_custom_target(web_page ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TAZU_PAGE_DIR}/vendor
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TAZU_PAGE_FILES} ${TAZU_PAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TAZU_VENDOR_FILES} ${TAZU_PAGE_DIR}/vendor
  DEPENDS ${TAZU_PAGE_FILES} ${TAZU_VENDOR_FILES}
  COMMENT "The page's files")
