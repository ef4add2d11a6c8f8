# The DOS target as a cross build: 16-bit real mode on an 80386, no operating
# system CMake knows, no C runtime. KLEV.COM is compiled by GCC alone, since
# its flags are GCC's; KLEV_DOS_CXX names it (default: g++-12, the release's,
# else g++, on the PATH), whatever compiler the host build uses.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR i386)

if(NOT KLEV_DOS_CXX)
    find_program(KLEV_DOS_CXX NAMES g++-12 g++)
endif()
set(CMAKE_CXX_COMPILER ${KLEV_DOS_CXX})

# There is no C runtime to link a test program against.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KLEV_DOS_CXX)
