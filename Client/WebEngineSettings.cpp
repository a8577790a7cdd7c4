#include "WebEngineSettings.h"

#include "DisplayLoss.h"

#include <QWebEngineSettings>

void ConfigureWebEngine() {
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
}
