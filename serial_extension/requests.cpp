/*
 * Builds both INT 14h requests in the caller's register block, replacing AX and DX and leaving the
 * other registers as they stand.
 */
#include "serial_extension.hpp"

namespace {
constexpr std::uint16_t probe_request = 0xF4FF; // AH=F4h, AL=FFh
constexpr std::uint16_t set_function = 0xFE00;  // AH=FEh, AL=mode bits
constexpr std::uint16_t probe_answer_present = 0x0000;
} // namespace

bool probe_extension(register_block& regs, port_index port) {
    regs.ax = probe_request;
    regs.dx = static_cast<std::uint16_t>(port);
    call_serial_service(regs);
    return regs.ax == probe_answer_present;
}

void set_flow_control(register_block& regs, port_index port, std::uint8_t mode_bits) {
    // The low byte of set_function is zero, so mode_both gives 0xFE00 | 0xC0 = 0xFEC0.
    regs.ax = set_function | mode_bits;
    regs.dx = static_cast<std::uint16_t>(port);
    call_serial_service(regs);
}
