// Prints the bytes of text the run sequence carries, as stored (NULs
// included), from the program's own constants. bench/size adds the startup's
// processor message.
#include "../command/banner.hpp"
#include "../command/texts.hpp"
#include "../serial_extension/serial_extension.hpp"

#include <cstdio>

int main() {
    const struct {
        const char* name;
        std::size_t bytes;
    } rows[] = {
        {"banner", sizeof banner.bytes},
        {"usage tail (syntax text)", sizeof texts::usage_tail.bytes},
        {"absence report", sizeof texts::absence_report.bytes},
        {"count message", sizeof texts::count_message},
        {"port message", sizeof texts::port_message},
        {"keyword message", sizeof texts::keyword_message},
        {"empty message", sizeof texts::no_message},
        {"port prefix", sizeof texts::port_prefix},
        {"keyword table", sizeof flow_settings},
    };
    std::size_t total = 0;
    for (const auto& row : rows) {
        std::printf("  %-26s %4zu\n", row.name, row.bytes);
        total += row.bytes;
    }
    std::printf("texts of the run sequence: %zu bytes\n", total);
}
