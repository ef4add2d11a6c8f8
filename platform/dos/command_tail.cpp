#include "command_tail.hpp"

// One pass over the text. Words are compacted towards the front as quotes are
// dropped, so the write position never passes the read position: every NUL
// lands on a byte already read, or at most on the byte after the text, which
// is still inside the area.
unsigned split_command_tail(unsigned char (&area)[tail_area_size], char** words) {
    const unsigned length = area[0] < tail_text_limit ? area[0] : tail_text_limit;
    const unsigned char* const end = area + 1 + length;
    unsigned char* out = area + 1;
    unsigned count = 0;
    bool in_word = false, quoted = false;
    for (const unsigned char* in = area + 1; in < end && *in != '\r'; ++in) {
        const unsigned char c = *in;
        if (!quoted && (c == ' ' || c == '\t')) {
            *out = '\0'; // ends the word, if one is open
            out += in_word;
            in_word = false;
            continue;
        }
        if (!in_word) words[count++] = reinterpret_cast<char*>(out);
        in_word = true;
        if (c == '"')
            quoted = !quoted;
        else
            *out++ = c;
    }
    *out = '\0';
    words[count] = nullptr;
    return count;
}
