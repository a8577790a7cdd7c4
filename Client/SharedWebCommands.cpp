#include "SharedWebCommands.h"

#include "ScreenPosition.h"

#include "CommandJson.h"
#include "DesktopLaunch.h"
#include "LocalFileCommands.h"
#include "LocalFolders.h"
#include "PageSettingKeys.h"
#include "QClientHost.h"
#include "QLocalData.h"
#include "QRuntimeData.h"
#include "QTools.h"
#include "QWebBrowser/PageScript.h"
#include "QWebBrowser/QWebBrowser.h"

#include <QCoreApplication>
#include <QIcon>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include "CheckedJson.h"

namespace SharedWebCommands {

namespace {

using Window = SharedCommandWindow;

void notify(Window& w, const QString& params, bool mainFrame) {
    Json::Value v;
    if (CommandJson::parse(params, &v))
        w.CommandRunJavaScript(PageScript::message(CommandJson::text(v, "msg"), CommandJson::text(v, "paramString")),
                               mainFrame);
}

QStringList pageFolders(Window& w) { return LocalFolders::PageFolders(w.CommandLocalData()); }

void setMainFrameSize(Window& w, const QString& p, QString& r) {
    Json::Value v;
    if (!CommandJson::parse(p, &v) || !v.isObject()) {
        r = CommandJson::code(10004);
        return;
    }
    for (const char* name : {"x1", "y1", "x2", "y2"})
        if (!CommandJson::has(v, name)) {
            r = CommandJson::code(10001);
            return;
        }
    const int x1 = CommandJson::integer(v, "x1"), y1 = CommandJson::integer(v, "y1");
    w.CommandWidget()->setGeometry(x1, y1, CommandJson::integer(v, "x2") - x1 + 1, CommandJson::integer(v, "y2") - y1 + 1);
    r = CommandJson::code(0);
}

void openBrowser(const QString& p, QString& r) {
    Json::Value v;
    if (!CommandJson::parse(p, &v) || !v.isObject()) {
        r = CommandJson::code(10004);
        return;
    }
    if (!CommandJson::has(v, "url")) {
        r = CommandJson::code(10001);
        return;
    }
    // Only web addresses: a page must not make the desktop open files or run
    // handlers of other schemes.
    const QUrl url = QUrl::fromUserInput(CommandJson::text(v, "url"));
    const bool web = url.isValid() && (url.scheme() == "http" || url.scheme() == "https");
    r = CommandJson::code(web && desktoplaunch::openUrl(url) ? 0 : -1);
}

void screenSize(QString& r) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    Json::Value extra;
    extra["data"]["nHeight"] = screen ? screen->geometry().height() : 0;
    extra["data"]["nWidth"] = screen ? screen->geometry().width() : 0;
    r = CommandJson::code(0, extra);
}

struct Command {
    const char* name;
    void (*run)(Window& w, const QString& params, QString& reply);
};

const Command kCommands[] = {
    {"CloseFrame", [](Window& w, const QString&, QString&) { w.CommandWidget()->hide(); }},
    {"SetFrameSizeMin", [](Window& w, const QString&, QString&) { w.CommandWidget()->showMinimized(); }},
    {"SetFrameSizeNormal", [](Window& w, const QString&, QString&) { w.CommandWidget()->showNormal(); }},
    {"GetLocal",
     [](Window& w, const QString& p, QString& r) {
         // A read adds nothing to the settings, whatever path the page names.
         r = "{\"data\" : " +
             QString::fromStdString(Json::StyledWriter().write(w.CommandLocalData()->FindValue(p))) + "}";
     }},
    {"SetLocal",
     [](Window& w, const QString& p, QString& r) {
         Json::Value v;
         if (!CommandJson::parse(p, &v)) {
             r = CommandJson::kFailed;
             return;
         }
         const QString path = CommandJson::text(v, "path");
         if (!PageSettingKeys::PageMayWrite(path, CommandJson::member(v, "value"))) {
             r = CommandJson::kFailed;
             return;
         }
         w.CommandLocalData()->SetValue(path, CommandJson::member(v, "value"));
         w.CommandLocalData()->Save();
         w.CommandQuery("BroadcastMsg", "{\"msg\":\"LocalDataChanged\"}", r);
         r = CommandJson::kSuccess;
     }},
    {"GetRuntimeData", [](Window& w, const QString& p, QString& r) { r = w.CommandRuntimeData()->GetValue(p); }},
    {"SetRuntimeData",
     [](Window& w, const QString& p, QString& r) {
         Json::Value v;
         if (!CommandJson::parse(p, &v))
             return;
         w.CommandRuntimeData()->SetValue(CommandJson::text(v, "key"), CommandJson::text(v, "value"));
         w.CommandQuery("BroadcastMsg", "{\"msg\":\"RuntimeDataChanged\"}", r);
         r = CommandJson::kSuccess;
     }},
    {"GetOS", [](Window&, const QString&, QString& r) { r = "win32"; }},
    {"OpenWeb", [](Window&, const QString&, QString&) {}},
    {"BroadcastMsg", [](Window& w, const QString& p, QString&) { notify(w, p, false); }},
    {"SendToMainMsg", [](Window& w, const QString& p, QString&) { notify(w, p, true); }},
    {"IsApp", [](Window&, const QString&, QString& r) { r = "app"; }},
    {"GetCryptServerPort",
     [](Window&, const QString&, QString& r) { r = QString::number(QClientHost::GetInstance()->GetCryptServerPort()); }},
    {"GetMacAddress", [](Window& w, const QString&, QString& r) { r = w.CommandTools().GetMacAddress(); }},
    {"UpdateApp", [](Window&, const QString& p, QString&) { QTools::UpdateApp(p); }},
    {"RenameLocalFile",
     [](Window& w, const QString& p, QString& r) { r = LocalFileCommands::RenameLocalFile(p, pageFolders(w)); }},
    {"PathIsExist",
     [](Window& w, const QString& p, QString& r) { r = LocalFileCommands::PathIsExist(p, pageFolders(w)); }},
    {"SetMainFrameSize", setMainFrameSize},
    {"CreateDir",
     [](Window& w, const QString& p, QString& r) {
         r = LocalFileCommands::CreateDir(p, w.CommandTools().GetAppDir(), pageFolders(w));
     }},
    {"OpenBrowser", [](Window&, const QString& p, QString& r) { openBrowser(p, r); }},
    {"GetScreenSize", [](Window&, const QString&, QString& r) { screenSize(r); }},
    {"DeleteLocalFile",
     [](Window& w, const QString& p, QString& r) { r = LocalFileCommands::DeleteLocalFile(p, pageFolders(w)); }},
    {"GoBack", [](Window& w, const QString&, QString&) { w.CommandBrowser()->GoBack(); }},
    {"GoForward", [](Window& w, const QString&, QString&) { w.CommandBrowser()->GoFoward(); }},
    {"Base64Encode",
     [](Window& w, const QString& p, QString& r) { r = LocalFileCommands::Base64Encode(p, pageFolders(w)); }},
};

}  // namespace

QString SettingText(QLocalData* data, const char* path) {
    const Json::Value& value = data->GetValue(path);
    return value.isString() ? QString::fromStdString(CheckedJson::TextOr(value)) : QString();
}

void AttachBrowser(QWidget& window, QWebBrowser& browser, IJavaScriptBackend& backend, QLocalData* data) {
    browser.SetJavaScriptBackend(&backend);
    // The bridge answers the cloud's own pages only: the file commands read,
    // rename and delete files (in the program's folders).
    browser.SetTrustedOrigin(QUrl("https://" + SettingText(data, "url/Domain")));
    window.setWindowIcon(QIcon(QCoreApplication::applicationDirPath() + SettingText(data, "skin/trayIcon")));
}

bool Run(SharedCommandWindow& window, const QString& name, const QString& params, QString& reply) {
    for (const Command& command : kCommands)
        if (name == command.name) {
            command.run(window, params, reply);
            return true;
        }
    return false;
}

void MoveFrame(QWidget& window, const QString& params, MoveBounds bounds) {
    const QStringList parts = params.split(',');
    const QPoint at = screenPositionOf(window);
    const int x = at.x() + parts.value(0).toInt();
    const int y = at.y() + parts.value(1).toInt();
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return;
    QRect desktop;
    int left = 0, top = 0, right = 0, bottom = 0;
    for (const QScreen* screen : screens) {
        desktop |= screen->geometry();
        const QRect area = screen->availableGeometry();
        left = std::min(left, area.left());
        top = std::min(top, area.top());
        right = std::max(right, area.right());
        bottom = std::max(bottom, area.bottom());
    }
    const bool inside = bounds == MoveBounds::WholeDesktop
                            ? x >= 0 && x <= desktop.width() - window.width() && y >= 0 &&
                                  y <= desktop.height() - window.height()
                            : x >= 0 && x <= right - left - window.width() && y >= 0 &&
                                  y <= bottom - top - window.height();
    if (inside)
        window.move(x, y);
}

}  // namespace SharedWebCommands
