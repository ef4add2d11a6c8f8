// The banner: banner_format filled with the title block, the version numbers
// and the notice block. Filled in at compile time, so the program carries the
// finished text and no formatter.
#pragma once

#include "texts.hpp"

namespace banner_detail {

// Fills banner_format into `out` (when not null) and returns its length.
// Understands the two conversions the format uses: %s and %d (0 to 99).
constexpr unsigned fill(char* out) {
    const char* const strings[] = {texts::title_block, texts::notice_block};
    unsigned next_string = 0, next_number = 0, length = 0;
    auto put = [&](char c) {
        if (out) out[length] = c;
        ++length;
    };
    for (const char* f = texts::banner_format; *f; ++f) {
        if (*f != '%') {
            put(*f);
        } else if (*++f == 's') {
            for (const char* s = strings[next_string++]; *s; ++s) put(*s);
        } else {
            const int n = texts::version_numbers[next_number++];
            if (n >= 10) put(static_cast<char>('0' + n / 10));
            put(static_cast<char>('0' + n % 10));
        }
    }
    return length;
}

constexpr auto make() {
    texts::fixed_text<fill(nullptr) + 1> t{};
    fill(t.bytes);
    return t;
}

} // namespace banner_detail

inline constexpr auto banner = banner_detail::make();
