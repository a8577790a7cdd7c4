// The page commands that the main web window and the plain web dialogs answer
// alike: window placement, settings and run-time data, page messages, identity
// answers, local files and the browser's history.
#pragma once

#include <QString>

class IJavaScriptBackend;
class QLocalData;
class QRuntimeData;
class QTools;
class QWebBrowser;
class QWidget;

// What those commands need of the window answering them.
class SharedCommandWindow {
public:
    virtual QWidget* CommandWidget() = 0;
    virtual QLocalData* CommandLocalData() = 0;
    virtual QRuntimeData* CommandRuntimeData() = 0;
    virtual const QTools& CommandTools() = 0;
    virtual QWebBrowser* CommandBrowser() = 0;
    // The window's own (virtual) command entry and script runner: changes are
    // announced through them so that a subclass sees the announcement.
    virtual void CommandQuery(const QString& name, const QString& params, QString& reply) = 0;
    virtual void CommandRunJavaScript(const QString& script, bool mainFrame) = 0;

protected:
    ~SharedCommandWindow() = default;
};

namespace SharedWebCommands {

// A text setting, or empty when the node holds no text.
QString SettingText(QLocalData* data, const char* path);

// Hands the browser's page commands to `backend`, for pages of the cloud's
// own origin only, and gives `window` the tray icon of the settings.
void AttachBrowser(QWidget& window, QWebBrowser& browser, IJavaScriptBackend& backend, QLocalData* data);

// Runs the command when it is one of the shared set; false otherwise (the
// reply then stays untouched).
bool Run(SharedCommandWindow& window, const QString& name, const QString& params, QString& reply);

// Moves the window by "dx,dy" when it stays inside `bounds` (the desktop for
// the main window, the screens' available areas for the web dialogs).
enum class MoveBounds { WholeDesktop, AvailableAreas };
void MoveFrame(QWidget& window, const QString& params, MoveBounds bounds);

}  // namespace SharedWebCommands
