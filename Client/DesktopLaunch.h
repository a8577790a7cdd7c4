#pragma once
// Programs started for the desktop (the browser for a link, the file
// manager or viewer for a file, the updater) run as processes of their own,
// detached from this one.
//
// They are not started as QProcess::startDetached and QDesktopServices start
// them: those fork this process, which runs dozens of threads (the web
// engine's, the library's pools), and then allocate and search PATH in the
// forked copy. A lock that another thread held at the fork stays held there
// for ever; the copy never reaches its exec, and the caller waits on it for
// ever. posix_spawn runs nothing of this program between its fork and exec.
#include <QString>
#include <QStringList>

class QUrl;

namespace desktoplaunch {

// Starts `program` (a path, or a name looked up in PATH) with `arguments`,
// each handed over as it is. False when the program is not found or cannot
// be started.
bool startDetached(const QString& program, const QStringList& arguments);

// Opens `url` with the desktop's program for it: xdg-open, or for a web
// address without it the browser named by DEFAULT_BROWSER or BROWSER, then a
// browser found in PATH. False when none can be started.
bool openUrl(const QUrl& url);

}  // namespace desktoplaunch
