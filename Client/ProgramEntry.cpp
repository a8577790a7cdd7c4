#include "ProgramEntry.h"

#include "CDebugLog.h"
#include "ClientPaths.h"
#include "DisplayCheck.h"
#include "EarlyMessages.h"
#include "HomeFolder.h"
#include "MultiLanguageConfig.h"
#include "QClientHost.h"
#include "SingleApplication.h"
#include "TerminalOutput.h"

#include <cstdlib>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QTranslator>

#include <csignal>
#include <cstdio>
#include <string>
#include <sys/resource.h>

namespace {

// A write to a closed socket must not end the process.
void ignorePipe(int) {}

void raiseToHardLimit(int resource) {
    rlimit limit{};
    if (getrlimit(resource, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(resource, &limit);
    }
}

// What the program cannot start without: a home folder to write in, and a
// display (Qt's platform plug-in would end the process with an abort).
// False when one is missing; it has said which.
bool startingConditionsMet() {
    std::string why;
    // Another platform plug-in (a test's offscreen one) needs no X display.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool x11 = platform.isEmpty() || platform == "xcb";
    const bool met = HomeFolder::Settle(&why) && (!x11 || DisplayCheck::CanOpen(&why));
    if (!met)
        std::fprintf(stderr, "quentor: %s\n", why.c_str());
    return met;
}

}  // namespace

int RunProgram(int& argc, char** argv, const ProgramParts& parts) {
    // The library's console is this program's output, split below into its
    // log file (all of it) and the terminal (what TerminalOutput shows): the
    // routine lines belong in the log, unless the user chose a level.
    setenv("STROVIN_LOG_LEVEL", "info", 0);
    TerminalOutput::OpenClosedStandardStreams();
    // Before the output is split: its relay writes to standard error as the
    // program found it, whose reader may be gone.
    struct sigaction action {};
    action.sa_handler = ignorePipe;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPIPE, &action, nullptr);
    if (!startingConditionsMet())
        return kStartupFailed;
    // The web engine's views share one GL context; this must precede the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    EarlyMessages::Hold();
    auto* app = new SingleApplication(argc, argv);
    const QString stateDir = ClientPaths::stateDir();
    const std::string log = QFile::encodeName(stateDir + "/quentor.log").toStdString();
    // A second start hands over to the first and leaves before it starts the
    // web engine: ending a process whose engine threads run can crash it.
    // What Qt said meanwhile goes on in the first one's log.
    const QString argument = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (app->IsRunning() && argument != "restart") {
        EarlyMessages::ReleaseInto(log);
        return 0;
    }
    // The whole log goes to the state folder however the program was started.
    TerminalOutput::SplitOutput(log);
    const QString unusable = ClientPaths::whyUnusable(stateDir);
    if (!unusable.isEmpty())
        std::fprintf(stderr, "quentor: cannot use its state folder %s (%s): its logs are not kept\n",
                     QFile::encodeName(stateDir).constData(), unusable.toLocal8Bit().constData());
    EarlyMessages::Release();
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    MultiLanguageConfig* language = MultiLanguageConfig::GetInstance();
    // Without parents: they live until the process ends. A failed load is
    // no reason not to start.
    QTranslator* translators[] = {new QTranslator, new QTranslator, new QTranslator};
    translators[0]->load(language->m_strAppLanFile);
    translators[1]->load(language->m_strVideoComponentLanFile);
    translators[2]->load(language->m_strSmartwndLanFile);
    QApplication::setFont(QFont("wenquanyi", 10, -1, false));
    for (QTranslator* translator : translators)
        QCoreApplication::installTranslator(translator);

    raiseToHardLimit(RLIMIT_NOFILE);
    raiseToHardLimit(RLIMIT_CORE);
    QApplication::setStyle("windows");
    if (parts.configureWebEngine && !parts.configureWebEngine()) {
        EndApplication(app);
        TerminalOutput::Flush();
        return kStartupFailed;
    }

    QClientHost* host = QClientHost::GetInstance();
    host->SetWindowFactory(parts.windows);
    host->SetIntervals(parts.intervals);
    host->CheckLanguageUpdate();
    CDebugLog::instance()->Start();
    if (parts.openLibraryLogs)
        parts.openLibraryLogs();
    const bool shown = host->InitMainFrame(app);
    if (shown)
        QCoreApplication::exec();
    host->ReleaseWindows();
    CDebugLog::instance()->Stop();
    MultiLanguageConfig::DeleteInstance();
    // The network box is a failed start, not a normal end.
    const bool restarted = EndApplication(app);
    TerminalOutput::Flush();
    if (!shown)
        return kStartupFailed;
    return restarted ? 0 : kRestartFailed;
}
