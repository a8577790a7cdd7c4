// Qt's messages from before the program's log is set up (the application
// object's own start-up: its platform plug-in warns, for one, when no
// runtime folder is set). They are held, and written once the log takes
// the program's output, so that nothing reaches the terminal or the
// launcher before it.
#pragma once

#include <string>

namespace EarlyMessages {

// Holds every Qt message from now on; a fatal one is written at once, after
// those held, as the program ends with it.
void Hold();
// Writes the held messages through Qt's handler of before and hands the
// messages back to it.
void Release();
// As Release, but the held messages are appended to the log `file` (a
// second start's, into the log of the program that runs).
void ReleaseInto(const std::string& file);

}  // namespace EarlyMessages
