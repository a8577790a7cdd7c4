// The program quentor.
#include "LibraryLogs.h"
#include "ProgramEntry.h"
#include "ProgramWindows.h"
#include "WebEngineSettings.h"

#include <QtGlobal>

int main(int argc, char** argv) {
    // The plug-in windows are placed over the page in screen coordinates,
    // which only an X11 session allows.
    qputenv("QT_QPA_PLATFORM", "xcb");
    ProgramWindows windows;
    ProgramParts parts;
    parts.windows = &windows;
    parts.configureWebEngine = ConfigureWebEngine;
    parts.openLibraryLogs = OpenLibraryLogs;
    return RunProgram(argc, argv, parts);
}
