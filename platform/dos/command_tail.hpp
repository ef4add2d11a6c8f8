// Splitting the DOS command tail into words. Portable code: the DOS startup
// runs it on the PSP, the host tests on tail areas of their own.
#pragma once

// The tail area of the PSP (offset 80h): a length byte, then the text, which
// DOS ends with CR.
constexpr unsigned tail_area_size = 128;
// The most text the splitter reads: the length byte is trusted up to this,
// which leaves the area's last byte for the CR the splitter stores after it.
constexpr unsigned tail_text_limit = tail_area_size - 2;
// The most words such a text can hold: one byte and one blank each.
constexpr unsigned tail_word_limit = (tail_text_limit + 1) / 2;

// Splits the text of `area` into words, in place, and stores a pointer to
// each in `words`, which has room for tail_word_limit + 1 pointers, followed
// by a null pointer; returns the count. Words are split at blanks and tabs;
// the text ends at the first CR or after the length byte's count, at most
// tail_text_limit. A pair of double quotes groups a word, and the quotes are
// dropped. Reads and writes only the area's 128 bytes: the text is
// overwritten, and a CR is stored after it.
unsigned split_command_tail(unsigned char (&area)[tail_area_size], char** words);
