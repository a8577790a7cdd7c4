// Pushed messages reach the page as JSON values, and the client identity
// the push service assigned is handed to the page and kept for the next start.
#include "QMainFrame.h"

#include "HttpClient.h"
#include "PushScript.h"
#include "QLocalData.h"
#include "QWebBrowser/PageScript.h"

void QMainFrame::StartPushClient(QLocalData* settings, const QString& address) {
    if (m_pPushClient == nullptr) {
        if (settings == nullptr)
            settings = new QLocalData(this);
        m_pPushClient = new CHttpClient(settings, address);
    }
    m_pPushClient->Start();
    connect(m_pPushClient, &CHttpClient::SgnPushMsg, this, &QMainFrame::OnPushMsg, Qt::UniqueConnection);
    connect(m_pPushClient, &CHttpClient::SgnSendClientID, this, &QMainFrame::OnSendClientID, Qt::UniqueConnection);
    m_bPushStarted = true;
}

void QMainFrame::OnPushMsg(std::string strMsg) {
    const QString script = PushScript::FromMessage(strMsg);
    if (!script.isEmpty())
        RunJavaScript(script, true);
}

void QMainFrame::OnSendClientID(std::string strClientID) {
    const QString id = QString::fromUtf8(strClientID.data(), int(strClientID.size()));
    RunJavaScript(PageScript::message("SendClientID", id), true);
    if (!id.isEmpty()) {
        m_pLocalData->SetValue("user/UniqueID", Json::Value(strClientID));
        m_pLocalData->Save();
    }
}
