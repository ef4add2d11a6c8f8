// DOS platform: standard output, process end and INT 14h, with DOS 2.0 calls
// only. Every pointer is an offset in the one segment of the .COM image.
#include "../../serial_extension/serial_extension.hpp"
#include "../platform.hpp"

namespace {

std::uint16_t offset_of(const void* p) {
    return static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(p));
}

// INT 21h AH=40h, write to handle, for one byte. In: BX=1 (standard output,
// so redirection works), CX=1, DS:DX=the byte. Out: AX=count written, or an
// error code with CF set; ignored, there is no one to tell. Clobbers AX, BX,
// CX. The constants are loaded as 16-bit immediates, the shortest form.
void write_byte(const char* byte) {
    asm volatile("movb $0x40, %%ah\n\t"
                 "movw $1, %%bx\n\t"
                 "movw %%bx, %%cx\n\t"
                 "int $0x21"
                 :
                 : "d"(offset_of(byte))
                 : "ax", "bx", "cx", "memory", "cc");
}

} // namespace

// The one place where "\n" becomes CR LF. A byte at a time: KLEV writes a
// few hundred bytes, and DOS buffers them for a file.
void write_text(const char* text) {
    for (; *text; ++text) {
        if (*text == '\n') write_byte("\r");
        write_byte(text);
    }
}

// INT 21h AH=4Ch, end process. In: AL=exit status, which becomes the
// errorlevel. Does not return.
void end_process(unsigned char status) {
    asm volatile("int $0x21" : : "a"(static_cast<std::uint16_t>(0x4C00 | status)));
    __builtin_unreachable();
}

// INT 14h with the whole register block; its layout is in
// serial_extension.hpp and the two must change together. The carry flag is
// read through a flag output, straight from the service's return. Neither
// request hands the service an address, so no memory is clobbered.
void call_serial_service(register_block& regs) {
    bool carry;
    asm volatile("int $0x14"
                 : "+a"(regs.ax), "+b"(regs.bx), "+c"(regs.cx), "+d"(regs.dx), "+S"(regs.si),
                   "+D"(regs.di), "=@ccc"(carry));
    regs.carry = carry;
}
