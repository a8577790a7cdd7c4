// The program from start to end: process set-up, the single-instance check,
// start-up through the host, the event loop, shut-down and restart, in a
// fixed order.
#pragma once

#include "StartupIntervals.h"

#include <functional>

class WebWindowFactory;

// What the program is made of beyond this library: its two web windows and
// the global web-engine settings (the web shell brings both).
struct ProgramParts {
    WebWindowFactory* windows = nullptr;
    // False when the web engine cannot run here; it has said why.
    std::function<bool()> configureWebEngine;
    // Points the libraries' own logs at the user's folders, before the
    // main window makes the video plug-in.
    std::function<void()> openLibraryLogs;
    StartupIntervals intervals;
};

// Exit statuses: another instance runs, or the program ran and ended: 0;
// start-up ended at the network box, or the web engine cannot run: kStartupFailed; the restart after a
// logout could not start the program: kRestartFailed.
enum { kStartupFailed = 2, kRestartFailed = 3 };

int RunProgram(int& argc, char** argv, const ProgramParts& parts);
