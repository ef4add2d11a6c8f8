# What every build of KLEV shares, the host project and the DOS project alike:
# the language standard, the portable sources, named once, and the warnings
# the project's own code is held to.
set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

get_filename_component(klev_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

set(klev_command_sources ${klev_root}/command/run_sequence.cpp)
set(klev_serial_extension_sources ${klev_root}/serial_extension/requests.cpp)
set(klev_command_tail_sources ${klev_root}/platform/dos/command_tail.cpp)

set(klev_warnings -Wall -Wextra -Werror)
