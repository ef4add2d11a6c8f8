// What the program needs of the operating system. One implementation per
// target, chosen at link time; call_serial_service is declared with the
// requests it carries (serial_extension.hpp).
#pragma once

// Writes a NUL-terminated text to standard output. Each "\n" becomes the
// platform's line end: CR LF on DOS, LF on the host.
void write_text(const char* text);

// Ends the process with `status` as its exit status (the DOS errorlevel).
[[noreturn]] void end_process(unsigned char status);
