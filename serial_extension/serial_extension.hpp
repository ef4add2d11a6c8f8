// Requests to the Varnel Interface, the resident extension of the BIOS
// serial service (INT 14h).
#pragma once

#include <cstdint>

// One register exchange with INT 14h. On return the first six words hold the
// registers as the service left them and `carry` is 1 when it returned with
// the carry flag set.
//
// The layout is mirrored by each platform's call_serial_service; the two must
// change together.
struct register_block {
    std::uint16_t ax;
    std::uint16_t bx;
    std::uint16_t cx;
    std::uint16_t dx;
    std::uint16_t si;
    std::uint16_t di;
    std::uint16_t carry;
};
static_assert(sizeof(register_block) == 14, "seven 16-bit words, no padding");
static_assert(__builtin_offsetof(register_block, ax) == 0);
static_assert(__builtin_offsetof(register_block, bx) == 2);
static_assert(__builtin_offsetof(register_block, cx) == 4);
static_assert(__builtin_offsetof(register_block, dx) == 6);
static_assert(__builtin_offsetof(register_block, si) == 8);
static_assert(__builtin_offsetof(register_block, di) == 10);
static_assert(__builtin_offsetof(register_block, carry) == 12);

// Port index: 0 to 3 for COM1 to COM4, the numbering of INT 14h.
using port_index = unsigned;

// Mode bits of the set request, carried in AL.
enum : std::uint8_t {
    mode_none = 0x00,
    mode_receive = 0x40, // flow control on data received
    mode_send = 0x80,    // flow control on data sent
    mode_both = mode_send | mode_receive,
};

// The command-line keywords and the mode bits each one sends.
struct flow_setting {
    char keyword[8];
    std::uint8_t mode_bits;
};
inline constexpr flow_setting flow_settings[] = {
    {"SEND", mode_send},
    {"RECEIVE", mode_receive},
    {"BOTH", mode_both},
    {"NONE", mode_none},
};

// Loads AX, BX, CX, DX, SI and DI from `regs`, raises INT 14h, stores the six
// registers back and the carry flag into `regs.carry`. One implementation per
// platform, chosen at link time.
void call_serial_service(register_block& regs);

// Probe, function F4h sub-function FFh. In: AX=F4FFh, DX=port.
// Out: AX=0000h when the Varnel Interface is resident on that port; any other
// AX, whatever the carry flag, means it is not.
bool probe_extension(register_block& regs, port_index port);

// Set flow control, function FEh. In: AH=FEh, AL=mode bits, DX=port.
// Out: nothing is read.
void set_flow_control(register_block& regs, port_index port, std::uint8_t mode_bits);
