// The client's main window: the cloud's main page with the video plug-in
// windows, the PTZ pad and the pop-ups kept around it as separate top-level
// windows; plug-in results and pushed messages relayed to the page; quit and
// logout as a conversation with the page.
#pragma once

#include "CP2PClient.h"
#include "MainDialog.h"
#include "MainFrameSeam.h"

#include <QStringList>
#include <QSystemTrayIcon>

#include <json/value.h>

#include <string>

class CHttpClient;
class HttpDownLoadThread;
class MaskLayer;
class PTZBtns;
class QAction;
class QMenu;
class QMessageDialog;
class QTimer;
class QTipDlg;
class SingleApplication;
class UserInfoDlg;
class strovin;

class QMainFrame : public MainDialog, public MainFrameSeam {
    Q_OBJECT
    friend struct MainFrameCommandFamilies;

public:
    QMainFrame(QLocalData* pData, QRuntimeData* pRuntimeData, QWidget* parent = nullptr);
    ~QMainFrame() override;

    void InitWebDialogs();
    void PushMsg(const QString& name, const QString& param) override;
    bool CheckJsonValid(const QString& name, const Json::Value& root, const QStringList& members);
    void SetApplication(SingleApplication* app) { m_pApp = app; }
    void ShowOnPrimaryScreen();
    void StartPushClient(QLocalData* settings, const QString& address);
    HttpDownLoadThread* downloadThread() const { return m_pDownloadThread; }

    // The page's commands: the chain of MainFrameCommands.cpp, then the base set.
    void OnQuery(const QString& strName, const QString& strParams, QString& strRet) override;
    static QStringList CommandNames();

    // Placement and window events.
    void ToggleAccountPopup() override;
    void ClearUserInfoFlag() override { m_bUserInfoShown = false; }
    void OnMaxOrRestore() override;
    void RestoreHead();

    // Quit.
    void ClearCloseQuery() override { m_bCloseQuery = false; }
    void SetQuitAsk(bool flag);
    bool GetQuitAsk();
    void SetQuitMinimise(bool flag);
    bool GetQuitMinimise();

    // The members the page's commands set; tests reach them here.
    strovin* m_pPlayWnd = nullptr;       // the main plug-in window
    strovin* m_pPopupPlayWnd = nullptr;  // the pop-up plug-in window
    int m_iPopupKind = 0;                // which pop-up plug-in window is open (0: none)
    bool m_bShowRealPlay = false;        // the live view is on
    bool m_bPopupShown = false;
    bool m_bPTZShown = false;
    PTZBtns* m_pPTZBtns = nullptr;
    UserInfoDlg* m_pUserInfoDlg = nullptr;
    MaskLayer* m_pMaskLayer = nullptr;
    QSystemTrayIcon* m_pTrayIcon = nullptr;
    QTimer* m_pPlaceTimer = nullptr;
    CHttpClient* m_pPushClient = nullptr;
    QMessageDialog* m_pMessageDlg = nullptr;
    QTipDlg* m_pTipDlg = nullptr;

    // How long Quit and Logout let other events run first.
    static constexpr int kQuitPumpMs = 80;
    // The P2P login component's port for windows built after the call
    // (8800 unless a test moves it).
    static void SetP2PPort(int port);

signals:
    void SgnGetDevlistFinished();

public slots:
    void OnPushMsg(std::string strMsg);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void OnLoadComplete() {}
    void OnTrayIconActive(QSystemTrayIcon::ActivationReason reason);
    void OnShow();
    void OnHide();
    void OnQuit();
    void RestartOrKill(bool bRestart);
    bool InitMessageDlg();
    bool InitLoadingDlg();
    bool InitMessageUpdateDlg();
    bool InitTipDlg();
    void AdjustFarmeSize();
    void OnSendClientID(std::string strClientID);
    void OnGetDevlistFinished() { show(); }
    void OnResizePlayWnd();
    void OnTimeOut();

    void OnNotifyDeviceInfo(QString strDevInfo, QString strDevType, bool bNeedInitialized);
    void OnNotifyGetDevFinish();
    void OnNotifyCurPlaybackTime(int iIndex, int iTime);
    void OnNotifyPlayResult(int iIndex, int iCode, int iStreamType);
    void OnNotifyTalkState(int iIndex, int iCode);
    void OnNotifyWndNum(int iIndex, int iWinState);
    void OnNotifyPlayFirstFrame(int iIndex);
    void OnNotifyPlayFinished(int iIndex);
    void OnNotifyRecordStopped(int iIndex, int iCode);
    void OnNotifyPlayWindowClosed(int iIndex, QString strSn, int iChannelNum, bool bP2P);
    void OnNotifyFileTime(int iIndex, int iBeginTime, int iEndTime);
    void OnNotifyBadFile(int iIndex);
    void OnNotifyAudioState(int iIndex, bool bOpenFlag);
    void OnNotifyWinDivChanged(int iDivision);
    void OnNotifySelectWinChange(int iOldWinIndex, int iNewWinIndex);
    void OnPlayWidgetAction(QString strActionInfo);
    void OnNotifyDownloadResult(int iIndex, int iCode);
    void OnNotifyReceiveData(int iIndex, int iLen);
    void OnNofityQueryRecorFile(QString strResult);
    void OnNotifyUpgradeDevice(QString strSN, QString strResult);
    void OnNotifyUpgradeProcess(QString strSN, QString strResult);
    void OnNotifySetSubscribe(QString strSn, bool bOpen, bool bResult);
    void OnNotifyRecordStatus(QString strSN, QString strResult);
    void OnNotifyDuzadeHandler(int iType, QString strDevice, bool bResult);
    void OnNotifyQueryDeviceChannelInfo(QString strDeviceSN, QString strResult, bool bResult);
    void OnPTZControlAction(QString strActionInfo);
    void OnNotifyGetLocalFileList(QString strList);
    void OnNotifyDecryptCloudPicture(QString strClass, QString strData, int iResult, QString strSN, QString strUrl,
                                     QString strPsk);
    void OnNotifyInitDevAccount(QString strParam, bool bResult);
    void OnDownloadCloudPicFinished(bool bResult, QStringList listInfo, QString strData);

    void OnFocus();

private:
    void connectPlugin(strovin* plugin);
    QString popupUrl(const char* page);
    template <typename Popup>
    Popup* buildPopup(const char* page);
    void placePTZ();
    void placeUserInfo();
    // A playback name while a pop-up plug-in window is open.
    QString liveOrPlayback(const char* live, const char* playback) const;
    void pushJson(const QString& name, const Json::Value& object);
    void finishPopupRecording();
    // The pop-up plug-in window of a kind (1 cover-up, 2 local record, 3
    // cloud record, 4 device record), and its release by a kind's rule.
    void ShowPopupPlayWnd(int kind);
    void ReleasePopupPlayWnd(int rule);
    void connectPopupPlugin(int kind);
    // The shared steps of "Quit" and "Logout": the 80 ms pump, the push
    // client and the tray icon released. False when one is already running.
    bool beginLeaving();
    void quitCommand(const QString& params);
    void logoutCommand(const QString& params);

    // Seam of the title bar and pop-ups.
    QuitPrompt* CreateQuitPrompt(QWidget* parent) override;
    QLocalData* QuitSettings() override { return m_pLocalData; }
    void RestoreTitleBar() override { RestoreHead(); }
    void MainQuery(const QString& name, const QString& params, QString& reply) override {
        OnQuery(name, params, reply);
    }
    void RunMainScript(const QString& script) override { RunJavaScript(script, true); }
    QWidget* MainWidget() override { return this; }

    QAction* m_pShowAction = nullptr;
    QAction* m_pHideAction = nullptr;
    QAction* m_pQuitAction = nullptr;
    QMenu* m_pTrayMenu = nullptr;
    QMessageDialog* m_pMessageUpdateDlg = nullptr;
    QMessageDialog* m_pLoadingDlg = nullptr;
    HttpDownLoadThread* m_pDownloadThread = nullptr;
    SingleApplication* m_pApp = nullptr;
    bool m_bPushStarted = false;
    bool m_bUserInfoShown = false;
    bool m_bCloseQuery = true;
    bool m_bHidden = false;
    bool m_bLeaving = false;  // "Quit" or "Logout" is under way
    Qt::WindowFlags m_playWndFlags;
    CP2PClient m_p2pClient;  // what the placement tick last gave the plug-in window
};
