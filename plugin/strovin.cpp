#include "strovin.h"

#include "MessageDealThread.h"
#include "PluginLog.h"
#include "PluginServices.h"
#include "QSmartWnd.h"
#include "devicesdk/ClientSdk.h"
#include "kesto/DMutex.h"

#include <QTimer>
#include <QVBoxLayout>

#include <json/json.h>

#include <cstdio>

namespace {

// Devices that drop their link need nothing of the widget: the players and
// the login component notice it themselves.
void DuzADEDisconnet(LLONG, char*, int, LDWORD) {}

QString Styled(const Json::Value& value) {
    return QString::fromUtf8(value.toStyledString().c_str());
}

}  // namespace

strovin::strovin(QWidget* parent) : QWidget(parent) {
    setObjectName("strovin");
    PluginServices::instance().setLogInfo(5, "KQSDK", 10485760, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pGrid = new VWG::QSmartWnd(this);
    layout->addWidget(m_pGrid);
    m_pMutex = new kesto::DMutex;
    if (!m_pSearchTimer) {
        m_pSearchTimer = new QTimer(this);
        connect(m_pSearchTimer, &QTimer::timeout, this, &strovin::OnTimer);
    }
    if (!CLIENT_Init(DuzADEDisconnet, reinterpret_cast<LDWORD>(this))) {
        std::fputs("初始化DuzADE失败！", stdout);
        std::fflush(stdout);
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

int strovin::playId(int index) const {
    return index == kSelectedWindow ? m_pGrid->GetWndVideoSelected() : index;
}

bool strovin::hasWindow(int index) const {
    return index >= 0 && index < m_pGrid->GetSmartWndVideoNum();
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
    m_pGrid->setGeometry(x, y, width, height);
}

void strovin::SetWndNum(int num) {
    // The grid refuses the counts it has no layout for.
    m_pGrid->SetWndDivision(VWG::SmartWnd_Division_e(num));
}

void strovin::SetWndScale(int nScale) {
    m_pGrid->SetWndScale(VWG::SmartWnd_Scale_e(nScale));
}

void strovin::SetWndWinMode(int mode) {
    m_bFullScreen = mode == 1;
    m_bSuspended = mode == 0;
    m_pGrid->SetWndWinMode(mode == 0 || mode == 1 ? VWG::SmartWnd_WinMode_e(mode) : VWG::SmartWnd_WinMode_Normal);
    setFocus(Qt::OtherFocusReason);
}

int strovin::GetWndWinMode() {
    return m_bSuspended ? 0 : m_bFullScreen ? 1 : 2;
}

int strovin::GetSelectWndIndex() {
    return m_pGrid->GetWndVideoSelected();
}

void strovin::SetNetworkParameter(int waitSeconds) {
    m_nWaitTime = static_cast<unsigned int>(waitSeconds);
}

void strovin::UpdateWnd() {
    m_pGrid->update();
}

void strovin::SetDeviceAbility(int index, bool audioAbility, bool talkAbility, bool PtzAbility) {
    if (hasWindow(index))
        m_pGrid->setDeviceAbility(index, audioAbility, talkAbility, PtzAbility);
}

void strovin::refreshShareState(int index, int shareState) {
    if (hasWindow(index))
        m_pGrid->refreshShareState(index, shareState);
}

void strovin::refreshAlarmState(int index, bool isAlarmHappened) {
    if (hasWindow(index))
        m_pGrid->refreshAlarmState(index, isAlarmHappened);
}

void strovin::refreshPtzState(int index, bool isPtzOpened) {
    if (hasWindow(index))
        m_pGrid->refreshPtzState(index, isPtzOpened);
}

QString strovin::GetDeviceInfoByIndex(int index) {
    QString serial, name;
    int channel = 0, deviceType = 0;
    bool flag = false;
    if (hasWindow(index))
        m_pGrid->GetDeviceInfoByIndex(index, serial, name, channel, deviceType, flag);
    Json::Value info(Json::objectValue);
    info["DeviceSN"] = serial.toStdString();
    info["ChannelName"] = name.toStdString();
    info["ChannelNum"] = channel;
    info["DeviceType"] = deviceType;
    return QString::fromLocal8Bit(info.toStyledString().c_str());
}

QString strovin::GetSelectWinState() {
    int record = 0, talk = 0, ptz = 0, streamType = 0, audio = 0;
    m_pGrid->GetSelectWinState(record, talk, ptz, streamType, audio);
    Json::Value state(Json::objectValue);
    state["RecordState"] = record;
    state["TalkState"] = talk;
    state["PTZState"] = ptz;
    state["StreamType"] = streamType;
    state["AudioState"] = audio;
    return Styled(state);
}

void strovin::setBottomToolStripVisible(bool visible) {
    m_pGrid->setBottomToolStripVisible(visible);
}

void strovin::setRightMenuVisible(bool visible) {
    m_pGrid->setRightMenuVisible(visible);
}

void strovin::setTopToolBarVisible(bool visible) {
    m_pGrid->setTopToolBarVisible(visible);
}

void strovin::setPlayWindowVisible(bool visible) {
    m_bPlayWindowVisible = visible;
    m_pGrid->setSmartWinVisible(visible);
    m_pGrid->SetWndVideoSelected(0);
}

void strovin::setWebMoveFLag(bool flag) {
    m_pGrid->setWebMoveFLag(flag);
}

QString strovin::GetWndRecordPath(int index) {
    return m_pGrid->GetWndRecordPath(playId(index));
}

bool strovin::IsSelectWndPlaying() {
    const int selected = m_pGrid->GetWndVideoSelected();
    if (selected < 0)
        return false;
    const int state = m_pGrid->getWinStreamState(selected);
    return state == VWG::SmartWnd_Stream_Playing || state == VWG::SmartWnd_Stream_AsPlaying;
}

void strovin::setLogInfo(int level, QString fileName, int maxSize, int fileMode) {
    PluginServices::instance().setLogInfo(level, fileName.toLocal8Bit().constData(), maxSize, fileMode);
}

int strovin::GetDiskVolume(QString, int&, int&) {
    return 0;
}

bool strovin::IsPortUsed(int) {
    return true;
}

// ---- Login component ----

bool strovin::initLoginComponent(QString p2pUsrName, QString p2pPassword, QString p2pRuvHost, int p2pRuvPort) {
    return PluginServices::instance().initComponent(p2pUsrName.toLocal8Bit().toStdString(),
                                                    p2pPassword.toLocal8Bit().toStdString(),
                                                    p2pRuvHost.toLocal8Bit().toStdString(), p2pRuvPort);
}

void strovin::unInitLoginComponent() {
    StopAllvideo();
    PLUGIN_LOG("strovin", 4, "unInitLoginComponent!");
    PluginServices::instance().unInit();
}

void strovin::setMaxDeviceNum(int maxDeviceNum) {
    PluginServices::instance().setMaxDeviceNum(static_cast<unsigned int>(maxDeviceNum));
}

bool strovin::delDevices(QString deviceJsonString) {
    return PluginServices::instance().delDevices(deviceJsonString.toLocal8Bit().toStdString());
}

bool strovin::delAllDevices() {
    return PluginServices::instance().delAllDevices();
}

bool strovin::disConnectAll() {
    return PluginServices::instance().disConnectAll();
}

bool strovin::reConnectAll() {
    return PluginServices::instance().reConnectAll();
}

int strovin::getDevState(QString deviceSN) {
    return PluginServices::instance().getDevState(deviceSN.toLocal8Bit().toStdString());
}

QString strovin::verifyCrypt(QString srcString, QString key) {
    char buffer[512] = {};
    int length = sizeof buffer;
    PluginServices::instance().verifyCrypt(key.toLocal8Bit().constData(), srcString.toLocal8Bit().constData(), buffer,
                                           length);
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
