// Whole runs of the program as a child process: the bytes on standard output,
// nothing on standard error, the exit status, and the requests it made.
//
// klev_scripted is the program linked with a scripted serial service
// (tests/support/scripted_serial_service.cpp); klev is the real host build.
#include "support/expected_texts.hpp"
#include "support/run_process.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using strings = std::vector<std::string>;

// Request lines as the scripted service traces them: the registers on entry.
std::string probe(int port) {
    char line[64];
    std::snprintf(line, sizeof line, "AX=F4FF BX=0000 CX=0000 DX=%04X SI=0000 DI=0000", port);
    return line;
}
// A set request carries what the answered probe returned in BX, CX, SI, DI.
std::string set(unsigned ax, int port) {
    char line[64];
    std::snprintf(line, sizeof line, "AX=%04X BX=B1B1 CX=C1C1 DX=%04X SI=5151 DI=D1D1", ax, port);
    return line;
}

struct run_case {
    strings args;
    const char* service; // see scripted_serial_service.cpp
    int status;
    std::string after_banner;
    strings requests;
};

std::ostream& operator<<(std::ostream& os, const run_case& c) {
    os << "klev";
    for (const std::string& a : c.args) os << " [" << a << "]";
    return os << " with service " << c.service;
}

const run_case run_cases[] = {
    // Help: no argument, or "?" first, whatever follows.
    {{}, "present", 1, expected::help, {}},
    {{"?"}, "present", 1, expected::help, {}},
    {{"?", "SEND"}, "present", 1, expected::help, {}},
    {{"?", "COM1", "SEND"}, "present", 1, expected::help, {}},
    // Only "?" itself asks for help; these are ordinary arguments.
    {{"/?"}, "present", 1, expected::too_few, {}},
    {{"??", "SEND"}, "present", 1, expected::bad_port, {}},
    {{"COM1", "?"}, "present", 1, expected::bad_keyword, {}},
    // One argument.
    {{"COM1"}, "present", 1, expected::too_few, {}},
    {{""}, "present", 1, expected::too_few, {}},
    // Port names that fail.
    {{"COM5", "SEND"}, "present", 1, expected::bad_port, {}},
    {{"COM0", "SEND"}, "present", 1, expected::bad_port, {}},
    {{"COM", "SEND"}, "present", 1, expected::bad_port, {}},
    {{"CO", "SEND"}, "present", 1, expected::bad_port, {}},
    {{"", "SEND"}, "present", 1, expected::bad_port, {}},
    {{"COMX", "SEND"}, "present", 1, expected::bad_port, {}},
    {{"COM12", "SEND"}, "present", 1, expected::bad_port, {}},
    {{"COM1X", "SEND"}, "present", 1, expected::bad_port, {}},
    {{"COM1;", "SEND"}, "present", 1, expected::bad_port, {}},
    {{"COM1::", "SEND"}, "present", 1, expected::bad_port, {}},
    {{"COM1:X", "SEND"}, "present", 1, expected::bad_port, {}},
    {{" COM1", "SEND"}, "present", 1, expected::bad_port, {}},
    {{"XCOM1", "SEND"}, "present", 1, expected::bad_port, {}},
    {{"\xC3\xA7OM1", "SEND"}, "present", 1, expected::bad_port, {}},
    {{"COM\xB1", "SEND"}, "present", 1, expected::bad_port, {}},
    // The port is checked before the keyword.
    {{"LPT1", "FOO"}, "present", 1, expected::bad_port, {}},
    // Keywords that fail: exact whole-word match only.
    {{"COM1", "OFF"}, "present", 1, expected::bad_keyword, {}},
    {{"COM1", "SENDING"}, "present", 1, expected::bad_keyword, {}},
    {{"COM1", "SEN"}, "present", 1, expected::bad_keyword, {}},
    {{"COM1", "SEND "}, "present", 1, expected::bad_keyword, {}},
    {{"COM1", ""}, "present", 1, expected::bad_keyword, {}},
    {{"COM1", "BOTHS"}, "present", 1, expected::bad_keyword, {}},
    {{"COM1", "NON"}, "present", 1, expected::bad_keyword, {}},
    // Accepted: every port, every keyword, any letter case, extra words.
    {{"COM1", "SEND"}, "present", 0, expected::sent, {probe(0), set(0xFE80, 0)}},
    {{"com2", "both"}, "present", 0, expected::sent, {probe(1), set(0xFEC0, 1)}},
    {{"CoM3", "Receive"}, "present", 0, expected::sent, {probe(2), set(0xFE40, 2)}},
    {{"COM4", "none"}, "present", 0, expected::sent, {probe(3), set(0xFE00, 3)}},
    {{"COM1:", "NONE"}, "present", 0, expected::sent, {probe(0), set(0xFE00, 0)}},
    {{"com4:", "send"}, "present", 0, expected::sent, {probe(3), set(0xFE80, 3)}},
    {{"COM3", "RECEIVE", "EXTRA", "WORDS"},
     "present",
     0,
     expected::sent,
     {probe(2), set(0xFE40, 2)}},
    {{"COM3", "RECEIVE", "?", ""}, "present", 0, expected::sent, {probe(2), set(0xFE40, 2)}},
    // A probe answered with AX=0000h counts whatever the carry flag says.
    {{"COM2", "SEND"}, "present-carry", 0, expected::sent, {probe(1), set(0xFE80, 1)}},
    // Any other answer means the Varnel Interface is absent: no set request.
    {{"COM1", "SEND"}, "untouched", 1, expected::absent, {probe(0)}},
    {{"COM4", "BOTH"}, "nonzero", 1, expected::absent, {probe(3)}},
    // Faults in the arguments are found before any request.
    {{"COM5", "SEND"}, "untouched", 1, expected::bad_port, {}},
};

class run_sequence : public ::testing::TestWithParam<run_case> {};

strings lines_of(const std::string& text) {
    strings lines;
    std::size_t start = 0, end;
    while ((end = text.find('\n', start)) != std::string::npos) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

TEST_P(run_sequence, writes_status_and_requests) {
    const run_case& c = GetParam();
    const std::string trace = testing::TempDir() + "klev_trace_" +
                              std::to_string(testing::UnitTest::GetInstance()->random_seed()) +
                              "_" + std::to_string(getpid());
    std::remove(trace.c_str());

    const process_result r =
        run_process(KLEV_SCRIPTED_PROGRAM, c.args,
                    {{"KLEV_TEST_SERVICE", c.service}, {"KLEV_TEST_TRACE", trace}});

    EXPECT_EQ(r.out, expected::banner + c.after_banner);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(lines_of(read_file(trace)), c.requests);
    std::remove(trace.c_str());
}

INSTANTIATE_TEST_SUITE_P(table, run_sequence, testing::ValuesIn(run_cases));

// The real host build: no INT 14h, so every valid command line reads as the
// Varnel Interface being absent.
TEST(host_klev, answers_absent_on_a_machine_without_the_extension) {
    const struct {
        strings args;
        int status;
        std::string after_banner;
    } rows[] = {
        {{"COM2", "BOTH"}, 1, expected::absent},
        {{"com1:", "none"}, 1, expected::absent},
        {{"?"}, 1, expected::help},
        {{"COM9", "BOTH"}, 1, expected::bad_port},
    };
    for (const auto& row : rows) {
        const process_result r = run_process(KLEV_HOST_PROGRAM, row.args);
        EXPECT_EQ(r.out, expected::banner + row.after_banner);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, row.status);
    }
}

} // namespace
