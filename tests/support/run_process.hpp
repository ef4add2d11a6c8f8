// Runs a program as a child process and collects what it wrote.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct process_result {
    std::string out; // standard output, byte for byte
    std::string err; // standard error
    int status = -1; // exit status, or -1 when it did not exit normally
};

// Runs `program` with argv[0] = program and then `args`; `env` entries are set
// in the child (an empty value unsets). Standard input is /dev/null.
process_result run_process(const std::string& program, const std::vector<std::string>& args,
                           const std::vector<std::pair<std::string, std::string>>& env = {});

std::string read_file(const std::string& path); // empty when missing
