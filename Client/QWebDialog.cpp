#include "QWebDialog.h"

#include "CSignHelper.h"
#include "CommandJson.h"
#include "LocalFileCommands.h"
#include "LocalFolders.h"
#include "MultiLanguageConfig.h"
#include "QLocalData.h"
#include "SharedWebCommands.h"
#include "QWebBrowser/QWebBrowser.h"

#include <QHBoxLayout>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {


// A signing command: its JSON members through the signing helper; the
// failure text when the parameters are not JSON.
template <typename Sign>
QString signing(const QString& params, Sign sign) {
    Json::Value p;
    if (!CommandJson::parse(params, &p))
        return CommandJson::kFailed;
    return sign(p);
}

using CommandJson::utf8;

// The count's leading decimal digits, as atoi reads them, held to int's range
// (atoi's result past it is undefined).
int leadingCount(const QByteArray& text) {
    const long n = std::strtol(text.constData(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(n, INT_MIN, INT_MAX));
}

}  // namespace

struct QWebDialog::Command {
    const char* name;
    void (*run)(QWebDialog& dialog, const QString& params, QString& reply);
};

// The commands of this set that the main web window does not share; the
// shared ones follow (SharedWebCommands).
const QWebDialog::Command QWebDialog::kCommands[] = {
    {"MoveFrame",
     [](QWebDialog& d, const QString& p, QString&) {
         SharedWebCommands::MoveFrame(d, p, SharedWebCommands::MoveBounds::AvailableAreas);
     }},
    {"PlaySound", [](QWebDialog&, const QString&, QString&) {}},
    {"GetLocalFileList",
     [](QWebDialog& d, const QString& p, QString& r) {
         r = LocalFileCommands::GetLocalFileList(p, false, LocalFolders::PageFolders(d.m_pLocalData));
     }},
    {"createNonce",
     [](QWebDialog&, const QString& p, QString& r) {
         r = signing(p, [](const Json::Value& v) {
             return CSignHelper::GetInstance()->CreateNonce(leadingCount(utf8(v, "len")));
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
         r = "https://" + SharedWebCommands::SettingText(d.m_pLocalData, "url/Domain") + "/online/mac1.0/" + "LanguageUpdate/" +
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
    connect(m_pWeb, &QWebBrowser::SgnCertificateRefused, this, &QWebDialog::SgnCertificateRefused);
    SharedWebCommands::AttachBrowser(*this, *m_pWeb, *this, pData);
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
    SharedWebCommands::Run(*this, strName, strParams, strRet);
}
