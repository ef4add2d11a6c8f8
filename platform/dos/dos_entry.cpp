// The C++ side of the DOS startup: the argument vector from the PSP.
#include "../../command/command.hpp"
#include "command_tail.hpp"

// The PSP's command-tail area, placed at offset 80h by the linker script.
extern "C" unsigned char psp_command_tail[tail_area_size];

namespace {
// DOS 2.0 does not tell a program its own name.
char program_name[] = "KLEV";
} // namespace

// Entered from startup.asm with a 32-bit call; never returns. The argument
// vector lives on the stack: KLEV.COM has no .bss.
extern "C" [[noreturn]] void dos_entry() {
    char* argv[1 + tail_word_limit + 1];
    argv[0] = program_name;
    const unsigned count = split_command_tail(psp_command_tail, argv + 1);
    klev_main(static_cast<int>(1 + count), argv);
}
