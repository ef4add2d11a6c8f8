// Every text KLEV writes.
#pragma once

namespace texts {

constexpr char banner_format[] = "\n%s %d.%d%d\n%s";
constexpr char title_block[] = "Meridane Version 2.0 \nVarnel Programs\nKLEV     Version ";
constexpr int version_numbers[] = {2, 0, 0};
constexpr char notice_block[] = "Sets flow control on COM1 to COM4\n"
                                "        through the Varnel Interface.\n";

constexpr char help_argument[] = "?";
constexpr char syntax_text[] =
    "Klev command Syntax is:\n\n\tKLEV COM<number> SEND | RECEIVE | BOTH | NONE\n\n";
constexpr char line_end[] = "\n";
constexpr char no_message[] = "";
constexpr char count_message[] = "Not enough arguments";
constexpr char port_message[] = "Invalid port";
constexpr char keyword_message[] = "Illegal argument";
constexpr char absence_message[] = "\nPlease install Varnel Interface first";

constexpr char port_prefix[] = "COM";
constexpr char port_suffix[] = ":";

} // namespace texts
