#include "DisplayLoss.h"

#include "TerminalOutput.h"

#include <QThread>
#include <QTimer>

#include <X11/Xlib.h>
#include <cstdlib>
#include <unistd.h>

namespace {

// Qt's platform plug-in (from the event loop) and Xlib (from inside the
// request that met the broken connection, often a GL call holding the GL
// library's lock) end the program with exit(). The exit handlers then wind
// down the web engine while its threads still run: its compositor thread
// crashes, or the teardown waits for the lock the interrupted call holds and
// the program never ends. Without a display there is nothing left to show
// or save.
[[noreturn]] void endAtOnce() {
    static const char message[] = "quentor: the connection to the display is lost\n";
    (void)!write(STDERR_FILENO, message, sizeof message - 1);
    // Standard error is the log's pipe: the line must reach the user first.
    TerminalOutput::Flush();
    _exit(1);
}

int endOnBrokenConnection(Display*) {
    endAtOnce();
}

// The program's own end returns from main after its event loop; an exit()
// from inside a loop is the platform's, on a lost display.
void endIfExitingFromAnEventLoop() {
    if (QThread::currentThread()->loopLevel() > 0)
        endAtOnce();
}

}  // namespace

void EndAtOnceWhenTheDisplayIsLost() {
    XSetIOErrorHandler(endOnBrokenConnection);
    // Exit handlers run last registered first; the engine registers its own
    // as its first windows come up, before the first event loop runs.
    QTimer::singleShot(0, [] { std::atexit(endIfExitingFromAnEventLoop); });
}
