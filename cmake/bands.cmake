# The library, one folder per family, its families in bands, lowest first.
# A band's files see the public headers and the lib/ folders of its own
# families and of the bands below, nothing else: each band compiles
# against an include root of its own, made of links (bands/<band>/ in the
# build tree).  And on every build each band's objects are linked with
# those of the bands below and the virtual PC alone, into a program that
# is never run (bands/tazu_<band>_links), so that a call from a band to one
# above it fails to link.  libtazu.a holds every band.
set(TAZU_BANDS base devices elements popups files)
set(TAZU_BAND_base runtime util memory catalogue)  # exit list, shared words, numbers and sorts, EMS/XMS, the catalogue
set(TAZU_BAND_devices time video mouse keyboard)  # clock and speaker, screen, mouse driver, keys
set(TAZU_BAND_elements dialog)                 # the dialog elements, MouseButton among them
set(TAZU_BAND_popups boxes menu)               # the boxes and the menus built of them
set(TAZU_BAND_files files)                     # DOS files, listings, macro files, file boxes

set(TAZU_BAND_DIR ${CMAKE_BINARY_DIR}/bands)

# Every folder of lib/ is a family of one band.
set(TAZU_FAMILIES "")
foreach(band ${TAZU_BANDS})
  list(APPEND TAZU_FAMILIES ${TAZU_BAND_${band}})
endforeach()
file(GLOB TAZU_LIB_FOLDERS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/lib/*)
foreach(folder ${TAZU_LIB_FOLDERS})
  get_filename_component(family ${folder} NAME)
  if(IS_DIRECTORY ${folder} AND NOT family IN_LIST TAZU_FAMILIES)
    message(FATAL_ERROR "lib/${family} is in no band (cmake/bands.cmake)")
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/link_tree.cmake)

file(CONFIGURE OUTPUT ${TAZU_BAND_DIR}/links.cpp
     CONTENT "// Linked with a band's objects and those below it, never run.\nint main() { return 0; }\n")

set(TAZU_SEEN "")
set(TAZU_BAND_OBJECTS "")
set(TAZU_BAND_CHECKS "")
foreach(band ${TAZU_BANDS})
  list(APPEND TAZU_SEEN ${TAZU_BAND_${band}})
  set(names tazu/language.h tazukeys.h)
  set(targets ${CMAKE_CURRENT_SOURCE_DIR}/include/tazu/language.h ${CMAKE_CURRENT_SOURCE_DIR}/include/tazukeys.h)
  foreach(family ${TAZU_SEEN})
    # The catalogue is the one family without a public header.
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/include/tazu/${family}.h)
      list(APPEND names tazu/${family}.h)
      list(APPEND targets ${CMAKE_CURRENT_SOURCE_DIR}/include/tazu/${family}.h)
    endif()
    list(APPEND names ${family})
    list(APPEND targets ${CMAKE_CURRENT_SOURCE_DIR}/lib/${family})
  endforeach()
  tazu_link_tree(${TAZU_BAND_DIR}/${band} "${names}" "${targets}")

  set(sources "")
  foreach(family ${TAZU_BAND_${band}})
    file(GLOB family_sources CONFIGURE_DEPENDS lib/${family}/*.cpp)
    list(APPEND sources ${family_sources})
  endforeach()
  add_library(tazu_${band} OBJECT ${sources})
  target_include_directories(tazu_${band} PRIVATE ${TAZU_BAND_DIR}/${band})
  target_link_libraries(tazu_${band} PRIVATE tazu_pc)
  list(APPEND TAZU_BAND_OBJECTS $<TARGET_OBJECTS:tazu_${band}>)

  # The browser build takes the check from the native one.
  if(NOT EMSCRIPTEN)
    add_executable(tazu_${band}_links ${TAZU_BAND_DIR}/links.cpp ${TAZU_BAND_OBJECTS})
    target_link_libraries(tazu_${band}_links PRIVATE tazu_platform)
    set_target_properties(tazu_${band}_links PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TAZU_BAND_DIR})
    list(APPEND TAZU_BAND_CHECKS tazu_${band}_links)
  endif()
endforeach()

add_library(tazu_lib STATIC ${TAZU_BAND_OBJECTS})
set_target_properties(tazu_lib PROPERTIES LINKER_LANGUAGE CXX)
target_include_directories(tazu_lib PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>)
target_link_libraries(tazu_lib PUBLIC tazu_platform)
if(TAZU_BAND_CHECKS)
  add_dependencies(tazu_lib ${TAZU_BAND_CHECKS})
endif()
