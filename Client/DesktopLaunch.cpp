#include "DesktopLaunch.h"

#include <QFile>
#include <QStandardPaths>
#include <QUrl>
#include <QtGlobal>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace desktoplaunch {

namespace {

// setsid forks, ends at once and leaves the program in a session of its own:
// the program is nobody's child here (as a double fork leaves it) and the
// intermediate is reaped at once. It hands the program on as it finds it,
// with its signals and descriptors: a shell's background list would start it
// with SIGINT and SIGQUIT ignored, and so everything the program starts.
// The program's path comes after "--", so no word of it reads as an option.
const char kDetacher[] = "/usr/bin/setsid";

// Spawns the detacher with every signal at its default and none blocked, as
// a program started from the desktop would be, and with standard input,
// output and error alone: a descriptor of this process (a device's socket, a
// listening port, the log) must not live on in the browser.
bool spawnDetached(const std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (const std::string& word : words)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) {
        posix_spawnattr_destroy(&attributes);
        return false;
    }
    sigset_t none, all;
    sigemptyset(&none);
    // Every bit set, not sigfillset: that leaves out the two signals the C
    // library keeps for its threads, and the spawned child would then start
    // with both ignored, as would everything it starts.
    std::memset(&all, 0xff, sizeof all);
    const bool ready = posix_spawnattr_setsigmask(&attributes, &none) == 0 &&
                       posix_spawnattr_setsigdefault(&attributes, &all) == 0 &&
                       posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0 &&
                       posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1) == 0;
    pid_t detacher = -1;
    const int spawned = ready ? posix_spawn(&detacher, kDetacher, &actions, &attributes, argv.data(), environ) : -1;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0)
        return false;
    int status = 0;
    pid_t reaped;
    while ((reaped = waitpid(detacher, &status, 0)) < 0 && errno == EINTR) {
    }
    // ECHILD: children are reaped by the system here (SIGCHLD ignored).
    if (reaped < 0)
        return errno == ECHILD;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool startDetached(const QString& program, const QStringList& arguments) {
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return false;
    std::vector<std::string> words = {"setsid", "--fork", "--", QFile::encodeName(path).toStdString()};
    for (const QString& argument : arguments)
        words.push_back(QFile::encodeName(argument).toStdString());
    return spawnDetached(words);
}

bool openUrl(const QUrl& url) {
    if (!url.isValid())
        return false;
    const QStringList argument{QString::fromLatin1(url.toEncoded())};
    if (startDetached("xdg-open", argument))
        return true;
    if (url.scheme() == "http" || url.scheme() == "https") {
        QStringList browsers{qEnvironmentVariable("DEFAULT_BROWSER"), qEnvironmentVariable("BROWSER")};
        browsers << "google-chrome" << "firefox" << "mozilla" << "opera";
        for (const QString& browser : browsers)
            if (!browser.isEmpty() && startDetached(browser, argument))
                return true;
    }
    qWarning("no program to open %s", url.toEncoded().constData());
    return false;
}

}  // namespace desktoplaunch
