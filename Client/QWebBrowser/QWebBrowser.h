// The embedded browser of every web window: a WebEngine view whose pages
// reach the window's command set through the bridge object "native".
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QWebEngineView>

class IJavaScriptBackend;
class QWebChannel;
class QWebEnginePage;

// The bridge object the pages see as "native".
class native : public QObject {
    Q_OBJECT
public:
    // The page whose address decides whether a call is answered.
    void SetPage(QWebEnginePage* page) { m_pPage = page; }

    // Only pages of this origin (scheme, host and port) are answered: the
    // command sets read, rename and delete files.
    void SetTrustedOrigin(const QUrl& origin) { m_trustedOrigin = origin; }
    bool IsTrusted(const QUrl& url) const;

public slots:
    QString query(const QString& name, const QString& param);
    void print(const QString& s);
    void SetJavaScriptBackend(IJavaScriptBackend* pBackend) { m_pBackend = pBackend; }

private:
    IJavaScriptBackend* m_pBackend = nullptr;
    QWebEnginePage* m_pPage = nullptr;
    QUrl m_trustedOrigin;
};

// No context menu, nothing dropped onto a page, no new windows.
class WebView : public QWebEngineView {
    Q_OBJECT
public:
    using QWebEngineView::QWebEngineView;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QWebEngineView* createWindow(QWebEnginePage::WebWindowType type) override;
};

class QWebBrowser : public WebView {
    Q_OBJECT
public:
    explicit QWebBrowser(QWidget* parent = nullptr);
    ~QWebBrowser() override;

    void SetJavaScriptBackend(IJavaScriptBackend* pBackend) { m_native.SetJavaScriptBackend(pBackend); }
    // The origin whose pages the bridge answers and the main frame stays on;
    // links elsewhere open in the desktop's browser.
    void SetTrustedOrigin(const QUrl& origin);

signals:
    void SgnCanClose();
    void SgnLoadEnd(int nHttpStatusCode);
    void SgnLoadError(int nCode, QString strUrl, QString QErrorText);
    // A server certificate was refused (the load then fails): the address
    // and the engine's words on why.
    void SgnCertificateRefused(QString strUrl, QString strWhy);

public slots:
    virtual void LoadUrl(QString strUrl);
    virtual void RunJavaScript(QString strCode, bool mainFrame = true);
    virtual void OnWebLoadFinished(bool val);
    void OnClose();
    void GoBack();
    void GoFoward();
    void PrepareToCloseBrowser() {}
    void ShowDevTool() {}

private:
    void OnRenderProcessTerminated();

    native m_native;
    QWebChannel* m_pChannel = nullptr;
    QWebEnginePage* m_pPage = nullptr;
    int m_nCrashesInARow = 0;
    QElapsedTimer m_lastCrash;
    bool m_bAfterCrash = false;
};
