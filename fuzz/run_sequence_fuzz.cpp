// libFuzzer: the run sequence over arbitrary argument vectors, with an
// in-memory recorder in place of the platform layer.
//
// Input: bytes 0-1 are the AX the probe returns (little-endian) and bit 0 of
// byte 2 its carry flag; the rest, split at NUL bytes, are the arguments (any
// bytes, any count, empty or long). Every run is checked against a reference
// written from the command's rules: the bytes written, the status, the
// requests and their registers, and the upper-casing in place.
#include "../command/command.hpp"
#include "../platform/platform.hpp"
#include "../serial_extension/serial_extension.hpp"
#include "../tests/support/expected_texts.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct process_ended {
    unsigned char status;
};

struct recorder {
    std::string out;
    std::vector<register_block> requests; // registers on entry
    std::uint16_t probe_ax = 0;
    std::uint16_t probe_carry = 0;
};
recorder rec;

constexpr register_block probe_leaves{0, 0xB1B1, 0xC1C1, 0, 0x5151, 0xD1D1, 0};

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "run sequence fault: %s\noutput: [%s]\n", what, rec.out.c_str());
    std::abort();
}

} // namespace

void write_text(const char* text) {
    rec.out += text;
}

void end_process(unsigned char status) {
    throw process_ended{status};
}

void call_serial_service(register_block& regs) {
    rec.requests.push_back(regs);
    if (regs.ax == 0xF4FF) {
        regs = probe_leaves;
        regs.ax = rec.probe_ax;
        regs.carry = rec.probe_carry;
    } else {
        regs = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 1};
    }
}

namespace {

std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

struct reference_outcome {
    const std::string* after_banner;
    bool probe, set;
    unsigned port;
    std::uint16_t set_ax;
};

// What a run must do, from the command's rules alone.
reference_outcome reference(const std::vector<std::string>& args, std::uint16_t probe_ax) {
    if (args.empty() || args[0] == "?") return {&expected::help, false, false, 0, 0};
    if (args.size() < 2) return {&expected::too_few, false, false, 0, 0};
    const std::string port = upper(args[0]), keyword = upper(args[1]);
    const bool port_ok = (port.size() == 4 || (port.size() == 5 && port[4] == ':')) &&
                         port.compare(0, 3, "COM") == 0 && port[3] >= '1' && port[3] <= '4';
    if (!port_ok) return {&expected::bad_port, false, false, 0, 0};
    const struct {
        const char* word;
        std::uint16_t ax;
    } keywords[] = {{"SEND", 0xFE80}, {"RECEIVE", 0xFE40}, {"BOTH", 0xFEC0}, {"NONE", 0xFE00}};
    std::uint16_t set_ax = 0;
    for (const auto& k : keywords)
        if (keyword == k.word) set_ax = k.ax;
    if (!set_ax) return {&expected::bad_keyword, false, false, 0, 0};
    const unsigned index = static_cast<unsigned>(port[3] - '1');
    if (probe_ax != 0) return {&expected::absent, true, false, index, 0};
    return {&expected::sent, true, true, index, set_ax};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rec = recorder{};
    rec.probe_ax =
        static_cast<std::uint16_t>((size > 0 ? data[0] : 0) | (size > 1 ? data[1] : 0) << 8);
    rec.probe_carry = size > 2 ? data[2] & 1 : 0;

    std::vector<std::string> args;
    if (size > 3) {
        args.emplace_back();
        for (std::size_t i = 3; i < size; ++i) {
            if (data[i] == 0)
                args.emplace_back();
            else
                args.back() += static_cast<char>(data[i]);
        }
    }
    std::vector<std::string> words = args; // the program's own copies
    std::string program = "klev";
    std::vector<char*> argv{program.data()};
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    int status = -1;
    try {
        klev_main(static_cast<int>(argv.size() - 1), argv.data());
    } catch (const process_ended& e) {
        status = e.status;
    }

    const reference_outcome want = reference(args, rec.probe_ax);
    if (rec.out != expected::banner + *want.after_banner) fail("output");
    if (status != (want.set ? 0 : 1)) fail("status");
    if (status == 0 && rec.requests.size() != 2) fail("status 0 without a set request");
    if (rec.requests.size() != static_cast<std::size_t>(want.probe) + want.set) fail("requests");
    if (want.probe) {
        const register_block& p = rec.requests[0];
        if (p.ax != 0xF4FF || p.dx != want.port) fail("probe registers");
    }
    if (want.set) {
        const register_block& s = rec.requests[1];
        if (s.ax != want.set_ax || s.dx != want.port) fail("set registers");
        if (s.bx != probe_leaves.bx || s.cx != probe_leaves.cx || s.si != probe_leaves.si ||
            s.di != probe_leaves.di)
            fail("set request lost what the probe returned");
    }
    // Runs that got past the argument count upper-cased every argument.
    const bool upper_cased = args.size() >= 2 && args[0] != "?";
    for (std::size_t i = 0; i < args.size(); ++i)
        if (words[i].c_str() != (upper_cased ? upper(args[i]) : args[i])) fail("upper-casing");
    return 0;
}
