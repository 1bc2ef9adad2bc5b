# `cmake --install`: the public headers, the libraries, tazudemo, a CMake
# package (find_package(tazu) gives tazu::tazu) and a pkg-config file.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The C++ run-time the libraries need, beyond what linking C brings
# (libstdc++ and libm with g++): a C program links them by name.
set(TAZU_CXX_RUNTIME "")
foreach(lib ${CMAKE_CXX_IMPLICIT_LINK_LIBRARIES})
  if(NOT lib IN_LIST CMAKE_C_IMPLICIT_LINK_LIBRARIES AND NOT lib IN_LIST TAZU_CXX_RUNTIME)
    list(APPEND TAZU_CXX_RUNTIME ${lib})
  endif()
endforeach()

# The one target a program links: the library and the virtual PC it runs
# on, and for a program linked as C (a project in C alone) the C++ run-time.
add_library(tazu INTERFACE)
add_library(tazu::tazu ALIAS tazu)
target_link_libraries(tazu INTERFACE tazu_lib tazu_host "$<$<NOT:$<LINK_LANGUAGE:CXX>>:${TAZU_CXX_RUNTIME}>")
target_include_directories(tazu INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
target_compile_features(tazu INTERFACE cxx_std_17)
list(TRANSFORM TAZU_CXX_RUNTIME PREPEND " -l" OUTPUT_VARIABLE TAZU_PC_LIBS)
string(JOIN "" TAZU_PC_LIBS ${TAZU_PC_LIBS})
if(TAZU_SANITIZE)
  # A program linking sanitized libraries needs the sanitizer run-times too.
  target_link_options(tazu INTERFACE $<INSTALL_INTERFACE:-fsanitize=address,undefined>)
  string(APPEND TAZU_PC_LIBS " -fsanitize=address,undefined")
endif()

set_target_properties(tazu_lib PROPERTIES OUTPUT_NAME tazu EXPORT_NAME library)
set_target_properties(tazu_host PROPERTIES EXPORT_NAME host)
set_target_properties(tazu_platform PROPERTIES EXPORT_NAME platform)

install(TARGETS tazu tazu_lib tazu_host tazu_platform EXPORT tazuTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(TARGETS tazudemo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES include/tazu.h include/tazukeys.h include/tazupc/tazupc.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/tazu DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} FILES_MATCHING PATTERN "*.h")

set(TAZU_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/tazu)
install(EXPORT tazuTargets NAMESPACE tazu:: DESTINATION ${TAZU_CMAKE_DIR})
# SDL2 and libpng are opened at run time: a program links neither, only
# what opens them.
set(TAZU_PC_REQUIRES "")
foreach(lib ${CMAKE_DL_LIBS})
  string(APPEND TAZU_PC_LIBS " -l${lib}")
endforeach()
configure_file(cmake/tazuConfig.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/tazuConfig.cmake @ONLY)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/tazuConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tazuConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/tazuConfigVersion.cmake
        DESTINATION ${TAZU_CMAKE_DIR})

# The prefix is found from where the .pc file lies, so that
# `cmake --install --prefix` anywhere gives a file that is right.
file(RELATIVE_PATH TAZU_PC_UP /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" TAZU_PC_UP "${TAZU_PC_UP}")
configure_file(cmake/tazu.pc.in ${CMAKE_CURRENT_BINARY_DIR}/tazu.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tazu.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
