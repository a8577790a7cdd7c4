#include "DesktopLaunch.h"

#include <QFile>
#include <QStandardPaths>
#include <QUrl>
#include <QtGlobal>

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

extern char** environ;

namespace desktoplaunch {

namespace {

// sh starts the program in the background and ends at once, so the program
// is nobody's child here (as a double fork leaves it) and sh is reaped at
// once. The program and its arguments reach it as "$0" and "$@": sh never
// reads them as script.
const char kBackground[] = "\"$0\" \"$@\" &";

// Spawns sh in a session of its own, with every signal at its default and
// none blocked, as a program started from the desktop would be.
bool spawnInBackground(const std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (const std::string& word : words)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0)
        return false;
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t shell = -1;
    const int spawned = posix_spawn(&shell, "/bin/sh", nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0)
        return false;
    int status = 0;
    pid_t reaped;
    while ((reaped = waitpid(shell, &status, 0)) < 0 && errno == EINTR) {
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
    std::vector<std::string> words = {"sh", "-c", kBackground, QFile::encodeName(path).toStdString()};
    for (const QString& argument : arguments)
        words.push_back(QFile::encodeName(argument).toStdString());
    return spawnInBackground(words);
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
