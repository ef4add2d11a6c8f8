// libFuzzer: the DOS command-tail splitter over arbitrary 128-byte tail
// areas. The area and the word array are heap blocks of their exact size, so
// AddressSanitizer reports any byte read or written outside them. Each split
// is compared with a reference written from the splitting rules.
#include "../platform/dos/command_tail.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct reference_word {
    std::string text;
    bool quoted; // a quote stood in it, so blanks and tabs may too
};

std::vector<reference_word> reference_split(const unsigned char* area) {
    const std::size_t length = area[0] < 126 ? area[0] : 126;
    std::vector<reference_word> words;
    bool in_word = false, quoted = false;
    for (std::size_t i = 1; i <= length && area[i] != '\r'; ++i) {
        const char c = static_cast<char>(area[i]);
        if (!quoted && (c == ' ' || c == '\t')) {
            in_word = false;
            continue;
        }
        if (!in_word) words.push_back({"", false});
        in_word = true;
        if (c == '"') {
            quoted = !quoted;
            words.back().quoted = true;
        } else {
            words.back().text += c;
        }
    }
    for (reference_word& w : words) w.text = w.text.c_str(); // a NUL ends it as a C string
    return words;
}

[[noreturn]] void fail(const char* what, unsigned word) {
    std::fprintf(stderr, "splitter fault: %s (word %u)\n", what, word);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::unique_ptr<unsigned char[]> area(new unsigned char[tail_area_size]());
    std::memcpy(area.get(), data, size < tail_area_size ? size : tail_area_size);
    const std::vector<reference_word> expected = reference_split(area.get());

    const std::unique_ptr<char*[]> words(new char*[tail_word_limit + 1]);
    auto& tail = *reinterpret_cast<unsigned char(*)[tail_area_size]>(area.get());
    const unsigned count = split_command_tail(tail, words.get());

    if (count > tail_word_limit) fail("too many words", count);
    if (words[count] != nullptr) fail("no null after the last word", count);
    if (count != expected.size()) fail("word count", count);
    for (unsigned i = 0; i < count; ++i) {
        const auto* w = reinterpret_cast<const unsigned char*>(words[i]);
        if (w < area.get() + 1 || w >= area.get() + tail_area_size) fail("word outside", i);
        const std::string word = words[i];
        if (word != expected[i].text) fail("word differs from the reference", i);
        if (word.find('\r') != std::string::npos) fail("CR in a word", i);
        if (!expected[i].quoted && word.find_first_of(" \t") != std::string::npos)
            fail("blank or tab in an unquoted word", i);
    }
    return 0;
}
