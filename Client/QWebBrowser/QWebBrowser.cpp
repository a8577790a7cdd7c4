#include "QWebBrowser.h"

#include "DesktopLaunch.h"
#include "IJavaScriptBackend.h"

#include <QContextMenuEvent>
#include <QDebug>
#include <QDropEvent>
#include <QFile>
#include <QTimer>
#include <QWebChannel>
#include <QWebEngineCertificateError>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include <algorithm>
#include <cstdio>

namespace {

const char kClientScriptName[] = "qwebchannel.js";

bool sameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port() == b.port() && !a.host().isEmpty();
}

// Keeps the main frame on the trusted origin and refuses every certificate
// error.
class WebPage : public QWebEnginePage {
public:
    WebPage(QWebEngineProfile* profile, QObject* parent, const native& bridge)
        : QWebEnginePage(profile, parent), m_bridge(bridge) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        // The program's own loads, reloads and history go where they are told.
        if (!isMainFrame || type == NavigationTypeTyped || type == NavigationTypeReload ||
            type == NavigationTypeBackForward || m_bridge.IsTrusted(url))
            return true;
        if (url.scheme() == "http" || url.scheme() == "https")
            desktoplaunch::openUrl(url);
        return false;
    }
    bool certificateError(const QWebEngineCertificateError& error) override {
        qWarning() << "certificate refused:" << error.url().toString() << error.errorDescription();
        if (auto* browser = qobject_cast<QWebBrowser*>(parent()))
            emit browser->SgnCertificateRefused(error.url().toString(), error.errorDescription());
        return false;
    }

private:
    const native& m_bridge;
};

// The web channel's client script with the lines that bind `native`.
QString clientScriptSource() {
    QFile file(":/qtwebchannel/qwebchannel.js");
    QByteArray source;
    if (file.open(QIODevice::ReadOnly))
        source = file.readAll();
    source += "\nnew QWebChannel(qt.webChannelTransport, function(channel) {\tnative = channel.objects.native;});\n"
              "var native;window.native = native;\n";
    const int nul = source.indexOf('\0');
    if (nul >= 0)
        source.truncate(nul);
    return QString::fromUtf8(source);
}

// Installed once per profile: every page of the profile runs it.
void installClientScript(QWebEngineProfile* profile) {
    if (!profile->scripts()->findScript(kClientScriptName).isNull())
        return;
    QWebEngineScript script;
    script.setName(kClientScriptName);
    script.setSourceCode(clientScriptSource());
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setRunsOnSubFrames(false);
    profile->scripts()->insert(script);
}

}  // namespace

bool native::IsTrusted(const QUrl& url) const {
    return m_trustedOrigin.scheme() == "https" && sameOrigin(url, m_trustedOrigin);
}

QString native::query(const QString& name, const QString& param) {
    (void)param;  // parameter texts may hold passwords: never written out
    std::printf("%s->name:%s, param:%s\n", "query", name.toUtf8().constData(), "");
    std::fflush(stdout);
    QString reply;
    if (m_pBackend != nullptr && m_pPage != nullptr && IsTrusted(m_pPage->url()))
        m_pBackend->OnQuery(name, param, reply);
    return reply;
}

void native::print(const QString& s) {
    std::printf("%s->%s\n", "print", s.toUtf8().constData());
    std::fflush(stdout);
}

void WebView::contextMenuEvent(QContextMenuEvent* event) {
    (void)event;
}

void WebView::dropEvent(QDropEvent* event) {
    event->ignore();
}

QWebEngineView* WebView::createWindow(QWebEnginePage::WebWindowType) {
    return nullptr;
}

QWebBrowser::QWebBrowser(QWidget* parent)
    : WebView(parent) {
    connect(this, &QWebEngineView::loadFinished, this, &QWebBrowser::OnWebLoadFinished);
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    installClientScript(profile);
    m_pPage = new WebPage(profile, this, m_native);
    m_native.SetPage(m_pPage);
    m_pChannel = new QWebChannel(this);
    m_pChannel->registerObject("native", &m_native);
    m_pPage->setWebChannel(m_pChannel);
    m_pPage->setBackgroundColor(QColor(34, 36, 41, 255));
    setPage(m_pPage);
    connect(m_pPage, &QWebEnginePage::windowCloseRequested, this, &QWebBrowser::OnClose);
    connect(m_pPage, &QWebEnginePage::renderProcessTerminated, this, &QWebBrowser::OnRenderProcessTerminated);
}

QWebBrowser::~QWebBrowser() = default;

void QWebBrowser::SetTrustedOrigin(const QUrl& origin) {
    m_native.SetTrustedOrigin(origin);
}

void QWebBrowser::LoadUrl(QString strUrl) {
    m_pPage->setUrl(QUrl::fromUserInput(strUrl));
}

void QWebBrowser::RunJavaScript(QString strCode, bool mainFrame) {
    (void)mainFrame;  // pages have one main world
    m_pPage->runJavaScript(strCode, QWebEngineScript::MainWorld);
}

void QWebBrowser::OnWebLoadFinished(bool val) {
    if (val) {
        if (m_bAfterCrash) {
            // A render process started after a crash does not get the
            // profile's scripts: the page gets its client script here.
            m_pPage->runJavaScript(clientScriptSource(), QWebEngineScript::MainWorld);
            m_bAfterCrash = false;
        }
        emit SgnLoadEnd(200);
    } else {
        emit SgnLoadError(404, m_pPage->url().toString(), QString());
    }
}

void QWebBrowser::OnClose() {
    emit SgnCanClose();
}

void QWebBrowser::GoBack() {
    back();
}

void QWebBrowser::GoFoward() {
    forward();
}

void QWebBrowser::OnRenderProcessTerminated() {
    // Reload at once; a page that keeps killing its renderer is retried
    // less and less often (up to a minute apart) instead of in a tight loop.
    if (!m_lastCrash.isValid() || m_lastCrash.elapsed() > 120000)
        m_nCrashesInARow = 0;
    m_lastCrash.start();
    const int delayMs = m_nCrashesInARow == 0 ? 0 : std::min(60000, 250 << std::min(m_nCrashesInARow, 8));
    ++m_nCrashesInARow;
    m_bAfterCrash = true;
    QTimer::singleShot(delayMs, this, [this] {
        m_pPage->triggerAction(QWebEnginePage::Reload);
    });
}
