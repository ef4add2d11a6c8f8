// Host platform: standard output through write(2) on descriptor 1, the exit
// status as the process status.
#include "../platform.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

void write_text(const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = write(STDOUT_FILENO, text, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return; // standard output is gone; there is nowhere to report it
        }
        text += written;
        left -= static_cast<std::size_t>(written);
    }
}

void end_process(unsigned char status) {
    std::exit(status);
}
