#pragma once

#include "TempDir.h"

#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace darvona::test {

struct CliResult {
    int status = -1;
    std::string out, err;
};

// Runs a shell script in `dir`, $CLI naming the built tool, and captures what the script writes
// on its standard output and error (a command that redirects its own streams keeps them). The
// status is the script's: that of its last command, 128 + n for one killed by signal n.
inline CliResult RunScript(const TempDir& dir, const std::string& script) {
    const std::string command = "cd '" + dir.path().string() +
                                "' && CLI='" DARVONA_CLI "' && export CLI && { " + script +
                                "\n} > stdout.txt 2> stderr.txt";
    const int raw = std::system(command.c_str());
    CliResult result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = readFile(dir.file("stdout.txt"));
    result.err = readFile(dir.file("stderr.txt"));
    return result;
}

// Runs the built tool in `dir` with the given arguments (already quoted for the shell), after
// the shell commands of `setup`.
inline CliResult RunCli(const TempDir& dir, const std::string& args,
                        const std::string& setup = "true") {
    return RunScript(dir, setup + " && $CLI " + args);
}

} // namespace darvona::test
