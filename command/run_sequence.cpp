/*
 * Checks the arguments in a fixed order and turns them into a probe and, when that finds the
 * interface, a set request. The first fault decides the message, because each failing check ends
 * the process through show_usage or end_process, and later steps rely on what earlier ones let
 * through. One register block carries the state from the probe to the set request.
 */
#include "command.hpp"

#include "../platform/platform.hpp"
#include "../serial_extension/serial_extension.hpp"
#include "banner.hpp"
#include "texts.hpp"

namespace {

void upper_case(char* text) {
    for (; *text; ++text)
        if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 'a' + 'A');
}

// Where `text` goes on after `prefix`, or null when it does not start with it.
const char* after_prefix(const char* text, const char* prefix) {
    for (; *prefix; ++text, ++prefix)
        if (*text != *prefix) return nullptr;
    return text;
}

bool same_text(const char* text, const char* other) {
    // Equal bytes end the search only at a shared NUL, so SEN does not match SEND: its NUL meets
    // the D.
    for (; *text == *other; ++text, ++other)
        if (!*text) return true;
    return false;
}

// The help argument, and nothing after it.
bool is_help(const char* arg) {
    return arg[0] == texts::help_argument && arg[1] == '\0';
}

// COM, one digit 1 to 4, and an optional colon; nothing else.
bool is_port_name(const char* arg) {
    const char* digit = after_prefix(arg, texts::port_prefix);
    if (!digit || *digit < '1' || *digit > '4') return false;
    const char* rest = digit + 1;
    if (*rest == texts::port_suffix) ++rest;
    return *rest == '\0';
}

// Needs a name that is_port_name has accepted, so that index 3 is the digit: COM3 gives '3' - '1'
// = 2.
port_index port_of(const char* port_name) {
    return static_cast<port_index>(port_name[3] - '1');
}

const flow_setting* find_flow_setting(const char* keyword) {
    for (const flow_setting& setting : flow_settings)
        if (same_text(keyword, setting.keyword)) return &setting;
    return nullptr;
}

} // namespace

void show_usage(const char* message) {
    write_text(texts::line_end);
    write_text(message);
    write_text(texts::usage_tail.bytes);
    end_process(exit_fault);
}

void klev_main(int argc, char** argv) {
    write_text(banner.bytes);
    // Comes before the count check, which would otherwise answer a lone ? with count_message, as
    // argc is then 2.
    if (argc < 2 || is_help(argv[1])) show_usage(texts::no_message);
    if (argc < 3) show_usage(texts::count_message);

    for (char** arg = argv + 1; *arg; ++arg) upper_case(*arg);
    const char* const port_name = argv[1];
    if (!is_port_name(port_name)) show_usage(texts::port_message);
    const flow_setting* const setting = find_flow_setting(argv[2]);
    if (!setting) show_usage(texts::keyword_message);

    const port_index port = port_of(port_name);
    register_block regs{};
    if (!probe_extension(regs, port)) {
        write_text(texts::absence_report.bytes);
        end_process(exit_fault);
    }
    // Passes on the block the probe filled, so BX, CX, SI and DI go out as the service left them.
    set_flow_control(regs, port, setting->mode_bits);
    end_process(exit_sent);
}
