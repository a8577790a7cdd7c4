// A start-up probe for the single-instance tests: the program's application
// object with one window as its activation window. It notes its process id
// in $PROBE_DIR/started, and with PROBE_RESTART set, the first process asks
// for a restart and ends its loop after a moment.
#include "SingleApplication.h"

#include <QFile>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

int main(int argc, char** argv) {
    auto* app = new SingleApplication(argc, argv);
    const QString argument = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (app->IsRunning() && argument != "restart")
        return 0;
    QFile started(qEnvironmentVariable("PROBE_DIR") + "/started");
    started.open(QIODevice::Append);
    const bool first = started.size() == 0;
    started.write(QByteArray::number(getpid()) + (app->IsRunning() ? " second" : " first") + "\n");
    started.close();

    {
        // Gone before the application object: a widget that outlives it
        // crashes the probe on its way out.
        QWidget window;
        window.setWindowTitle(QString("probe %1").arg(getpid()));
        window.resize(200, 100);
        window.show();
        app->SetActivationWindow(&window);
        if (first && qEnvironmentVariableIsSet("PROBE_RESTART")) {
            QTimer::singleShot(500, [app] {
                app->SetRestart(true);
                app->quit();
            });
        }
        app->exec();
        app->SetActivationWindow(nullptr);
    }
    return EndApplication(app) ? 0 : 1;
}
