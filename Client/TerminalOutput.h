// The program's output when it starts from a terminal: its whole output (its
// own lines, the libraries' and the web engine's) goes to a log file in its
// state folder, and the terminal shows only what warns or tells of an error,
// each message once, and the program's own words to its user ("quentor: ").
// Started otherwise (a pipe, a file, the demo's log) its output stays whole.
#pragma once

#include <functional>
#include <string>

namespace TerminalOutput {

// Whether the terminal shows `line` (one line without its end and colour
// codes). A line that carries a level (the cloud SDK's "tag|WARNF|...", the
// runtime's "[ver:...] warn ...") is shown for a warning, an error or worse;
// another for words that warn or tell of a failure.
bool Shown(const std::string& line);
// Lines of one key are one message: they differ only in numbers (objects,
// times, threads, ports), or in the runtime's "Infra|" in front of its copies.
std::string MessageKey(const std::string& line);

// When standard output or error is a terminal: keeps the last run's `file`
// as `file` + ".1" and sends both into `file`, the terminal's share to the
// terminal. False, with nothing changed, when neither is a terminal or the
// file or the pipe cannot be made.
bool SplitWhenOnTerminal(const std::string& file);
// Runs `start` with the terminal as standard output and error again, so
// that a program it starts finds the terminal and splits its own output;
// without a split it just runs `start`.
bool WithTerminal(const std::function<bool()>& start);
// Waits a moment until what was written so far has reached the file and the
// terminal.
void Flush();

}  // namespace TerminalOutput
