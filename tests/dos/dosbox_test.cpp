// KLEV.COM in DOSBox, through COMMAND.COM and a batch file, with and without
// the Varnel stand-in, and from the release floppy image. Each variant gets
// one DOSBox start that runs all its cases in order; VREAD /R prints and
// clears the stand-in's record after each case. Checked per case: the exact
// bytes written (CR LF line ends), the errorlevel, and the requests the
// stand-in received with their registers.
#include "../support/expected_texts.hpp"
#include "../support/run_process.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace {

using strings = std::vector<std::string>;

// The stand-in's behaviour, and where KLEV is run from: C:, or the floppy
// image mounted as A:.
enum class standin { none, present, carry, nonzero, untouched, present_floppy };

struct variant_info {
    const char* name;
    const char* setup;   // batch lines before the cases
    const char* program; // how the cases call KLEV
    const char* finish;  // batch lines after the cases
};
variant_info info(standin v) {
    switch (v) {
    case standin::none:
        return {"none", "", "KLEV", ""};
    case standin::present:
        return {"present", "VARNEL >LOAD.TXT\r\n", "KLEV", ""};
    case standin::carry:
        return {"carry", "VARNEL /C >LOAD.TXT\r\n", "KLEV", ""};
    case standin::nonzero:
        return {"nonzero", "VARNEL /N >LOAD.TXT\r\n", "KLEV", ""};
    case standin::untouched:
        return {"untouched", "VARNEL /U >LOAD.TXT\r\n", "KLEV", ""};
    case standin::present_floppy: // KLEV.COM only on the image; its document read back
        return {"floppy", "VARNEL >LOAD.TXT\r\nIMGMOUNT A KLEV.IMG -t floppy >MOUNT.TXT\r\n",
                "A:KLEV", "DIR A: >DIR.TXT\r\nTYPE A:KLEV.TXT >DOC.TXT\r\n"};
    }
    return {};
}

// Request lines as VREAD prints them: the registers on entry.
std::string probe(int port) {
    char line[80];
    std::snprintf(line, sizeof line, "request AX=F4FF BX=0000 CX=0000 DX=%04X SI=0000 DI=0000",
                  port);
    return line;
}
// The set request carries what the stand-in's probe answer left in BX..DI.
std::string set(unsigned ax, int port) {
    char line[80];
    std::snprintf(line, sizeof line, "request AX=%04X BX=B1B1 CX=C1C1 DX=%04X SI=5151 DI=D1D1", ax,
                  port);
    return line;
}

struct dos_case {
    standin variant;
    std::string tail; // typed after KLEV in the batch file
    int status;
    std::string after_banner;
    strings requests;
    std::string setting; // the one port line VREAD shows as set, e.g. "COM2=C0 BOTH"
};

std::ostream& operator<<(std::ostream& os, const dos_case& c) {
    return os << "[" << info(c.variant).name << "] " << info(c.variant).program << c.tail;
}

const std::string long_tail = " COM3 RECEIVE" + std::string(100, ' ') + "x";

const dos_case dos_cases[] = {
    // Help and argument faults: banner, message, syntax, errorlevel 1.
    {standin::present, "", 1, expected::help, {}, ""},
    {standin::present, " ?", 1, expected::help, {}, ""},
    {standin::present, " ? SEND", 1, expected::help, {}, ""},
    {standin::present, " /?", 1, expected::too_few, {}, ""},
    {standin::present, " COM1", 1, expected::too_few, {}, ""},
    {standin::present, " \"COM2 BOTH\"", 1, expected::too_few, {}, ""},
    {standin::present, " COM5 SEND", 1, expected::bad_port, {}, ""},
    {standin::present, " COM0 SEND", 1, expected::bad_port, {}, ""},
    {standin::present, " COM SEND", 1, expected::bad_port, {}, ""},
    {standin::present, " COMX SEND", 1, expected::bad_port, {}, ""},
    {standin::present, " COM12 SEND", 1, expected::bad_port, {}, ""},
    {standin::present, " COM1X SEND", 1, expected::bad_port, {}, ""},
    {standin::present, " COM1:: SEND", 1, expected::bad_port, {}, ""},
    {standin::present, " LPT1 FOO", 1, expected::bad_port, {}, ""},
    {standin::present, " COM1 OFF", 1, expected::bad_keyword, {}, ""},
    {standin::present, " COM1 SENDING", 1, expected::bad_keyword, {}, ""},
    {standin::present, " COM1 \"\"", 1, expected::bad_keyword, {}, ""},
    // Sent: errorlevel 0, nothing after the banner, one probe and one set.
    {standin::present, " COM1 SEND", 0, "", {probe(0), set(0xFE80, 0)}, "COM1=80 SEND"},
    {standin::present, " com2 both", 0, "", {probe(1), set(0xFEC0, 1)}, "COM2=C0 BOTH"},
    {standin::present, " CoM3 Receive", 0, "", {probe(2), set(0xFE40, 2)}, "COM3=40 RECEIVE"},
    {standin::present, " COM4 none", 0, "", {probe(3), set(0xFE00, 3)}, "COM4=00 NONE"},
    {standin::present, " COM1: NONE", 0, "", {probe(0), set(0xFE00, 0)}, "COM1=00 NONE"},
    {standin::present,
     " COM3 RECEIVE EXTRA WORDS",
     0,
     "",
     {probe(2), set(0xFE40, 2)},
     "COM3=40 RECEIVE"},
    {standin::present, long_tail, 0, "", {probe(2), set(0xFE40, 2)}, "COM3=40 RECEIVE"},
    // Blanks, tabs and quotes in the tail.
    {standin::present, "\tCOM2\tSEND", 0, "", {probe(1), set(0xFE80, 1)}, "COM2=80 SEND"},
    {standin::present, "   COM2  \t  SEND   ", 0, "", {probe(1), set(0xFE80, 1)}, "COM2=80 SEND"},
    {standin::present, " \"COM4\" \"both\"", 0, "", {probe(3), set(0xFEC0, 3)}, "COM4=C0 BOTH"},
    {standin::present, " CO\"M1\" SE\"ND\"", 0, "", {probe(0), set(0xFE80, 0)}, "COM1=80 SEND"},
    {standin::present, " \"COM1 \" SEND", 1, expected::bad_port, {}, ""},
    // An answered probe counts whatever the carry flag says.
    {standin::carry, " COM2 SEND", 0, "", {probe(1), set(0xFE80, 1)}, "COM2=80 SEND"},
    // Absent: a non-zero AX, AX left as sent, or no stand-in at all.
    {standin::nonzero, " COM1 SEND", 1, expected::absent, {probe(0)}, ""},
    {standin::untouched, " COM4 BOTH", 1, expected::absent, {probe(3)}, ""},
    {standin::untouched, " COM9 BOTH", 1, expected::bad_port, {}, ""},
    {standin::none, " COM1 SEND", 1, expected::absent, {}, ""},
    {standin::none, " com4: receive", 1, expected::absent, {}, ""},
    {standin::none, " ?", 1, expected::help, {}, ""},
    // KLEV.COM run from the floppy image.
    {standin::present_floppy, " COM2 BOTH", 0, "", {probe(1), set(0xFEC0, 1)}, "COM2=C0 BOTH"},
    {standin::present_floppy, " COM5 SEND", 1, expected::bad_port, {}, ""},
};

std::string dos_text(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::string vread_output(const dos_case& c) {
    if (c.variant == standin::none) return "Varnel stand-in not resident\r\n";
    std::string out;
    for (const std::string& r : c.requests) out += r + "\r\n";
    for (int port = 1; port <= 4; ++port) {
        const std::string prefix = "COM" + std::to_string(port) + "=";
        const bool is_set = c.setting.rfind(prefix, 0) == 0;
        out += (is_set ? c.setting : prefix + "-- not set") + "\r\n";
    }
    return out;
}

std::string trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ')) s.pop_back();
    return s;
}

// The folder of one variant's DOSBox run, after the run.
struct variant_run {
    fs::path dir;
    std::string failure; // why the run produced nothing, or empty
};

// A case's number within its variant, as the two digits its file names and
// batch labels carry (O07.TXT, :E07): DOS names are short.
static_assert(std::size(dos_cases) <= 100, "a variant's cases are numbered 00 to 99");
std::string case_tag(int index) {
    return {static_cast<char>('0' + index / 10), static_cast<char>('0' + index % 10)};
}

fs::path case_file(const variant_run& run, char kind, int index) {
    return run.dir / (kind + case_tag(index) + ".TXT");
}

// Cases are numbered within their variant, in table order.
int index_in_variant(std::size_t n) {
    int index = 0;
    for (std::size_t i = 0; i < n; ++i) index += dos_cases[i].variant == dos_cases[n].variant;
    return index;
}

variant_run run_variant(const fs::path& root, standin variant) {
    variant_run run{root / info(variant).name, ""};
    fs::create_directories(run.dir);
    for (const char* program : {VARNEL_COM, VREAD_COM})
        fs::copy_file(program, run.dir / fs::path(program).filename());
    if (variant == standin::present_floppy)
        fs::copy_file(KLEV_FLOPPY_IMAGE, run.dir / "KLEV.IMG");
    else
        fs::copy_file(KLEV_COM, run.dir / "KLEV.COM");

    std::ofstream bat(run.dir / "RUN.BAT", std::ios::binary);
    bat << "@ECHO OFF\r\n" << info(variant).setup;
    int index = 0;
    for (const dos_case& c : dos_cases) {
        if (c.variant != variant) continue;
        const std::string n = case_tag(index++);
        bat << info(variant).program << c.tail << " >O" << n << ".TXT\r\n"
            << "IF ERRORLEVEL 2 GOTO X" << n << "\r\n"
            << "IF ERRORLEVEL 1 GOTO E" << n << "\r\n"
            << "ECHO 0 >S" << n << ".TXT\r\n"
            << "GOTO R" << n << "\r\n"
            << ":E" << n << "\r\n"
            << "ECHO 1 >S" << n << ".TXT\r\n"
            << "GOTO R" << n << "\r\n"
            << ":X" << n << "\r\n"
            << "ECHO 2 or more >S" << n << ".TXT\r\n"
            << ":R" << n << "\r\n"
            << "VREAD /R >R" << n << ".TXT\r\n";
    }
    bat << info(variant).finish << "ECHO done >DONE.TXT\r\n";
    bat.close();

    const process_result r = run_process(KLEV_DOSBOX_RUN, {run.dir.string(), "120"});
    if (r.status != 0)
        run.failure = "dosbox-run failed (status " + std::to_string(r.status) + "): " + r.err;
    else if (!fs::exists(run.dir / "DONE.TXT"))
        run.failure = "DOSBox exited without finishing RUN.BAT (no DONE.TXT); see " +
                      (run.dir / ".dosbox.log").string();
    return run;
}

// Every variant's DOSBox starts at once, each in a folder of its own; the
// first case to ask waits for all of them. Each run starts from an empty
// folder and leaves it for a look afterwards.
const variant_run& results(standin variant) {
    static const std::map<standin, variant_run> runs = [] {
        const fs::path root = fs::path(KLEV_TEST_WORK_DIR) / "dos_e2e";
        fs::remove_all(root);
        std::map<standin, std::future<variant_run>> started;
        for (const dos_case& c : dos_cases)
            if (!started.count(c.variant))
                started.emplace(c.variant,
                                std::async(std::launch::async, run_variant, root, c.variant));
        std::map<standin, variant_run> finished;
        for (auto& [v, run] : started) finished.emplace(v, run.get());
        return finished;
    }();
    return runs.at(variant);
}

class dosbox : public ::testing::TestWithParam<std::size_t> {}; // index into dos_cases

TEST_P(dosbox, klev_com_output_errorlevel_and_requests) {
    const dos_case& c = dos_cases[GetParam()];
    SCOPED_TRACE(testing::Message() << c);
    const variant_run& run = results(c.variant);
    ASSERT_EQ(run.failure, "");
    const int i = index_in_variant(GetParam());

    const fs::path out = case_file(run, 'O', i);
    ASSERT_TRUE(fs::exists(out)) << "no output file " << out;
    EXPECT_EQ(read_file(out.string()), dos_text(expected::banner + c.after_banner));
    EXPECT_EQ(trimmed(read_file(case_file(run, 'S', i).string())), std::to_string(c.status))
        << "errorlevel";
    EXPECT_EQ(read_file(case_file(run, 'R', i).string()), vread_output(c));
}

INSTANTIATE_TEST_SUITE_P(table, dosbox, testing::Range<std::size_t>(0, std::size(dos_cases)));

// The release stamp, "YYYY-MM-DD H:MM", as DOSBox's DIR shows a file's date
// and time: "DD-MM-YYYY  H:MM", the hour in two columns.
std::string dir_date_and_time(const std::string& stamp) {
    const std::string hour = stamp.substr(11, stamp.size() - 14);
    return stamp.substr(8, 2) + "-" + stamp.substr(5, 2) + "-" + stamp.substr(0, 4) +
           std::string(3 - hour.size(), ' ') + hour + stamp.substr(stamp.size() - 3);
}

// The image as a DOS user sees it: its files, dated with the release, and the
// document, which TYPE gives back byte for byte. (DOSBox's DIR shows no volume
// label; the release test reads it.)
TEST(dosbox_floppy, lists_its_files_dated_and_types_the_document) {
    const variant_run& run = results(standin::present_floppy);
    ASSERT_EQ(run.failure, "");
    const std::string dir = read_file((run.dir / "DIR.TXT").string());
    const std::string dated = dir_date_and_time(KLEV_RELEASE_STAMP) + "\r\n";
    for (const char* file : {"KLEV     COM", "KLEV     TXT"}) {
        const std::size_t line = dir.find(std::string("\r\n") + file);
        ASSERT_NE(line, std::string::npos) << file << " not in\n" << dir;
        const std::size_t end = dir.find("\r\n", line + 2) + 2;
        EXPECT_EQ(dir.substr(end - dated.size(), dated.size()), dated) << file << " in\n" << dir;
    }
    const std::string document = read_file(KLEV_DOCUMENT);
    ASSERT_FALSE(document.empty());
    EXPECT_EQ(read_file((run.dir / "DOC.TXT").string()), document);
}

} // namespace
