# The browser build (Emscripten): the program as tazudemo.js/.wasm and the
# page's own files beside it in the build directory.  The recording of the
# guided tour is made by the native build (web/build.sh).

# Waits give control back to the browser through Asyncify; C:, seeded with
# the sample tree, lives in memory.
target_link_options(tazudemo PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=262144
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=FS
  "--embed-file=${CMAKE_SOURCE_DIR}/web/sample@/tazu/C")
set_property(TARGET tazudemo APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/sample)
file(GLOB_RECURSE TAZU_SAMPLE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/sample/*)
set_property(TARGET tazudemo APPEND PROPERTY LINK_DEPENDS ${TAZU_SAMPLE_FILES})

# The page and, from web/node_modules (npm ci), the widget and the player.
set(TAZU_WEB_MODULES ${CMAKE_SOURCE_DIR}/web/node_modules)
set(TAZU_PAGE_FILES
  ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/tour.html
  ${CMAKE_SOURCE_DIR}/web/page.js ${CMAKE_SOURCE_DIR}/web/page.css)
set(TAZU_VENDOR_FILES
  ${TAZU_WEB_MODULES}/@xterm/xterm/lib/xterm.js
  ${TAZU_WEB_MODULES}/@xterm/xterm/css/xterm.css
  ${TAZU_WEB_MODULES}/asciinema-player/dist/bundle/asciinema-player.min.js
  ${TAZU_WEB_MODULES}/asciinema-player/dist/bundle/asciinema-player.css)
add_custom_target(web_page ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/vendor
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TAZU_PAGE_FILES} ${CMAKE_BINARY_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TAZU_VENDOR_FILES} ${CMAKE_BINARY_DIR}/vendor
  DEPENDS ${TAZU_PAGE_FILES} ${TAZU_VENDOR_FILES}
  COMMENT "The page's files")
