# What may include what, checked by the build (cmake -P, from the top
# CMakeLists.txt) whenever a checked file changes.  The include paths keep
# each layer from naming another layer's headers; what a path could still
# reach by climbing out of its folder, or through a root that holds more
# than its own layer (platform/ holds host/), is refused here.
#
#   cmake -DSOURCE_DIR=<tree> -DSTAMP=<file> -P check_includes.cmake
#
# Each rule: the files (and the folders among them it leaves out), the
# included paths they may not name (a regular expression), and what that
# means.
set(lib_demo_files lib/*.cpp lib/*.h demo/*.cpp demo/*.h)
set(lib_demo_refused "(^|/)\\.\\./|^platform/|^tazupc/")
set(lib_demo_why "reaches the machine by another way than pc.h")

set(machine_files platform/*.cpp platform/*.h)
set(machine_except platform/host)
set(machine_refused "(^|/)\\.\\./|^host/|^tazu(keys|pc)?\\.h$|^tazu(pc)?/")
set(machine_why "includes the host's or the library's headers (the machine's devices include the machine's only)")

set(devices_files platform/*.cpp platform/*.h)
set(devices_except platform/host platform/host_files)
set(devices_refused "^(fcntl|unistd|dirent)\\.h$|^sys/")
set(devices_why "calls the host's file system, which the devices reach through host_files/")

set(host_files platform/host/*.cpp platform/host/*.h)
set(host_refused "(^|/)\\.\\./|^tazu(keys)?\\.h$|^tazu/")
set(host_why "reaches past the machine's face (machine_face.h, display.h, speaker_state.h, pc.h) or into the library")

set(failures "")
foreach(rule lib_demo machine devices host)
  set(globs "")
  foreach(g ${${rule}_files})
    list(APPEND globs ${SOURCE_DIR}/${g})
  endforeach()
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${globs})
  foreach(name ${files})
    set(left_out FALSE)
    foreach(folder ${${rule}_except})
      string(FIND "${name}" "${folder}/" at)
      if(at EQUAL 0)
        set(left_out TRUE)
      endif()
    endforeach()
    if(left_out)
      continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${name} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*[\">]")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*$" "\\1" path "${line}")
      if(path MATCHES "${${rule}_refused}")
        string(STRIP "${line}" shown)
        string(APPEND failures "  ${name}: ${shown} ${${rule}_why}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  file(REMOVE ${STAMP})
  message(FATAL_ERROR "Includes across the layers (docs/ARCHITECTURE.md, \"What may include what\"):\n${failures}")
endif()
file(TOUCH ${STAMP})
