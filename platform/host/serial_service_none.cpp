// A Linux host has no INT 14h. It behaves as a serial service that knows no
// extension function: every register comes back as it went in, carry clear.
// The probe therefore reads as absent.
#include "../../serial_extension/serial_extension.hpp"

void call_serial_service(register_block& regs) {
    regs.carry = 0;
}
