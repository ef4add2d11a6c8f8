#include "command_tail.hpp"

namespace {
bool is_blank(unsigned char c) {
    return c == ' ' || c == '\t';
}
} // namespace

// A CR is stored after the text as a sentinel (at most at the last byte of the
// area), so the scan needs no count. Words are compacted towards the front as
// quotes are dropped: the write position never passes the read position, so a
// NUL lands at most on the byte being read, never beyond the sentinel.
unsigned split_command_tail(unsigned char (&area)[tail_area_size], char** words) {
    const unsigned length = area[0] < tail_text_limit ? area[0] : tail_text_limit;
    area[1 + length] = '\r';
    unsigned char* in = area + 1;
    unsigned char* out = in;
    unsigned count = 0;
    for (;;) {
        while (is_blank(*in)) ++in;
        if (*in == '\r') break;
        words[count++] = reinterpret_cast<char*>(out);
        bool quoted = false;
        for (; *in != '\r' && (quoted || !is_blank(*in)); ++in) {
            if (*in == '"')
                quoted = !quoted;
            else
                *out++ = *in;
        }
        const bool last = *in == '\r'; // read before the NUL may cover it
        *out++ = '\0';
        if (last) break;
        ++in;
    }
    words[count] = nullptr;
    return count;
}
