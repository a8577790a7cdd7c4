// The program's terminal filter over a stream, for the demo script: the
// output of quentor on standard input goes whole into the log file named by
// the argument, and to standard output goes what quentor shows when it
// starts from a terminal, by the same rules. It ends with its input.
//
// Usage: quentor_terminal_filter LOG_FILE
#include "TerminalOutput.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LOG_FILE\n", argv[0]);
        return 2;
    }
    FILE* log = std::fopen(argv[1], "we");
    if (log == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    TerminalOutput::Relay lines([log](const std::string& line) { std::fprintf(log, "%s\n", line.c_str()); },
                                [](const std::string& line) {
                                    std::fprintf(stdout, "%s\n", line.c_str());
                                    std::fflush(stdout);
                                });
    char buffer[8192];
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        lines.Take(buffer, size_t(n));
        // Read as it grows: the demo's tests follow the log.
        std::fflush(log);
    }
    return std::fclose(log) == 0 ? 0 : 1;
}
