// Where the program keeps what it writes: the XDG folders of the user, with
// writable files seeded from the copies installed beside the program.
#pragma once

#include <QString>

namespace ClientPaths {

// "$XDG_CONFIG_HOME/quentor" (default ~/.config/quentor), made on first use.
QString configDir();
// "$XDG_DATA_HOME/quentor" (default ~/.local/share/quentor), made on first use.
QString dataDir();
// "$XDG_CACHE_HOME/quentor/Temp" (default ~/.cache/quentor/Temp): downloads
// and unpacking.
QString tempDir();
// The writable language folder "dataDir()/Language", seeded with the files
// of the installed "Language" folder beside the program on first use.
QString languageDir();
// "$XDG_STATE_HOME/quentor" (default ~/.local/state/quentor), made on first use.
QString stateDir();
// "stateDir()/log": the program's log and the cloud SDK's rolling log.
QString logDir();
// The user's download folder (the desktop's, by default ~/Downloads); not made.
QString downloadDir();
// The title bar's user picture from the page: "dataDir()/UserDefined.jpg".
QString userPictureFile();
// "$XDG_RUNTIME_DIR" (private to the user); empty when unset.
QString runtimeDir();
// Why the program cannot write in the folder `dir` (one the functions above
// made when missing): "Read-only file system", "/x is not a folder", ...;
// empty when it can.
QString whyUnusable(const QString& dir);

// The writable copy of the installed file `name` in configDir(). When it is
// missing it is copied from `installedDir`; the result names the writable
// path either way (a missing installed copy leaves nothing to seed).
QString writableFile(const QString& name, const QString& installedDir);
// The same for a folder of files (regular files only, not below).
QString writableFolder(const QString& name, const QString& installedDir);

}  // namespace ClientPaths
