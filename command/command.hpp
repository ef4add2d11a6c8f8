// KLEV: sets the flow-control directions of one serial port, COM1 to COM4,
// through the Varnel Interface.
//
//     KLEV COM<number>[:] SEND | RECEIVE | BOTH | NONE
//
// Exit statuses, the DOS errorlevel:
//     0  the set request was sent to the Varnel Interface
//     1  any fault: help asked for, too few arguments, a bad port name or
//        keyword, or the Varnel Interface not resident on the port
#pragma once

enum exit_status : unsigned char {
    exit_sent = 0,
    exit_fault = 1,
};

// The run sequence. argv[0] names the program and argc counts it; argv[argc]
// is null, as in C. The arguments are upper-cased in place. Never returns:
// every path ends the process.
[[noreturn]] void klev_main(int argc, char** argv);

// Writes a line end, `message` and a line end, then the syntax text and a
// line end, and ends the process with exit_fault.
[[noreturn]] void show_usage(const char* message);
