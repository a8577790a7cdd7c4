// The plain web window: one cloud page in an embedded browser, answering the
// page's commands with the web dialog command set. The login dialog and the
// pop-ups derive from it.
#pragma once

#include "QTools.h"
#include "QWebBrowser/IJavaScriptBackend.h"

#include <QDialog>
#include <QString>

class QLocalData;
class QRuntimeData;
class QWebBrowser;

class QWebDialog : public QDialog, public virtual IJavaScriptBackend {
    Q_OBJECT
public:
    // Both stores are required.
    QWebDialog(QLocalData* pData, QRuntimeData* pRuntimeData, QWidget* parent = nullptr);
    ~QWebDialog() override;

    QWebBrowser* GetWebView() const { return m_pWeb; }

signals:
    void SgnLoadComplete(int nCode);
    void SgnLoadError(int nCode, QString strUrl, QString strErrorText);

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
    void moveFrame(const QString& params);
    void notify(const QString& params, bool mainFrame);

    QWebBrowser* m_pWeb;
};
