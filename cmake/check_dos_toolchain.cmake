# Finds what the DOS programs are built with, before any of it is needed, and
# names each piece that is missing: GCC able to compile for 16-bit real mode
# (KLEV_DOS_CXX, whatever compiler the host build uses), its 32-bit C headers,
# nasm and objcopy. Sets KLEV_DOS_CXX, NASM and OBJCOPY.
#
# KLEV_DOS_CXX is given as CMAKE_CXX_COMPILER is: a bare name
# (-DKLEV_DOS_CXX=g++) is looked up on the PATH, a path is taken as it is.
# Without it, g++-12 is taken, else g++: the published KLEV.COM is GCC 12's,
# and another GCC lays the code out otherwise. Configure says so when the
# compiler in use is not of that release.
set(klev_release_gcc 12)
set(dos_cxx_doc "GCC's C++ compiler, which builds KLEV.COM: a name on the PATH, or a path")
set(dos_cxx_not_on_path)
if(KLEV_DOS_CXX AND NOT KLEV_DOS_CXX MATCHES "/")
    find_program(klev_dos_cxx_on_path NAMES ${KLEV_DOS_CXX})
    if(klev_dos_cxx_on_path)
        set(KLEV_DOS_CXX ${klev_dos_cxx_on_path} CACHE FILEPATH "${dos_cxx_doc}" FORCE)
    else()
        set(dos_cxx_not_on_path ${KLEV_DOS_CXX})
    endif()
    unset(klev_dos_cxx_on_path CACHE)
endif()
if(NOT dos_cxx_not_on_path) # left as given, to be looked up again next time
    find_program(KLEV_DOS_CXX NAMES g++-${klev_release_gcc} g++ DOC "${dos_cxx_doc}")
endif()
find_program(NASM nasm)
find_program(OBJCOPY objcopy)

set(missing)
if(dos_cxx_not_on_path)
    list(APPEND missing "the compiler KLEV_DOS_CXX names, ${dos_cxx_not_on_path}: not on the PATH")
elseif(NOT KLEV_DOS_CXX)
    list(APPEND missing "GCC's C++ compiler, g++ (Debian: g++), or -DKLEV_DOS_CXX=NAME or PATH")
elseif(NOT EXISTS ${KLEV_DOS_CXX})
    list(APPEND missing "the compiler KLEV_DOS_CXX names, ${KLEV_DOS_CXX}: no such file")
else()
    # One compile with the options that only GCC has, of a header that needs
    # the 32-bit C library headers under -m16.
    set(probe ${CMAKE_BINARY_DIR}/CMakeFiles/klev_dos_probe.cpp)
    file(WRITE ${probe} "#include <cstdint>\n"
                        "#if !defined(__GNUC__) || defined(__clang__)\n"
                        "#error not GCC\n"
                        "#endif\n")
    execute_process(
        COMMAND ${KLEV_DOS_CXX} -m16 -march=i386 -malign-data=abi -ffreestanding
                -fsyntax-only ${probe}
        RESULT_VARIABLE probe_status ERROR_VARIABLE probe_errors OUTPUT_QUIET)
    if(NOT probe_status EQUAL 0)
        if(probe_errors MATCHES "not GCC|unrecognized|unknown argument")
            list(APPEND missing "GCC: ${KLEV_DOS_CXX} is not GCC (-DKLEV_DOS_CXX names g++, by name or path)")
        elseif(probe_errors MATCHES "No such file|no include path")
            list(APPEND missing "the 32-bit C headers for ${KLEV_DOS_CXX} -m16 (Debian: libc6-dev-i386)")
        else()
            list(APPEND missing "a ${KLEV_DOS_CXX} that compiles with -m16:\n${probe_errors}")
        endif()
    else()
        execute_process(COMMAND ${KLEV_DOS_CXX} -dumpfullversion
                        OUTPUT_VARIABLE dos_cxx_version OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT dos_cxx_version MATCHES "^${klev_release_gcc}\\.")
            message(NOTICE "KLEV.COM: the published bytes need GCC ${klev_release_gcc} "
                           "(g++-${klev_release_gcc}); in use: ${KLEV_DOS_CXX} ${dos_cxx_version}")
        endif()
    endif()
endif()
if(NOT NASM)
    list(APPEND missing "nasm (Debian: nasm)")
endif()
if(NOT OBJCOPY)
    list(APPEND missing "objcopy (Debian: binutils)")
endif()

if(missing)
    list(JOIN missing "\n  " missing_lines)
    message(FATAL_ERROR "KLEV.COM and the Varnel stand-in need what is not here:\n"
                        "  ${missing_lines}\n"
                        "scripts/install-deps installs the Debian packages. "
                        "To build only the host program: -DKLEV_DOS=OFF")
endif()
