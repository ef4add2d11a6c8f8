#include "command_tail.hpp"

namespace {
bool is_blank(unsigned char c) { return c == ' ' || c == '\t'; }
} // namespace

// Words are compacted towards the front as quotes are dropped, so the write
// position never passes the read position, and the NUL ending the last word
// lands at most on the byte after the text, still inside the area.
unsigned split_command_tail(unsigned char (&area)[tail_area_size], char** words) {
    const unsigned length = area[0] < tail_text_limit ? area[0] : tail_text_limit;
    unsigned char* in = area + 1;
    unsigned char* const end = in + length;
    unsigned char* out = in;
    unsigned count = 0;
    for (;;) {
        while (in < end && is_blank(*in)) ++in;
        if (in == end || *in == '\r') break;
        words[count++] = reinterpret_cast<char*>(out);
        bool quoted = false;
        for (; in < end && *in != '\r' && (quoted || !is_blank(*in)); ++in) {
            if (*in == '"')
                quoted = !quoted;
            else
                *out++ = *in;
        }
        const bool last = in == end || *in == '\r';
        *out++ = '\0';
        if (last) break;
        ++in;
    }
    words[count] = nullptr;
    return count;
}
