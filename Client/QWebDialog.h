// The plain web window: one cloud page in an embedded browser, answering the
// page's commands with the web dialog command set. The login dialog and the
// pop-ups derive from it.
#pragma once

#include "QTools.h"
#include "QWebBrowser/IJavaScriptBackend.h"
#include "SharedWebCommands.h"

#include <QDialog>
#include <QString>

class QLocalData;
class QRuntimeData;
class QWebBrowser;

class QWebDialog : public QDialog, public virtual IJavaScriptBackend, private SharedCommandWindow {
    Q_OBJECT
public:
    // Both stores are required.
    QWebDialog(QLocalData* pData, QRuntimeData* pRuntimeData, QWidget* parent = nullptr);
    ~QWebDialog() override;

    QWebBrowser* GetWebView() const { return m_pWeb; }

signals:
    void SgnLoadComplete(int nCode);
    void SgnLoadError(int nCode, QString strUrl, QString strErrorText);
    void SgnCertificateRefused(QString strUrl, QString strWhy);

public slots:
    virtual int LoadUrl(QString strUrl);
    void OnQuery(const QString& strName, const QString& strParams, QString& strRet) override;
    virtual void RunJavaScript(QString strJS, bool mainFrame = true);

protected slots:
    virtual void OnWebCanClose();

protected:
    QLocalData* m_pLocalData;
    QRuntimeData* m_pRuntimeData;
    QTools m_tools;

private:
    struct Command;
    static const Command kCommands[];
    QWidget* CommandWidget() override { return this; }
    QLocalData* CommandLocalData() override { return m_pLocalData; }
    QRuntimeData* CommandRuntimeData() override { return m_pRuntimeData; }
    const QTools& CommandTools() override { return m_tools; }
    QWebBrowser* CommandBrowser() override { return m_pWeb; }
    void CommandQuery(const QString& name, const QString& params, QString& reply) override {
        OnQuery(name, params, reply);
    }
    void CommandRunJavaScript(const QString& script, bool mainFrame) override { RunJavaScript(script, mainFrame); }

    QWebBrowser* m_pWeb;
};
