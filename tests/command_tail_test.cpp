// Splitting raw PSP tail areas, as DOS hands them over or worse.
#include "../platform/dos/command_tail.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

using strings = std::vector<std::string>;

struct tail_case {
    const char* name;
    unsigned length_byte;
    std::string text; // the bytes from offset 81h; the rest of the area is 'Z'
    strings words;
};

// Fills all 126 bytes the splitter reads. It must stay above tail_cases, whose initializer copies
// it, since such objects are built in order of definition.
const std::string max_word(tail_text_limit, 'A');

// Gives 63 one-byte words, each with a blank, 126 bytes in all, so the null pointer lands in the
// last slot of the word array.
std::string many_words() {
    std::string s;
    for (unsigned i = 0; i < tail_word_limit; ++i) s += "w ";
    return s;
}

// The length byte leaves out the CR: two_words has 1 + 4 + 1 + 4 = 10. Some cases make the two
// disagree to show that whichever end comes first wins.
const tail_case tail_cases[] = {
    {"empty", 0, "\r", {}},
    {"blanks_only", 3, " \t \r", {}},
    {"two_words", 10, " COM2 BOTH\r", {"COM2", "BOTH"}},
    {"tabs_and_runs_of_blanks", 13, "\tCOM2 \t BOTH\t\r", {"COM2", "BOTH"}},
    {"quotes_dropped", 12, " \"COM2\" BOTH\r", {"COM2", "BOTH"}},
    {"quotes_group_blanks", 12, " \"COM2 BOTH\"\r", {"COM2 BOTH"}},
    {"quotes_inside_a_word", 12, " CO\"M2 B\"OTH\r", {"COM2 BOTH"}},
    {"quoted_tab", 5, " \"\t\"x\r", {"\tx"}},
    {"empty_quotes_make_an_empty_word", 8, " \"\" SEND\r", {"", "SEND"}},
    {"unclosed_quote_runs_to_the_end", 9, " \"COM2 BO\r", {"COM2 BO"}},
    {"cr_ends_the_text_before_the_length", 20, " A\rB C\r", {"A"}},
    {"cr_ends_a_quoted_word", 8, " \"A\rB\" C\r", {"A"}},
    {"length_ends_the_text_before_the_cr", 3, " AB CD\r", {"AB"}},
    {"control_bytes_are_word_bytes", 5, "\x01\x1b A\n\r", {"\x01\x1b", "A\n"}},
    {"full_text_without_cr", tail_text_limit, max_word, {max_word}},
    {"length_over_126_is_cut_to_126", 255, max_word + "B", {max_word}},
    {"the_most_words", tail_text_limit, many_words(), strings(tail_word_limit, "w")},
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name instead of its raw
// bytes.
void PrintTo(const tail_case& c, std::ostream* os) {
    *os << c.name;
}

class command_tail : public ::testing::TestWithParam<tail_case> {};

TEST_P(command_tail, splits_inside_the_area) {
    const tail_case& c = GetParam();
    // The area sits between two guard zones that must stay untouched.
    constexpr std::size_t guard = 64;
    std::array<unsigned char, guard + tail_area_size + guard> memory;
    memory.fill(0xEE);
    unsigned char(&area)[tail_area_size] =
        *reinterpret_cast<unsigned char(*)[tail_area_size]>(memory.data() + guard);
    // A splitter that reads past the text picks up a Z, which the comparison of words then
    // reports.
    std::memset(area, 'Z', tail_area_size);
    area[0] = static_cast<unsigned char>(c.length_byte);
    // At most 127 bytes fit after the length byte; a longer text would overwrite the rear guard
    // zone itself.
    ASSERT_LE(c.text.size(), tail_area_size - 1);
    std::memcpy(area + 1, c.text.data(), c.text.size());

    char* words[tail_word_limit + 1];
    // No slot starts out null, so the check of words[count] passes only if the splitter stored the
    // null pointer.
    std::fill(std::begin(words), std::end(words), reinterpret_cast<char*>(&memory));
    const unsigned count = split_command_tail(area, words);

    strings got;
    for (unsigned i = 0; i < count; ++i) {
        const auto* w = reinterpret_cast<unsigned char*>(words[i]);
        // Stops the test before a stray pointer is read as a string.
        ASSERT_TRUE(w >= area + 1 && w < area + tail_area_size) << "word " << i;
        got.emplace_back(words[i]);
    }
    EXPECT_EQ(got, c.words);
    EXPECT_EQ(words[count], nullptr);
    for (std::size_t i = 0; i < guard; ++i) {
        ASSERT_EQ(memory[i], 0xEE) << "written before the area";
        ASSERT_EQ(memory[guard + tail_area_size + i], 0xEE) << "written after the area";
    }
}

// The case names become part of the test names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(table, command_tail, testing::ValuesIn(tail_cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
