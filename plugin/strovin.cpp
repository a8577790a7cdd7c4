#include "strovin.h"

#include "MessageDealThread.h"
#include "Infra/ConsoleLog.h"
#include "PluginLog.h"
#include "KQSDK/KQSDK_LoginManager.h"
#include "KQSDK/KQSDK_Utils.h"
#include "QSmartWnd.h"
#include "VideoComponetDll/videowindowmanager.h"
#include "devicesdk/ClientSdk.h"
#include "kesto/DMutex.h"

#include <QTimer>

#include <json/json.h>

#include <cstdio>

namespace {

// Devices that drop their link need nothing of the widget: the players and
// the login component notice it themselves.
void DuzADEDisconnet(LLONG, char*, int, LDWORD) {}

}  // namespace

strovin::strovin(QWidget* parent) : QWidget(parent) {
    setObjectName("strovin");
    KQSDK_Utils::setLogInfo(KQSDK_Utils::KQSDK_LogLevel(5), "KQSDK", 10485760, KQSDK_Utils::KQSDK_LogFileMode(1));
    m_pWndManager = new VideoWindowManager(this);
    m_pWndManager->SetListerner(this);
    m_pMutex = new kesto::DMutex;
    if (!m_pSearchTimer) {
        m_pSearchTimer = new QTimer(this);
        connect(m_pSearchTimer, &QTimer::timeout, this, &strovin::OnTimer);
    }
    if (!CLIENT_Init(DuzADEDisconnet, reinterpret_cast<LDWORD>(this))) {
        Velkor::Infra::printDiagnostic(2, "%s", "初始化DuzADE失败！");
    }
    connect(this, &strovin::CurPlaybackTimeThread, this, &strovin::NotifyTime);
    m_pMessageThread = new MessageDealThread(this);
    m_pMessageThread->SetListerner(this);
    m_pMessageThread->start(QThread::InheritPriority);
    installEventFilter(this);
}

strovin::~strovin() {
    if (m_pMessageThread) {
        m_pMessageThread->Stop();
        m_pMessageThread->quit();
        m_pMessageThread->wait();
    }
    // After this no search callback reaches the widget.
    if (m_lSearchHandle)
        CLIENT_StopSearchDevices(m_lSearchHandle);
    delete m_pWndManager;
    m_pWndManager = nullptr;
    m_pSearchTimer->stop();
    delete m_pSearchTimer;
    m_pSearchTimer = nullptr;
    CLIENT_Cleanup();
    ClearFoundDevices();
    m_mapDeviceJson.clear();
    delete m_pMutex;
}

void strovin::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
}

VWG::QSmartWnd* strovin::grid() const {
    return m_pWndManager->grid();
}

// ---- Listener operations: each one signal, on the calling thread ----

void strovin::PlaybackTime(int index, long time) {
    emit CurPlaybackTimeThread(index, static_cast<int>(time));
}

void strovin::NotifyTime(int index, int time) {
    emit CurPlaybackTime(index, time);
}

void strovin::PlayResult(int index, int code, int streamType) {
    emit NotifyPlayResult(index, code, streamType);
}

void strovin::TalkState(int index, int code) {
    emit NotifyTalkState(index, code);
}

void strovin::WndIndex(int index, int winState) {
    emit NotifyWndNum(index, winState);
}

void strovin::onStreamPlayed(int index) {
    emit NotifyPlayFirstFrame(index);
}

void strovin::PlayFinished(int index) {
    emit NotifyPlayFinished(index);
}

void strovin::RecordStopped(int index, int code) {
    emit NotifyRecordStopped(index, code);
}

void strovin::PlayWindowClosed(int index, QString strSn, int iChannelNum, bool bP2P) {
    emit NotifyPlayWindowClosed(index, strSn, iChannelNum, bP2P);
}

void strovin::FileTime(int index, long beginTime, long endTime) {
    emit NotifyFileTime(index, static_cast<int>(beginTime), static_cast<int>(endTime));
}

void strovin::BadFile(int index) {
    emit NotifyBadFile(index);
}

void strovin::AudioState(int index, bool openFlag) {
    emit NotifyAudioState(index, openFlag);
}

void strovin::WinSplitChanged(int division) {
    emit NotifyWinDivChanged(division);
}

void strovin::SelectWinChanged(int oldWinIndex, int newWinIndex) {
    emit NotifySelectWinChange(oldWinIndex, newWinIndex);
}

void strovin::WidgetAction(std::string actionInfo) {
    emit PlayWidgetAction(QString::fromUtf8(actionInfo.c_str()));
}

void strovin::OnReceiveData(int index, int len) {
    emit NotifyReceiveData(index, len);
}

void strovin::DownloadReault(int index, int code) {
    emit NotifyDownloadResult(index, code);
}

void strovin::OnGetDuzadeHandler(int iType, QString strDevice, bool bResult) {
    emit NotifyDuzadeHandler(iType, strDevice, bResult);
}

void strovin::OnQueryRecordFile(QString strResult) {
    emit NofityQueryRecorFile(strResult);
}

void strovin::OnUpgradeDevice(QString strSN, QString strResult) {
    emit NotifyUpgradeDevice(strSN, strResult);
}

void strovin::OnUpgradeProcess(QString strSN, QString strResult) {
    emit NotifyUpgradeProcess(strSN, strResult);
}

void strovin::OnQueryRecordStatus(QString strSN, QString strResult) {
    emit NotifyRecordStatus(strSN, strResult);
}

void strovin::OnSetSubscribe(QString strSn, bool bOpen, bool bResult) {
    emit NotifySetSubscribe(strSn, bOpen, bResult);
}

void strovin::OnQueryDeviceChannelInfo(QString strDeviceSN, QString strResult, bool bResult) {
    emit NotifyQueryDeviceChannelInfo(strDeviceSN, strResult, bResult);
}

void strovin::OnGetLocalFileListByPath(QString strList) {
    emit NotifyGetLocalFileList(strList);
}

void strovin::OnDecryptPicture(QString strClass, QString strData, int iResult, QString strSN, QString strUrl,
                               QString strPsk) {
    emit NotifyDecryptPicture(strClass, strData, iResult, strSN, strUrl, strPsk);
}

void strovin::OnInitDevAccount(QString strParam, bool bResult) {
    emit NotifyInitDevAccount(strParam, bResult);
}

// ---- Grid and window control ----

void strovin::SetWndFrame(int x, int y, int width, int height) {
    m_pWndManager->setWindowFrame(x, y, width, height);
}

void strovin::SetWndNum(int num) {
    m_pWndManager->SetWndNum(num);
}

void strovin::SetWndScale(int nScale) {
    m_pWndManager->SetWndScale(nScale);
}

void strovin::SetWndWinMode(int mode) {
    m_bFullScreen = mode == 1;
    m_bSuspended = mode == 0;
    m_pWndManager->SetWndWinMode(mode);
    setFocus(Qt::OtherFocusReason);
}

int strovin::GetWndWinMode() {
    return m_bSuspended ? 0 : m_bFullScreen ? 1 : 2;
}

int strovin::GetSelectWndIndex() {
    return m_pWndManager->GetSelectWndIndex();
}

void strovin::SetNetworkParameter(int waitSeconds) {
    m_nWaitTime = static_cast<unsigned int>(waitSeconds);
    m_pWndManager->SetNetworkParameter(waitSeconds);
}

void strovin::UpdateWnd() {
    m_pWndManager->RepaintWnd();
}

void strovin::SetDeviceAbility(int index, bool audioAbility, bool talkAbility, bool PtzAbility) {
    m_pWndManager->setDeviceAbility(index, audioAbility, talkAbility, PtzAbility);
}

void strovin::refreshShareState(int index, int shareState) {
    m_pWndManager->refreshShareState(index, shareState);
}

void strovin::refreshAlarmState(int index, bool isAlarmHappened) {
    m_pWndManager->refreshAlarmState(index, isAlarmHappened);
}

void strovin::refreshPtzState(int index, bool isPtzOpened) {
    m_pWndManager->refreshPtzState(index, isPtzOpened);
}

QString strovin::GetDeviceInfoByIndex(int index) {
    return QString::fromLocal8Bit(m_pWndManager->GetDeviceInfoByIndex(index).c_str());
}

QString strovin::GetSelectWinState() {
    return QString::fromUtf8(m_pWndManager->GetSelectWinState().c_str());
}

void strovin::setBottomToolStripVisible(bool visible) {
    m_pWndManager->setBottomToolStripVisible(visible);
}

void strovin::setRightMenuVisible(bool visible) {
    m_pWndManager->setRightMenuVisible(visible);
}

void strovin::setTopToolBarVisible(bool visible) {
    m_pWndManager->setTopToolBarVisible(visible);
}

void strovin::setPlayWindowVisible(bool visible) {
    m_bPlayWindowVisible = visible;
    m_pWndManager->setPlayWindowVisible(visible);
}

void strovin::setWebMoveFLag(bool flag) {
    m_pWndManager->setWebMoveFLag(flag);
}

QString strovin::GetWndRecordPath(int index) {
    return m_pWndManager->GetWndRecordPath(index);
}

bool strovin::IsSelectWndPlaying() {
    return m_pWndManager->IsSelectWndPlaying();
}

bool strovin::setVolume(int volume) {
    return m_pWndManager->setVolume(static_cast<unsigned short>(volume));
}

int strovin::getVolume() {
    return m_pWndManager->getVolume();
}

void strovin::setLogInfo(int level, QString fileName, int maxSize, int fileMode) {
    KQSDK_Utils::setLogInfo(KQSDK_Utils::KQSDK_LogLevel(level), fileName.toLocal8Bit().constData(), maxSize,
                            KQSDK_Utils::KQSDK_LogFileMode(fileMode));
}

int strovin::GetDiskVolume(QString, int&, int&) {
    return 0;
}

bool strovin::IsPortUsed(int) {
    return true;
}

// ---- Login component ----

bool strovin::initLoginComponent(QString p2pUsrName, QString p2pPassword, QString p2pRuvHost, int p2pRuvPort) {
    return KQSDK_LoginManager::getInstance()->initComponent(p2pUsrName.toLocal8Bit().constData(),
                                                            p2pPassword.toLocal8Bit().constData(),
                                                            p2pRuvHost.toLocal8Bit().constData(), p2pRuvPort);
}

void strovin::unInitLoginComponent() {
    m_pWndManager->CloseAllVideoWhileExit();
    PLUGIN_LOG("strovin", 4, "unInitLoginComponent!");
    KQSDK_LoginManager::getInstance()->unInit();
}

void strovin::setMaxDeviceNum(int maxDeviceNum) {
    KQSDK_LoginManager::getInstance()->setMaxDeviceNum(static_cast<unsigned int>(maxDeviceNum));
}

bool strovin::delDevices(QString deviceJsonString) {
    return KQSDK_LoginManager::getInstance()->delDevices(deviceJsonString.toLocal8Bit().constData());
}

bool strovin::delAllDevices() {
    return KQSDK_LoginManager::getInstance()->delAllDevices();
}

bool strovin::disConnectAll() {
    return KQSDK_LoginManager::getInstance()->disConnectAll();
}

bool strovin::reConnectAll() {
    return KQSDK_LoginManager::getInstance()->reConnectAll();
}

int strovin::getDevState(QString deviceSN) {
    return KQSDK_LoginManager::getInstance()->getDevState(deviceSN.toLocal8Bit().constData());
}

QString strovin::verifyCrypt(QString srcString, QString key) {
    char buffer[512] = {};
    int length = sizeof buffer;
    KQSDK_Utils::verifyCrypt(key.toLocal8Bit().constData(), srcString.toLocal8Bit().constData(), buffer, length);
    buffer[sizeof buffer - 1] = '\0';
    return QString::fromUtf8(buffer);
}

// ---- Requests queued on the worker ----

int strovin::getDuzADEHandler(int iType, QString deviceJsonString, int timeout) {
    return m_pMessageThread->GetDuzADEHandler(iType, deviceJsonString, timeout);
}

bool strovin::queryQXRecordFile(QString deviceSN, int channelID, int recordFileType, int startTime, int endTime,
                                int waitTime) {
    return m_pMessageThread->QueryQXRecordFile(deviceSN, channelID, recordFileType, startTime, endTime, waitTime);
}

bool strovin::queryQXRecordStatus(QString deviceSN, int channelID, int recordFileType, int Time, int waitTime) {
    return m_pMessageThread->QueryRecordStatus(deviceSN, waitTime, channelID, recordFileType, Time);
}

bool strovin::upgradeDevice(QString deviceSN, QString userName, QString password) {
    return m_pMessageThread->UpgradeDevice(deviceSN, userName, password);
}

bool strovin::queryUpgradeProcess(QString deviceSN, QString userName, QString password) {
    return m_pMessageThread->QueryUpgradeProcess(deviceSN, userName, password);
}

bool strovin::QueryDeviceChannelInfo(QString strDeviceSN) {
    return m_pMessageThread->QueryDeviceChannelInfo(strDeviceSN);
}

bool strovin::GetLocalFileListByPath(QString strParam) {
    return m_pMessageThread->GetLocalFileListByPath(strParam);
}

bool strovin::DecryptPicture(QString strClass, QString strData, QString strPsk, QString strSN, QString strUrl) {
    return m_pMessageThread->DecryptPicture(strClass, strData, strPsk, strSN, strUrl);
}
