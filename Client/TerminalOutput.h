// The program's output, however it was started (from a terminal, a menu, a
// launcher, a pipe): its whole output (its own lines, the libraries' and the
// web engine's) goes to a log file in its state folder, and standard error
// shows only what warns or tells of an error, each message once, and the
// program's own words to its user ("quentor: "). Standard output gets
// nothing.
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

// Keeps the last run's `file` as `file` + ".1" and sends standard output
// and error into `file`, the share above to standard error as the program
// found it; a program started through WithOriginalOutput writes on in
// `file`. False, with nothing changed, when the file or the pipe cannot be
// made.
bool SplitOutput(const std::string& file);
// Runs `start` with standard output and error as the program found them,
// so that a program it starts (the program again, after a "Logout") splits
// its own output, into the same file; without a split it just runs `start`.
bool WithOriginalOutput(const std::function<bool()>& start);
// Waits a moment until what was written so far has reached the file and
// standard error.
void Flush();

}  // namespace TerminalOutput
