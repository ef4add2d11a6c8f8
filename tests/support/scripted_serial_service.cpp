// Test build only: a serial service scripted by the environment, standing in
// for the Varnel Interface so that whole runs of klev can be checked.
//
// KLEV_TEST_SERVICE  how the probe is answered:
//     present        AX=0000h, carry clear
//     present-carry  AX=0000h, carry set
//     nonzero        AX=0001h
//     untouched      nothing changes (also when unset)
//   An answered probe also returns BX=B1B1h CX=C1C1h SI=5151h DI=D1D1h.
//   A set request returns AX=FFFFh BX=B2B2h CX=C2C2h SI=5252h DI=D2D2h with
//   carry set, which klev must ignore.
// KLEV_TEST_TRACE    file that gets one line per request, the registers on
//                    entry: "AX=F4FF BX=0000 CX=0000 DX=0001 SI=0000 DI=0000"
#include "../../serial_extension/serial_extension.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void trace(const register_block& r) {
    const char* path = std::getenv("KLEV_TEST_TRACE");
    if (!path) return;
    if (std::FILE* f = std::fopen(path, "a")) {
        std::fprintf(f, "AX=%04X BX=%04X CX=%04X DX=%04X SI=%04X DI=%04X\n", r.ax, r.bx, r.cx, r.dx,
                     r.si, r.di);
        std::fclose(f);
    }
}

void load(register_block& r, std::uint16_t ax, std::uint16_t bx, std::uint16_t cx, std::uint16_t si,
          std::uint16_t di, std::uint16_t carry) {
    r.ax = ax;
    r.bx = bx;
    r.cx = cx;
    r.si = si;
    r.di = di;
    r.carry = carry;
}

} // namespace

void call_serial_service(register_block& regs) {
    trace(regs);
    const char* script = std::getenv("KLEV_TEST_SERVICE");
    const bool answers = script && std::strcmp(script, "untouched") != 0;
    regs.carry = 0;
    if (regs.ax == 0xF4FF && answers) {
        const bool nonzero = std::strcmp(script, "nonzero") == 0;
        const bool carry = std::strcmp(script, "present-carry") == 0;
        load(regs, nonzero ? 0x0001 : 0x0000, 0xB1B1, 0xC1C1, 0x5151, 0xD1D1, carry);
    } else if ((regs.ax >> 8) == 0xFE && answers) {
        load(regs, 0xFFFF, 0xB2B2, 0xC2C2, 0x5252, 0xD2D2, 1);
    }
}
