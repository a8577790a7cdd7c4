// The program's output, however it was started (from a terminal, a menu, a
// launcher, a pipe): its whole output (its own lines, the libraries' and the
// web engine's) goes to a log file in its state folder, and standard error
// shows only what warns or tells of an error, each message once, and the
// program's own words to its user ("quentor: "). Standard output gets
// nothing.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace TerminalOutput {

// Whether the terminal shows `line` (one line without its end and colour
// codes). A line that carries a level (the cloud SDK's "tag|WARNF|...", the
// runtime's "[ver:...] warn ...") is shown for a warning, an error or worse;
// another for words that warn or tell of a failure.
bool Shown(const std::string& line);
// Lines of one key are one message: they differ only in numbers (objects,
// times, threads, ports), or in the runtime's "Infra|" in front of its copies.
std::string MessageKey(const std::string& line);

// One stream of output cut into lines: every line goes to `log`, and a line
// the terminal shows goes to `terminal` unless its message was shown lately.
// A line that never ends goes on in pieces of kLongestLine bytes. The
// messages shown are remembered up to kRememberedBytes of their keys, the
// longest unseen forgotten first: a long run keeps what it remembers bounded.
class Relay {
public:
    using Sink = std::function<void(const std::string& line)>;
    static constexpr size_t kLongestLine = 65536;
    static constexpr size_t kRememberedBytes = 1 << 20;

    Relay(Sink log, Sink terminal) : m_log(std::move(log)), m_terminal(std::move(terminal)) {}
    // The next bytes of the stream; the lines they complete go out.
    void Take(const char* data, size_t size);

private:
    // `line` without its end and colour codes.
    void pass(const std::string& line);
    // Whether `key` is new or was forgotten; it is remembered as the latest.
    bool firstLately(const std::string& key);

    Sink m_log, m_terminal;
    std::string m_pending;
    std::list<std::string> m_shown;  // the latest first
    std::unordered_map<std::string, std::list<std::string>::iterator> m_shownAt;
    size_t m_shownBytes = 0;
};

// Opens /dev/null on each of standard input, output and error that is
// closed (a launcher may close them): the next file opened would take its
// number, and whatever holds it (the display's connection, the log) would
// be read or written as a standard stream. Must run before anything opens
// a file.
void OpenClosedStandardStreams();
// Keeps the last run's `file` as `file` + ".1" and sends standard output
// and error into `file`, the share above to standard error as the program
// found it; a program started through StartWithOriginalOutput, or one that
// finds `file` written by another running program, writes on in `file`.
// Every writer appends to `file` and writes each line whole as it ends, so
// that a program that ends by a signal leaves what it wrote. Where `file`
// cannot be made the terminal still gets its share and standard output
// nothing; where it cannot be written the terminal is told once. False,
// with nothing changed, when the pipe cannot be made.
bool SplitOutput(const std::string& file);
// Starts `program` with standard output and error as this program found
// them, so that it splits its own output, into the same file; false when it
// cannot be started.
bool StartWithOriginalOutput(const std::string& program);
// Waits a moment until what was written so far has reached the file and
// standard error.
void Flush();
// The program's last line before it ends at once: written straight to the
// file and to standard error as the program found them, past the relay,
// which may still hold what the web engine's helpers wrote meanwhile.
void LastWords(const std::string& line);

}  // namespace TerminalOutput
