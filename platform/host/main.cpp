/*
 * Hands the host's argument vector unchanged to klev_main, which never returns.
 */
#include "../../command/command.hpp"

int main(int argc, char** argv) {
    klev_main(argc, argv);
}
