// Every text KLEV writes.
#pragma once

#include <cstddef>

namespace texts {

// A text made at compile time from others, so that the program carries it
// finished and writes it with one call.
template <std::size_t size>
struct fixed_text {
    char bytes[size];
};
template <std::size_t... sizes>
constexpr auto join(const char (&... parts)[sizes]) {
    fixed_text<(sizes + ...) - sizeof...(sizes) + 1> joined{};
    std::size_t at = 0;
    auto append = [&](const char* part) {
        while (*part) joined.bytes[at++] = *part++;
    };
    (append(parts), ...);
    return joined;
}

constexpr char banner_format[] = "\n%s %d.%d%d\n%s";
constexpr char title_block[] = "Meridane Version 2.0 \nVarnel Programs\nKLEV     Version ";
constexpr int version_numbers[] = {2, 0, 0};
constexpr char notice_block[] = "Serial flow control\n"
                                "        for COM1 to COM4\n";

constexpr char help_argument = '?'; // alone, as the first argument
constexpr char syntax_text[] =
    "Klev command Syntax is:\n\n\tKLEV COM<number> SEND | RECEIVE | BOTH | NONE\n\n";
constexpr char line_end[] = "\n";
constexpr char no_message[] = "";
constexpr char count_message[] = "Not enough arguments";
constexpr char port_message[] = "Invalid port";
constexpr char keyword_message[] = "Illegal argument";
constexpr char absence_message[] = "\nPlease install Varnel Interface first";

// What show_usage writes after the message, and the whole absence report.
inline constexpr auto usage_tail = join(line_end, syntax_text, line_end);
inline constexpr auto absence_report = join(absence_message, line_end);

constexpr char port_prefix[] = "COM";
constexpr char port_suffix = ':';

} // namespace texts
