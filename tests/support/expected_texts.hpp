// What klev must write, spelled out here independently of the program's own
// texts. Line ends are "\n"; the DOS tests turn them into CR LF.
#pragma once

#include <string>

namespace expected {

inline const std::string banner = "\n"
                                  "Meridane Version 2.0 \n"
                                  "Varnel Programs\n"
                                  "KLEV     Version  2.00\n"
                                  "Serial flow control\n"
                                  "        for COM1 to COM4\n";

inline const std::string syntax = "Klev command Syntax is:\n"
                                  "\n"
                                  "\tKLEV COM<number> SEND | RECEIVE | BOTH | NONE\n"
                                  "\n";

inline std::string usage(const std::string& message) {
    return "\n" + message + "\n" + syntax + "\n";
}

// Each outcome, as written after the banner.
inline const std::string help = usage("");
inline const std::string too_few = usage("Not enough arguments");
inline const std::string bad_port = usage("Invalid port");
inline const std::string bad_keyword = usage("Illegal argument");
inline const std::string absent = "\nPlease install Varnel Interface first\n";
inline const std::string sent = "";

// What the startup writes on a processor older than the 80386, with its own
// CR LF.
inline const std::string old_processor = "KLEV needs an 80386 or later\r\n";

} // namespace expected
