// The account pop-up under the title bar's user label: the cloud's account
// page, which may resize the pop-up, send "Layout" to the main page and close.
#pragma once

#include "QWebDialog.h"

class MainFrameSeam;

class UserInfoDlg : public QWebDialog {
    Q_OBJECT
public:
    // `parent` is the main window; the commands act on it.
    UserInfoDlg(QLocalData* pData, QRuntimeData* pRuntimeData, QWidget* parent = nullptr);

    void SetMainFrame(MainFrameSeam* mainFrame) { m_pMainFrame = mainFrame; }
    void OnQuery(const QString& strName, const QString& strParams, QString& strRet) override;

private slots:
    void OnLoadComplete();

private:
    MainFrameSeam* m_pMainFrame = nullptr;
};
