// The frameless window that hosts a cloud page under the program's own
// 60-pixel title bar, answering the page's commands with the base command
// set; the base of the main window.
#pragma once

#include "QTools.h"
#include "QWebBrowser/IJavaScriptBackend.h"
#include "SharedWebCommands.h"
#include "StyledDialog.h"

#include <QString>

class HttpDownLoadManager;
class QLocalData;
class QRuntimeData;
class QWebBrowser;
class QVBoxLayout;
class ToolBarWidget;

class MainDialog : public StyledDialog, public virtual IJavaScriptBackend, private SharedCommandWindow {
    Q_OBJECT
public:
    // Both stores are required.
    MainDialog(QLocalData* pData, QRuntimeData* pRuntimeData, QWidget* parent = nullptr);
    ~MainDialog() override;

    QWebBrowser* GetWebView() const { return ui.web; }
    ToolBarWidget* GetToolBar() const { return ui.wgtToolBar; }

signals:
    void SgnLoadComplete(int nCode);
    void SgnLoadError(int nCode, QString strUrl, QString strErrorText);

public slots:
    virtual int LoadUrl(QString strUrl);
    void OnQuery(const QString& strName, const QString& strParams, QString& strRet) override;
    virtual void RunJavaScript(QString strJS, bool mainFrame = true);
    void OnUserPicDownloadFished(QString strUrl, int iResult);

protected slots:
    virtual void OnWebCanClose();
    void OnWindowMoved(bool bMoving);

protected:
    QLocalData* m_pLocalData;
    QRuntimeData* m_pRuntimeData;
    QTools m_tools;
    struct {
        QVBoxLayout* verticalLayout;
        ToolBarWidget* wgtToolBar;
        QWebBrowser* web;
    } ui;
    HttpDownLoadManager* m_pDownloadMgr = nullptr;

private:
    struct Command;
    static const Command kCommands[];
    void newPictureDownloader();
    void userPixUpdate(const QString& text);

    QWidget* CommandWidget() override { return this; }
    QLocalData* CommandLocalData() override { return m_pLocalData; }
    QRuntimeData* CommandRuntimeData() override { return m_pRuntimeData; }
    const QTools& CommandTools() override { return m_tools; }
    QWebBrowser* CommandBrowser() override { return ui.web; }
    void CommandQuery(const QString& name, const QString& params, QString& reply) override {
        OnQuery(name, params, reply);
    }
    void CommandRunJavaScript(const QString& script, bool mainFrame) override { RunJavaScript(script, mainFrame); }
};
