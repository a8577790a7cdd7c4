#include "QWebDialog.h"

#include "CSignHelper.h"
#include "CommandJson.h"
#include "LocalFileCommands.h"
#include "MultiLanguageConfig.h"
#include "QClientHost.h"
#include "QLocalData.h"
#include "QRuntimeData.h"
#include "QWebBrowser/PageScript.h"
#include "QWebBrowser/QWebBrowser.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QScreen>
#include <QUrl>

#include <cstdlib>

namespace {

QString setting(QLocalData* data, const char* path) {
    const Json::Value& value = data->GetValue(path);
    return value.isString() ? QString::fromStdString(value.asString()) : QString();
}

// A signing command: its JSON members through the signing helper; the
// failure text when the parameters are not JSON.
template <typename Sign>
QString signing(const QString& params, Sign sign) {
    Json::Value p;
    if (!CommandJson::parse(params, &p))
        return CommandJson::kFailed;
    return sign(p);
}

QByteArray utf8(const Json::Value& p, const char* name) {
    return CommandJson::text(p, name).toUtf8();
}

}  // namespace

struct QWebDialog::Command {
    const char* name;
    void (*run)(QWebDialog& dialog, const QString& params, QString& reply);
};

// In the order the names are compared.
const QWebDialog::Command QWebDialog::kCommands[] = {
    {"CloseFrame", [](QWebDialog& d, const QString&, QString&) { d.hide(); }},
    {"SetFrameSizeMin", [](QWebDialog& d, const QString&, QString&) { d.showMinimized(); }},
    {"SetFrameSizeNormal", [](QWebDialog& d, const QString&, QString&) { d.showNormal(); }},
    {"MoveFrame", [](QWebDialog& d, const QString& p, QString&) { d.moveFrame(p); }},
    {"GetLocal",
     [](QWebDialog& d, const QString& p, QString& r) {
         r = "{\"data\" : " + QString::fromStdString(Json::StyledWriter().write(d.m_pLocalData->GetValue(p))) + "}";
     }},
    {"SetLocal",
     [](QWebDialog& d, const QString& p, QString& r) {
         Json::Value v;
         if (!CommandJson::parse(p, &v)) {
             r = CommandJson::kFailed;
             return;
         }
         d.m_pLocalData->SetValue(CommandJson::text(v, "path"), CommandJson::member(v, "value"));
         d.m_pLocalData->Save();
         d.OnQuery("BroadcastMsg", "{\"msg\":\"LocalDataChanged\"}", r);
         r = CommandJson::kSuccess;
     }},
    {"GetRuntimeData", [](QWebDialog& d, const QString& p, QString& r) { r = d.m_pRuntimeData->GetValue(p); }},
    {"SetRuntimeData",
     [](QWebDialog& d, const QString& p, QString& r) {
         Json::Value v;
         if (!CommandJson::parse(p, &v))
             return;
         d.m_pRuntimeData->SetValue(CommandJson::text(v, "key"), CommandJson::text(v, "value"));
         d.OnQuery("BroadcastMsg", "{\"msg\":\"RuntimeDataChanged\"}", r);
         r = CommandJson::kSuccess;
     }},
    {"GetOS", [](QWebDialog&, const QString&, QString& r) { r = "win32"; }},
    {"OpenWeb", [](QWebDialog&, const QString&, QString&) {}},
    {"BroadcastMsg", [](QWebDialog& d, const QString& p, QString&) { d.notify(p, false); }},
    {"SendToMainMsg", [](QWebDialog& d, const QString& p, QString&) { d.notify(p, true); }},
    {"IsApp", [](QWebDialog&, const QString&, QString& r) { r = "app"; }},
    {"GetCryptServerPort",
     [](QWebDialog&, const QString&, QString& r) { r = QString::number(QClientHost::GetInstance()->GetCryptServerPort()); }},
    {"PlaySound", [](QWebDialog&, const QString&, QString&) {}},
    {"GetMacAddress", [](QWebDialog& d, const QString&, QString& r) { r = d.m_tools.GetMacAddress(); }},
    {"UpdateApp", [](QWebDialog&, const QString& p, QString&) { QTools::UpdateApp(p); }},
    {"GetLocalFileList",
     [](QWebDialog&, const QString& p, QString& r) { r = LocalFileCommands::GetLocalFileList(p, false); }},
    {"RenameLocalFile", [](QWebDialog&, const QString& p, QString& r) { r = LocalFileCommands::RenameLocalFile(p); }},
    {"PathIsExist", [](QWebDialog&, const QString& p, QString& r) { r = LocalFileCommands::PathIsExist(p); }},
    {"SetMainFrameSize",
     [](QWebDialog& d, const QString& p, QString& r) {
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
         d.setGeometry(x1, y1, CommandJson::integer(v, "x2") - x1 + 1, CommandJson::integer(v, "y2") - y1 + 1);
         r = CommandJson::code(0);
     }},
    {"CreateDir",
     [](QWebDialog& d, const QString& p, QString& r) { r = LocalFileCommands::CreateDir(p, d.m_tools.GetAppDir()); }},
    {"OpenBrowser",
     [](QWebDialog&, const QString& p, QString& r) {
         Json::Value v;
         if (!CommandJson::parse(p, &v) || !v.isObject()) {
             r = CommandJson::code(10004);
             return;
         }
         if (!CommandJson::has(v, "url")) {
             r = CommandJson::code(10001);
             return;
         }
         // Only web addresses: a page must not make the desktop open files
         // or run handlers of other schemes.
         const QUrl url = QUrl::fromUserInput(CommandJson::text(v, "url"));
         const bool web = url.isValid() && (url.scheme() == "http" || url.scheme() == "https");
         r = CommandJson::code(web && QDesktopServices::openUrl(url) ? 0 : -1);
     }},
    {"GetScreenSize",
     [](QWebDialog&, const QString&, QString& r) {
         const QScreen* screen = QGuiApplication::primaryScreen();
         Json::Value extra;
         extra["data"]["nHeight"] = screen ? screen->geometry().height() : 0;
         extra["data"]["nWidth"] = screen ? screen->geometry().width() : 0;
         r = CommandJson::code(0, extra);
     }},
    {"DeleteLocalFile", [](QWebDialog&, const QString& p, QString& r) { r = LocalFileCommands::DeleteLocalFile(p); }},
    {"GoBack", [](QWebDialog& d, const QString&, QString&) { d.m_pWeb->GoBack(); }},
    {"GoForward", [](QWebDialog& d, const QString&, QString&) { d.m_pWeb->GoFoward(); }},
    {"Base64Encode", [](QWebDialog&, const QString& p, QString& r) { r = LocalFileCommands::Base64Encode(p); }},
    {"createNonce",
     [](QWebDialog&, const QString& p, QString& r) {
         r = signing(p, [](const Json::Value& v) {
             return CSignHelper::GetInstance()->CreateNonce(std::atoi(utf8(v, "len").constData()));
         });
     }},
    {"dmsRequestSign",
     [](QWebDialog&, const QString& p, QString& r) {
         r = signing(p, [](const Json::Value& v) {
             return CSignHelper::GetInstance()->Sha1Base64Concat(utf8(v, "nonce").constData(),
                                                                 utf8(v, "created").constData(),
                                                                 utf8(v, "password").constData());
         });
     }},
    {"transformInformation",
     [](QWebDialog&, const QString& p, QString& r) {
         r = signing(p, [](const Json::Value& v) {
             return CSignHelper::GetInstance()->Md5HexUpper(utf8(v, "string").constData());
         });
     }},
    {"civilRequestSign",
     [](QWebDialog&, const QString& p, QString& r) {
         r = signing(p, [](const Json::Value& v) {
             return CSignHelper::GetInstance()->HmacSha1Base64(utf8(v, "headers").constData(),
                                                               utf8(v, "password").constData());
         });
     }},
    {"GetJSLanguageFile",
     [](QWebDialog& d, const QString&, QString& r) {
         r = "https://" + setting(d.m_pLocalData, "url/Domain") + "/online/mac1.0/" + "LanguageUpdate/" +
             "JSLanguage" + "/" + MultiLanguageConfig::GetInstance()->m_strJSLanFile;
     }},
};

QWebDialog::QWebDialog(QLocalData* pData, QRuntimeData* pRuntimeData, QWidget* parent)
    : QDialog(parent), m_pLocalData(pData), m_pRuntimeData(pRuntimeData) {
    Q_ASSERT(pData != nullptr && pRuntimeData != nullptr);
    if (pData == nullptr || pRuntimeData == nullptr)
        std::abort();  // a programming error: every web window gets both stores
    setMouseTracking(true);
    if (objectName().isEmpty())
        setObjectName("QWebDialog");
    resize(684, 584);
    setWindowTitle("QWebDialog");
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName("horizontalLayout");
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pWeb = new QWebBrowser(this);
    m_pWeb->setObjectName("web");
    m_pWeb->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pWeb->setMinimumSize(0, 0);
    m_pWeb->setMaximumSize(65536, 65536);
    layout->addWidget(m_pWeb);

    connect(m_pWeb, &QWebBrowser::SgnCanClose, this, &QWebDialog::OnWebCanClose);
    connect(m_pWeb, &QWebBrowser::SgnLoadEnd, this, &QWebDialog::SgnLoadComplete);
    connect(m_pWeb, &QWebBrowser::SgnLoadError, this, &QWebDialog::SgnLoadError);
    m_pWeb->SetJavaScriptBackend(this);
    // The bridge answers the cloud's own pages only.
    m_pWeb->SetTrustedOrigin(QUrl("https://" + setting(pData, "url/Domain")));
    setWindowIcon(QIcon(QCoreApplication::applicationDirPath() + setting(pData, "skin/trayIcon")));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
}

QWebDialog::~QWebDialog() = default;

int QWebDialog::LoadUrl(QString strUrl) {
    m_pWeb->LoadUrl(strUrl);
    return 0;
}

void QWebDialog::RunJavaScript(QString strJS, bool mainFrame) {
    m_pWeb->RunJavaScript(strJS, mainFrame);
}

void QWebDialog::OnWebCanClose() {
    close();
}

void QWebDialog::OnQuery(const QString& strName, const QString& strParams, QString& strRet) {
    for (const Command& command : kCommands)
        if (strName == command.name) {
            command.run(*this, strParams, strRet);
            return;
        }
}

void QWebDialog::notify(const QString& params, bool mainFrame) {
    Json::Value v;
    if (CommandJson::parse(params, &v))
        RunJavaScript(PageScript::message(CommandJson::text(v, "msg"), CommandJson::text(v, "paramString")), mainFrame);
}

void QWebDialog::moveFrame(const QString& params) {
    const QStringList parts = params.split(',');
    const int x = pos().x() + parts.value(0).toInt();
    const int y = pos().y() + parts.value(1).toInt();
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return;
    int left = 0, top = 0, right = 0, bottom = 0;
    for (const QScreen* screen : screens) {
        const QRect area = screen->availableGeometry();
        left = std::min(left, area.left());
        top = std::min(top, area.top());
        right = std::max(right, area.right());
        bottom = std::max(bottom, area.bottom());
    }
    if (x >= 0 && x <= right - left - width() && y >= 0 && y <= bottom - top - height())
        move(x, y);
}
