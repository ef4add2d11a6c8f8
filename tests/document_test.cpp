// KLEV.TXT, the user's document as the build writes it: a DOS text file that
// TYPE and MORE show as it stands on an 80-column screen, and that quotes
// every line KLEV can print as KLEV prints it.
#include "support/expected_texts.hpp"
#include "support/run_process.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The document's lines, without their CR LF; a line end that is not CR LF is
// reported and ends the split.
std::vector<std::string> dos_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos || text.compare(end, 2, "\r\n") != 0) {
            ADD_FAILURE() << "line " << lines.size() + 1 << " does not end with CR LF";
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string without_indent(const std::string& line) {
    const std::size_t first = line.find_first_not_of(' ');
    return first == std::string::npos ? "" : line.substr(first);
}

// Each line of `text`, as the document should quote it: without the line
// end, the leading blanks or tab, or the trailing blank.
std::vector<std::string> quoted_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = text.substr(start, end - start);
        line.erase(0, line.find_first_not_of(" \t"));
        while (!line.empty() && line.back() == ' ') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

const std::string document = read_file(KLEV_DOCUMENT);

TEST(document, is_plain_ascii_with_cr_lf_and_79_columns_at_most) {
    ASSERT_FALSE(document.empty());
    EXPECT_EQ(document.substr(document.size() - 2), "\r\n") << "the last line has no CR LF";
    const std::vector<std::string> lines = dos_lines(document);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        EXPECT_LE(lines[n].size(), 79u) << "line " << n + 1 << ": " << lines[n];
        for (const char c : lines[n])
            EXPECT_TRUE(c >= ' ' && c <= '~')
                << "line " << n + 1 << " holds byte " << int(static_cast<unsigned char>(c))
                << " (a tab, a control byte or not ASCII)";
    }
}

// Every line KLEV can print, from the texts spelled out for the tests.
TEST(document, quotes_every_line_klev_prints) {
    std::vector<std::string> document_lines;
    for (const std::string& line : dos_lines(document))
        document_lines.push_back(without_indent(line));
    std::vector<std::string> printed =
        quoted_lines(expected::banner + expected::syntax + expected::too_few + expected::bad_port +
                     expected::bad_keyword + expected::absent);
    printed.push_back(expected::old_processor.substr(0, expected::old_processor.size() - 2));
    for (const std::string& line : printed)
        EXPECT_NE(std::find(document_lines.begin(), document_lines.end(), line),
                  document_lines.end())
            << "KLEV.TXT does not quote \"" << line << "\"";
}

} // namespace
