#include "SingleApplication.h"

#include "ClientPaths.h"
#include "TerminalOutput.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <unistd.h>
#include "CheckedText.h"

namespace {

// The signals that end a program from a terminal or a session's end. Ended
// by one of them, the program still removes its socket: a stale one would
// be taken over at the next start, but meanwhile a start finds it and
// knocks in vain.
const int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};
// The socket's path for the handler, which may use nothing but it; empty
// while no socket of this process is listening.
char g_socketPath[4096];
// While the socket is being made (kMaking), an ending signal waits, its
// number kept here, until it stands: the socket is made in a temporary
// folder beside it and moved into place, and a signal in between would
// leave that folder behind. 0 at other times.
constexpr int kMaking = -1;
std::atomic<int> g_deferred{0};
static_assert(std::atomic<int>::is_always_lock_free, "used in a signal handler");

void removeSocketAndEnd(int signal) {
    int making = kMaking;
    if (g_deferred.compare_exchange_strong(making, signal) || making > 0)
        return;  // the socket's maker ends the program once it stands
    if (g_socketPath[0] != '\0')
        unlink(g_socketPath);
    // Ended by the signal as before, with its status.
    std::signal(signal, SIG_DFL);
    raise(signal);
}

// Runs `make` with ending signals held back until it has returned.
template <class Make>
void withEndingSignalsHeld(Make make) {
    g_deferred = kMaking;
    make();
    const int signal = g_deferred.exchange(0);
    if (signal > 0)
        removeSocketAndEnd(signal);
}

void removeSocketOnEndingSignals(const QString& path) {
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.size() >= int(sizeof g_socketPath))
        return;
    std::memcpy(g_socketPath, bytes.constData(), size_t(bytes.size()) + 1);
    struct sigaction action {};
    action.sa_handler = removeSocketAndEnd;
    sigemptyset(&action.sa_mask);
    for (int signal : kEndingSignals) {
        // A signal the starter had ignored (nohup) stays ignored.
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_DFL)
            sigaction(signal, &action, nullptr);
    }
}

void keepSocketOnEndingSignals() {
    for (int signal : kEndingSignals) {
        struct sigaction now {};
        if (sigaction(signal, nullptr, &now) == 0 && now.sa_handler == removeSocketAndEnd)
            std::signal(signal, SIG_DFL);
    }
    g_socketPath[0] = '\0';
}

// The program started again must not inherit this one's descriptors: the
// web engine's helper processes live until the last copy of their sockets
// closes, and would stay for as long as the new program runs.
void closeOnExecAboveStandardStreams() {
    if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    // Kernels before 5.11 lack the call.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const int fd = CheckedText::IntOf(entry.path().filename().c_str());
        if (fd > 2)
            fcntl(fd, F_SETFD, fcntl(fd, F_GETFD) | FD_CLOEXEC);
    }
}

// The socket's folder: the runtime folder, private to the user; where it is
// unset or cannot be used, the user's config folder, else the state folder.
// A start that finds none can keep no guard, which it says.
QString socketFolder() {
    const QString runtime = ClientPaths::runtimeDir();
    const QString why = runtime.isEmpty() ? QString() : ClientPaths::whyUnusable(runtime);
    if (!runtime.isEmpty() && why.isEmpty())
        return runtime;
    for (const QString& folder : {ClientPaths::configDir(), ClientPaths::stateDir()}) {
        if (!ClientPaths::whyUnusable(folder).isEmpty())
            continue;
        if (!runtime.isEmpty())
            qWarning("quentor: cannot use the runtime folder %s (%s): its single-instance socket is in %s",
                     qUtf8Printable(runtime), qUtf8Printable(why), qUtf8Printable(folder));
        return folder;
    }
    const QString folder = runtime.isEmpty() ? ClientPaths::configDir() : runtime;
    qWarning("quentor: no folder for its single-instance socket (%s: %s): a second start will not find this one",
             qUtf8Printable(folder), qUtf8Printable(ClientPaths::whyUnusable(folder)));
    return folder;
}

}  // namespace

SingleApplication::SingleApplication(int& argc, char** argv)
    : QApplication(argc, argv),
      m_strServerName(QFileInfo(applicationFilePath()).fileName()),
      m_strServerFolder(socketFolder()) {
    QLocalSocket socket;
    socket.connectToServer(serverPath(), QIODevice::ReadWrite);
    if (socket.waitForConnected(500)) {
        // The connection itself is the message.
        std::fprintf(stderr, "%s already running.\n", m_strServerName.toLocal8Bit().constData());
        m_bRunning = true;
        return;
    }
    m_pLocalServer = new QLocalServer(this);
    connect(m_pLocalServer, &QLocalServer::newConnection, this, &SingleApplication::_newLocalConnection);
    // Only the user may knock.
    m_pLocalServer->setSocketOptions(QLocalServer::UserAccessOption);
    // Before the socket is made: a signal that comes while it is being made
    // must not leave it behind.
    removeSocketOnEndingSignals(serverPath());
    withEndingSignalsHeld([this] {
        if (!m_pLocalServer->listen(serverPath()) &&
            m_pLocalServer->serverError() == QAbstractSocket::AddressInUseError) {
            // Left behind by an instance that was killed.
            QLocalServer::removeServer(serverPath());
            m_pLocalServer->listen(serverPath());
        }
        if (!m_pLocalServer->isListening())
            keepSocketOnEndingSignals();
    });
}

SingleApplication::~SingleApplication() {
    // The handlers go first: once the server is closed, a program started
    // again may own the path, which a late signal must then not remove.
    keepSocketOnEndingSignals();
    if (m_pLocalServer != nullptr)
        m_pLocalServer->close();
}

QString SingleApplication::serverPath() const {
    // In the user's own folders: in a shared folder such as /tmp other users
    // could remove or take the name.
    return m_strServerFolder + "/" + m_strServerName;
}

void SingleApplication::_newLocalConnection() {
    QLocalSocket* socket = m_pLocalServer->nextPendingConnection();
    if (socket == nullptr)
        return;
    socket->waitForReadyRead(1000);
    delete socket;
    if (m_pActivationWindow == nullptr)
        return;
    if (m_pActivationWindow->isMinimized())
        m_pActivationWindow->showNormal();
    m_pActivationWindow->activateWindow();
    m_pActivationWindow->show();
    m_pActivationWindow->raise();
}

bool EndApplication(SingleApplication* app) {
    const QString program = QCoreApplication::applicationFilePath();
    const bool restart = app->GetRestart();
    QCoreApplication::quit();
    delete app;
    if (!restart)
        return true;
    closeOnExecAboveStandardStreams();
    return TerminalOutput::StartWithOriginalOutput(QFile::encodeName(program).toStdString());
}
