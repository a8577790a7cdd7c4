#include "WebEngineSettings.h"

#include "DisplayLoss.h"

#include <QCoreApplication>
#include <QWebEngineSettings>

#include <cstdio>
#include <unistd.h>

namespace {

// The engine's own ways to turn its sandbox off: its variable, or its
// switch on the command line or in its flags.
bool sandboxTurnedOff() {
    const char kSwitch[] = "--no-sandbox";
    return qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") ||
           qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").split(' ').contains(kSwitch) ||
           QCoreApplication::arguments().contains(kSwitch);
}

}  // namespace

bool ConfigureWebEngine() {
    // Else the engine ends the program at its first page, with a line in
    // the log only.
    if (geteuid() == 0 && !sandboxTurnedOff()) {
        std::fprintf(stderr,
                     "quentor: it runs as root, where the web engine will not start with its sandbox on. Start "
                     "quentor as an ordinary user, or set QTWEBENGINE_DISABLE_SANDBOX=1 to run it as root "
                     "without the sandbox.\n");
        return false;
    }
    QWebEngineSettings* settings = QWebEngineSettings::defaultSettings();
    // Running insecure content stays off: the pages are the cloud's, over TLS.
    for (const QWebEngineSettings::WebAttribute attribute :
         {QWebEngineSettings::JavascriptEnabled, QWebEngineSettings::JavascriptCanOpenWindows,
          QWebEngineSettings::LocalStorageEnabled, QWebEngineSettings::XSSAuditingEnabled,
          QWebEngineSettings::ScrollAnimatorEnabled, QWebEngineSettings::PluginsEnabled,
          QWebEngineSettings::SpatialNavigationEnabled})
        settings->setAttribute(attribute, true);
    // The engine's threads cannot be wound down once the display is gone.
    EndAtOnceWhenTheDisplayIsLost();
    return true;
}
