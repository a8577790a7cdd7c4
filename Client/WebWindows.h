// What start-up needs of the program's two web windows (the login window and
// the main window), as seams: tests provide doubles, and the program's own
// windows are handed in through a factory.
#pragma once

#include <QString>
#include <QWidget>

class QLocalData;
class QRuntimeData;
class SingleApplication;

// The login window: a web page whose load flags start-up waits on.
class LoginWindow : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual int LoadUrl(QString strUrl) = 0;
    virtual void RunJavaScript(QString strJS, bool mainFrame) = 0;
    // The window a second start of the program brings to the front.
    virtual QWidget* activationWindow() { return window(); }

    // Set when the page signals load completion / a load error; never reset.
    bool m_bLoadFinished = false;
    bool m_bLoadSucceeded = true;
    // Why the page's server certificate was refused; empty while none was.
    QString m_strCertificateError;

signals:
    void SgnLoginComplete();
    void SgnLoginCanceled();
};

// The main window.
class MainFrameWindow : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual int LoadUrl(QString strUrl) = 0;
    virtual void StopLoading() = 0;  // its web view's stop()
    virtual void InitWebDialogs() = 0;
    virtual void SetApplication(SingleApplication* app) = 0;
    virtual void ShowOnPrimaryScreen() = 0;
    // The window a second start of the program brings to the front.
    virtual QWidget* activationWindow() { return window(); }

signals:
    void SgnLoadComplete(int nCode);
    void SgnLoadError(int nCode, QString strUrl, QString strErrorText);
    void SgnGetDevlistFinished();
};

// Makes the two windows with the settings document and the run-time store.
class WebWindowFactory {
public:
    virtual ~WebWindowFactory() = default;
    virtual MainFrameWindow* CreateMainFrame(QLocalData* data, QRuntimeData* runtime) = 0;
    virtual LoginWindow* CreateLoginDialog(QLocalData* data, QRuntimeData* runtime) = 0;
};
