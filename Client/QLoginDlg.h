// The sign-in window: the cloud's login page in a web dialog. A completed
// sign-in is recorded in the run-time data and the settings (with the
// history of recent users) and reported to the start-up host.
#pragma once

#include "QWebDialog.h"

class QLoginDialog : public QWebDialog {
    Q_OBJECT
public:
    QLoginDialog(QLocalData* pData, QRuntimeData* pRuntimeData, QWidget* parent = nullptr);

    int exec() override;
    void OnQuery(const QString& strName, const QString& strParams, QString& strRet) override;

    // Never reset once set.
    bool m_bLoginCompleted = false;
    bool m_bLoadFinished = false;
    bool m_bLoadSucceeded = true;

    // "NAME VERSION_ID" of the system's os-release file.
    static QString QueryWindowsVersion(const QString& osRelease = "/etc/os-release");

signals:
    void SgnClientInitComplete(QString strUsername, QString strPassword, bool autoLogin);
    void SgnLoginComplete();
    void SgnLoginCanceled();

protected slots:
    void OnWebCanClose() override;

private slots:
    void OnClientInitComplete();
    void OnLoadComplete();
    void OnLoadError(int nCode, QString strURL, QString strErrorText);

private:
    void loginComplete(const QString& params);
    void updateHistory(const QString& userName);
};
