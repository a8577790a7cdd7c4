#include "QMainFrame.h"

#include "CommandJson.h"
#include "EdgeResize.h"
#include "ExitDlg.h"
#include "HttpDownload/HttpDownLoadManager.h"
#include "KQSDK/KQSDK_TunnelCredential.h"
#include "MaskLayer.h"
#include "PTZBtns.h"
#include "QLocalData.h"
#include "QMessageDlg.h"
#include "QTipDlg.h"
#include "QWebBrowser/PageScript.h"
#include "SearchBar.h"
#include "ToolBarWidget.h"
#include "UserInfoDlg.h"
#include "WindowFlagsInPlace.h"
#include "strovin.h"

#include <kesto/DPrintLog.h>

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QtDebug>

#ifndef QUENTOR_P2P_PASSWORD
#error "QUENTOR_P2P_PASSWORD comes from the build configuration (Client/CMakeLists.txt)"
#endif

namespace {

int p2pPort = 8800;
constexpr int kPlaceIntervalMs = 200;

// The user name and password of RTSP over the local tunnel port are settings
// ("p2p/tunnelUser", "p2p/tunnelPassword"); without them the devices' default
// stays.
void applyTunnelCredential(QLocalData* settings) {
    const Json::Value& p2p = settings->FindValue("p2p");
    const QString user = CommandJson::text(p2p, "tunnelUser");
    const QString password = CommandJson::text(p2p, "tunnelPassword");
    KQSDK_TunnelCredential::set(user.isEmpty() ? KQSDK_TunnelCredential::user() : user.toStdString(),
                                password.isEmpty() ? KQSDK_TunnelCredential::password() : password.toStdString());
}

}  // namespace

void QMainFrame::SetP2PPort(int port) {
    p2pPort = port;
}

QMainFrame::QMainFrame(QLocalData* pData, QRuntimeData* pRuntimeData, QWidget* parent)
    : MainDialog(pData, pRuntimeData, parent) {
    setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    SetMovable(this, true);
    SetBackgroundImage("png", "./bg.png", "1022,670", "1024,725");
    // The page lays itself out for the first size; a smaller window cuts off
    // its device list and the video windows.
    setMinimumSize(1022, 670);
    // The window has no frame: its outer band resizes it, except while it
    // fills the screen.
    new EdgeResize(this, [](const QWidget* window) { return !static_cast<const QMainFrame*>(window)->m_bMaximized; });

    m_pShowAction = new QAction(tr("Show"), this);
    m_pHideAction = new QAction(tr("Hide"), this);
    m_pQuitAction = new QAction(tr("Quit"), this);
    for (QAction* action : {m_pShowAction, m_pHideAction, m_pQuitAction})
        action->setToolTip(action->text());
    m_pShowAction->setVisible(false);
    connect(m_pShowAction, &QAction::triggered, this, &QMainFrame::OnShow);
    connect(m_pHideAction, &QAction::triggered, this, &QMainFrame::OnHide);
    connect(m_pQuitAction, &QAction::triggered, this, &QMainFrame::OnQuit);
    m_pTrayMenu = new QMenu(this);
    m_pTrayMenu->addActions({m_pShowAction, m_pHideAction, m_pQuitAction});
    m_pTrayIcon = new QSystemTrayIcon(QIcon(":/skin/bin/skin/Tavrin.png"), this);
    m_pTrayIcon->setContextMenu(m_pTrayMenu);
    m_pTrayIcon->setToolTip("quentor");
    connect(m_pTrayIcon, &QSystemTrayIcon::activated, this, &QMainFrame::OnTrayIconActive);

    connect(this, &MainDialog::SgnLoadComplete, this, &QMainFrame::OnLoadComplete);
    installEventFilter(this);

    m_pPTZBtns = new PTZBtns(this, false);
    m_pUserInfoDlg = new UserInfoDlg(pData, pRuntimeData, this);
    m_pUserInfoDlg->setWindowFlags(windowFlags() | Qt::Popup);
    m_pUserInfoDlg->SetMainFrame(this);

    m_pPlayWnd = new strovin(nullptr);
    connectPlugin(m_pPlayWnd);
    m_playWndFlags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    setWindowFlagsInPlace(m_pPlayWnd, m_playWndFlags);
    // The password comes from the build configuration and is never logged.
    applyTunnelCredential(pData);
    // Without a P2P server there is nothing to start: the component would
    // refuse the empty address as an error at every start, and the devices
    // that play by address need none.
    const QString p2pServer = CommandJson::text(pData->GetValue("url"), "Server");
    if (p2pServer.isEmpty())
        qInfo("[Client] no P2P server is set (\"Server\" under \"url\"): devices behind the P2P tunnel are not reached");
    else
        m_pPlayWnd->initLoginComponent(QString(), QStringLiteral(QUENTOR_P2P_PASSWORD), p2pServer, p2pPort);
    m_pPlayWnd->hide();

    m_pPlaceTimer = new QTimer(this);
    connect(m_pPlaceTimer, &QTimer::timeout, this, &QMainFrame::OnTimeOut);
    m_pPlaceTimer->start(kPlaceIntervalMs);

    m_pMaskLayer = new MaskLayer(this);
    m_pMaskLayer->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    m_pMaskLayer->hide();
    connect(m_pMaskLayer, &MaskLayer::LayerHide, this, &QMainFrame::OnFocus);

    m_pDownloadThread = new HttpDownLoadThread(this);
    m_pDownloadThread->start(QThread::InheritPriority);
    connect(m_pDownloadThread, &HttpDownLoadThread::SignalDownloadCloudPicFinished, this,
            &QMainFrame::OnDownloadCloudPicFinished);

    // The title bar's search field and quit dialog come from here.
    auto* searchBar = new SearchBar(GetToolBar()->SearchBarSlot());
    auto* searchLayout = new QHBoxLayout(GetToolBar()->SearchBarSlot());
    searchLayout->setContentsMargins(0, 0, 0, 0);
    searchLayout->addWidget(searchBar);
    searchBar->SetText(QCoreApplication::translate("ToolBarWidget", "Search device,SN"));
    connect(searchBar, &SearchBar::SignalSearch, GetToolBar(), &ToolBarWidget::OnBtnSearch);
    GetToolBar()->SetOwner(this);
}

QMainFrame::~QMainFrame() {
    if (m_pDownloadThread) {
        m_pDownloadThread->Stop();
        m_pDownloadThread->quit();
        m_pDownloadThread->wait();
    }
    m_pPlaceTimer->stop();
    if (m_pPlayWnd) {
        m_pPlayWnd->unInitLoginComponent();
        delete m_pPlayWnd;
        m_pPlayWnd = nullptr;
    }
    delete m_pPopupPlayWnd;
    m_bPushStarted = false;
    if (m_pTrayIcon) {
        m_pTrayIcon->hide();
        delete m_pTrayIcon;
        m_pTrayIcon = nullptr;
    }
}

void QMainFrame::connectPlugin(strovin* p) {
    connect(p, &strovin::DeviceInfo, this, &QMainFrame::OnNotifyDeviceInfo);
    connect(p, &strovin::GetDevFinish, this, &QMainFrame::OnNotifyGetDevFinish);
    connect(p, &strovin::NotifyPlayResult, this, &QMainFrame::OnNotifyPlayResult);
    connect(p, &strovin::NotifyTalkState, this, &QMainFrame::OnNotifyTalkState);
    connect(p, &strovin::NotifyWndNum, this, &QMainFrame::OnNotifyWndNum);
    connect(p, &strovin::NotifyPlayFirstFrame, this, &QMainFrame::OnNotifyPlayFirstFrame);
    connect(p, &strovin::NotifyPlayFinished, this, &QMainFrame::OnNotifyPlayFinished);
    connect(p, &strovin::NotifyRecordStopped, this, &QMainFrame::OnNotifyRecordStopped);
    connect(p, &strovin::NotifyPlayWindowClosed, this, &QMainFrame::OnNotifyPlayWindowClosed);
    connect(p, &strovin::NotifyBadFile, this, &QMainFrame::OnNotifyBadFile);
    connect(p, &strovin::NotifyAudioState, this, &QMainFrame::OnNotifyAudioState);
    connect(p, &strovin::NotifyWinDivChanged, this, &QMainFrame::OnNotifyWinDivChanged);
    connect(p, &strovin::NotifySelectWinChange, this, &QMainFrame::OnNotifySelectWinChange);
    connect(p, &strovin::PlayWidgetAction, this, &QMainFrame::OnPlayWidgetAction);
    connect(p, &strovin::NotifyDownloadResult, this, &QMainFrame::OnNotifyDownloadResult);
    connect(p, &strovin::NotifyReceiveData, this, &QMainFrame::OnNotifyReceiveData);
    connect(p, &strovin::NofityQueryRecorFile, this, &QMainFrame::OnNofityQueryRecorFile);
    connect(p, &strovin::NotifyUpgradeDevice, this, &QMainFrame::OnNotifyUpgradeDevice);
    connect(p, &strovin::NotifyUpgradeProcess, this, &QMainFrame::OnNotifyUpgradeProcess);
    connect(p, &strovin::NotifySetSubscribe, this, &QMainFrame::OnNotifySetSubscribe);
    connect(p, &strovin::NotifyRecordStatus, this, &QMainFrame::OnNotifyRecordStatus);
    connect(p, &strovin::NotifyDuzadeHandler, this, &QMainFrame::OnNotifyDuzadeHandler);
    connect(p, &strovin::NotifyQueryDeviceChannelInfo, this, &QMainFrame::OnNotifyQueryDeviceChannelInfo);
    connect(p, &strovin::PlayWidgetAction, this, &QMainFrame::OnPTZControlAction);
    connect(p, &strovin::NotifyGetLocalFileList, this, &QMainFrame::OnNotifyGetLocalFileList);
    connect(p, &strovin::NotifyDecryptPicture, this, &QMainFrame::OnNotifyDecryptCloudPicture);
    connect(p, &strovin::NotifyInitDevAccount, this, &QMainFrame::OnNotifyInitDevAccount);
}

QString QMainFrame::popupUrl(const char* page) {
    return "https://" + CommandJson::text(m_pLocalData->GetValue("url"), "Domain") + "/online/mac1.0/" + page;
}

template <typename Popup>
Popup* QMainFrame::buildPopup(const char* page) {
    auto* popup = new Popup(m_pLocalData, m_pRuntimeData, this);
    popup->SetMainFrame(this);
    popup->LoadUrl(popupUrl(page));
    return popup;
}

void QMainFrame::InitWebDialogs() {
    m_pUserInfoDlg->LoadUrl(popupUrl("account_window.html"));
    InitMessageDlg();
    InitMessageUpdateDlg();
    InitTipDlg();
}

bool QMainFrame::InitMessageDlg() {
    m_pMessageDlg = buildPopup<QMessageDialog>("message_window.html");
    return true;
}

bool QMainFrame::InitMessageUpdateDlg() {
    m_pMessageUpdateDlg = buildPopup<QMessageDialog>("message_window.html");
    return true;
}

bool QMainFrame::InitLoadingDlg() {
    m_pLoadingDlg = buildPopup<QMessageDialog>("loading.html");
    return true;
}

bool QMainFrame::InitTipDlg() {
    m_pTipDlg = buildPopup<QTipDlg>("tip.html");
    return true;
}

void QMainFrame::PushMsg(const QString& name, const QString& param) {
    QString text = param;
    text.remove('\n').remove('\r');
    qDebug() << text;
    RunJavaScript(PageScript::message(name, text), true);
}

bool QMainFrame::CheckJsonValid(const QString& name, const Json::Value& root, const QStringList& members) {
    for (const QString& member : members) {
        if (!CommandJson::has(root, member.toUtf8().constData())) {
            kesto::DPrintLog::instance()->Log("Client/QMainFrame", __LINE__, "CheckJsonValid", "", 6,
                                              "Json is null, name=%s null=%s", name.toUtf8().constData(),
                                              member.toUtf8().constData());
            return false;
        }
    }
    return true;
}

void QMainFrame::ShowOnPrimaryScreen() {
    MoveToScreenCenter(false, QApplication::screens().indexOf(QApplication::primaryScreen()));
    // A desktop without a tray (a bare X server) keeps the window's own
    // controls; the tray menu's actions stay reachable through them.
    if (m_pTrayIcon && QSystemTrayIcon::isSystemTrayAvailable())
        m_pTrayIcon->show();
}

QuitPrompt* QMainFrame::CreateQuitPrompt(QWidget* parent) {
    return new ExitDlg(parent);
}
