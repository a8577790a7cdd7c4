// Quit and logout are a conversation with the page: the native side tells
// the page "Quit", the page answers with the command "Quit" or "Logout".
// Also the close handling, the tray menu and the quit settings.
#include "QMainFrame.h"

#include "CommandJson.h"
#include "HttpClient.h"
#include "QLocalData.h"
#include "QMessageDlg.h"
#include "QRuntimeData.h"
#include "QTipDlg.h"
#include "QWebBrowser/QWebBrowser.h"
#include "QuitChoice.h"
#include "RecordingName.h"
#include "SingleApplication.h"
#include "UserInfoDlg.h"
#include "strovin.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QElapsedTimer>

namespace {

// processEvents returns as soon as the queue is empty, so the loop repeats until the full time is
// over. With 100 ms asked and 30 gone, the next round may take 70. Timers, slots and page commands
// run inside, so callers must expect members to have changed afterwards.
void pumpEvents(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, ms - int(clock.elapsed()));
}

// The JSON library escapes quotes and backslashes in the names, which pasting them into a string
// would not.
QString renameParams(const QString& oldName, const QString& newName) {
    Json::Value params(Json::objectValue);
    params["oldName"] = oldName.toStdString();
    params["newName"] = newName.toStdString();
    return CommandJson::compact(params);
}

}  // namespace

// Needs an open pop-up window; closeEvent checks that. A state that cannot be parsed counts as not
// recording.
void QMainFrame::finishPopupRecording() {
    Json::Value state;
    if (!CommandJson::parse(m_pPopupPlayWnd->GetSelectWinState(), &state) ||
        CommandJson::integer(state, "RecordState") != 1)
        return;
    // The path is fetched before StopRecord, while the recording it belongs to is still the
    // running one.
    const QString path = m_pPopupPlayWnd->GetWndRecordPath(0);
    m_pPopupPlayWnd->StopRecord(strovin::kSelectedWindow);
    const QString newName = RecordingName::Final(path, QDateTime::currentSecsSinceEpoch());
    QString ignored;
    OnQuery("RenameLocalFile", renameParams(path, newName), ignored);
    // The picture beside the recording is renamed to match: "x.mp4" leads to "x.jpg". replace()
    // changes the string it is called on, hence the copies.
    OnQuery("RenameLocalFile", renameParams(QString(path).replace(".mp4", ".jpg"), QString(newName).replace(".mp4", ".jpg")),
            ignored);
}

void QMainFrame::closeEvent(QCloseEvent* event) {
    // True only for a close the page does not know of yet. Clearing it below sends "Quit" once;
    // OnQuit and logoutCommand clear it beforehand, so their close sends nothing.
    if (m_bCloseQuery) {
        if (m_pPopupPlayWnd) {
            // The recording is finished and renamed first, then playback is stopped.
            finishPopupRecording();
            if (m_pPopupPlayWnd->IsSelectWndPlaying())
                m_pPopupPlayWnd->Stop();
        }
        PushMsg("Quit", "");
        m_bCloseQuery = false;
    }
    MainDialog::closeEvent(event);
    // Set after the base class has run, so the window closes whatever that handler decided.
    event->accept();
}

void QMainFrame::OnQuit() {
    m_bCloseQuery = false;
    QString ignored;
    OnQuery("SendMsgToJSBeforeQuit", "", ignored);
}

void QMainFrame::OnShow() {
    activateWindow();
    show();
    raise();
    // show() does not lift the minimised state, so the frame's own size command restores the
    // window.
    if (isMinimized()) {
        QString ignored;
        OnQuery("SetFrameSizeNormal", "", ignored);
    }
}

void QMainFrame::OnHide() {
    showMinimized();
}

// A double click may arrive as Trigger and DoubleClick both; running OnShow twice does no harm.
// Other reasons, such as a request for the context menu, are ignored.
void QMainFrame::OnTrayIconActive(QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
        OnShow();
}

void QMainFrame::SetQuitAsk(bool flag) {
    QuitChoice::SetQuitAsk(*m_pLocalData, flag);
}

bool QMainFrame::GetQuitAsk() {
    return QuitChoice::GetQuitAsk(*m_pLocalData);
}

void QMainFrame::SetQuitMinimise(bool flag) {
    QuitChoice::SetQuitMinimise(*m_pLocalData, flag);
}

bool QMainFrame::GetQuitMinimise() {
    return QuitChoice::GetQuitMinimise(*m_pLocalData);
}

void QMainFrame::RestartOrKill(bool bRestart) {
    if (m_pApp)
        m_pApp->SetRestart(bRestart);
}

// Returns true to the first caller only; quitCommand and logoutCommand go on to close the window
// just in that case.
bool QMainFrame::beginLeaving() {
    // The pump below runs other page commands: a second "Quit" or "Logout"
    // among them must not release the push client or tray icon again.
    if (m_bLeaving)
        return false;
    m_bLeaving = true;
    // The pump is skipped while the main video is visible. logoutCommand hides the video first, so
    // a logout gets the pump.
    if (m_pPlayWnd == nullptr || !m_pPlayWnd->isVisible())
        pumpEvents(kQuitPumpMs);
    m_bPushStarted = false;
    if (m_pPushClient) {
        m_pPushClient->Stop();
        delete m_pPushClient;
        m_pPushClient = nullptr;
    }
    if (m_pTrayIcon) {
        m_pTrayIcon->setVisible(false);
        delete m_pTrayIcon;
        m_pTrayIcon = nullptr;
    }
    hide();
    return true;
}

void QMainFrame::quitCommand(const QString& params) {
    if (m_pMessageDlg && m_pMessageDlg->isVisible())
        m_pMessageDlg->hide();
    if (!beginLeaving())
        return;
    Json::Value root;
    // Parameters that are no JSON leave the stored setting as it was, and quitting goes on.
    if (CommandJson::parse(params, &root)) {
        m_pLocalData->SetValue("status/askBeforeQuit", CommandJson::member(root, "askBeforeQuit"));
        m_pLocalData->Save();
    }
    GetWebView()->stop();
    close();
    if (m_pApp)
        m_pApp->SetRestart(false);
}

void QMainFrame::logoutCommand(const QString& params) {
    // Tested here as well as in beginLeaving, so that a repeated logout does not hide windows or
    // change flags first.
    if (m_bLeaving)
        return;
    m_bCloseQuery = false;
    m_bPushStarted = false;
    for (QWidget* w : std::initializer_list<QWidget*>{m_pTipDlg, m_pMessageDlg, m_pUserInfoDlg, m_pPlayWnd})
        if (w && w->isVisible())
            w->hide();
    if (!beginLeaving())
        return;
    m_pRuntimeData->SetValue("logout", "2");
    // Only the exact text "true" rewrites the account: the name stays and the password is emptied.
    if (params == "true") {
        Json::Value account(Json::objectValue);
        account["name"] = m_pRuntimeData->GetValue("username").toStdString();
        account["password"] = "";
        // Read before "user/auto" is replaced as a whole, or the old autoLogin value would be
        // lost.
        account["autoLogin"] = m_pLocalData->GetValue("user/auto/autoLogin");
        m_pLocalData->SetValue("user/auto", account);
        m_pLocalData->Save();
    }
    GetWebView()->stop();
    close();
    if (m_pApp)
        m_pApp->SetRestart(true);
}
