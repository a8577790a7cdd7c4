// Every result of the video plug-in becomes a page message: its name, and a
// parameter that is a decimal number, a compact or styled JSON object, or
// the plug-in's own text unchanged.
#include "QMainFrame.h"

#include "CommandJson.h"
#include "PTZBtns.h"
#include "PtzAction.h"
#include "ToolBarWidget.h"
#include "Utils/OutsideJson.h"
#include "strovin.h"

#include <kesto/DPrintLog.h>

#include <QTimer>
#include <QtDebug>

#include <json/json.h>

namespace {

// A JSON text the way the plug-in's texts are read: comments allowed.
bool readJson(const QString& text, Json::Value* out) {
    return Velkor::Utils::parseOutsideJson(text.toStdString(), *out);
}

QString styled(const Json::Value& object) {
    return QString::fromStdString(Json::StyledWriter().write(object));
}

}  // namespace

QString QMainFrame::liveOrPlayback(const char* live, const char* playback) const {
    return m_iPopupKind >= 1 && m_iPopupKind <= 4 ? playback : live;
}

void QMainFrame::pushJson(const QString& name, const Json::Value& object) {
    PushMsg(name, QString::fromStdString(Json::FastWriter().write(object)));
}

void QMainFrame::OnNotifyDeviceInfo(QString strDevInfo, QString strDevType, bool bNeedInitialized) {
    Json::Value o;
    o["bNeedInitialized"] = bNeedInitialized;
    o["devInfo"] = strDevInfo.toStdString();
    o["devType"] = strDevType.toStdString();
    pushJson("DeviceInfo", o);
}

void QMainFrame::OnNotifyGetDevFinish() {
    PushMsg("GetDevFinish", "");
}

void QMainFrame::OnNotifyCurPlaybackTime(int iIndex, int iTime) {
    Json::Value o;
    o["index"] = iIndex;
    o["time"] = iTime;
    pushJson("CurPlaybackTime", o);
}

void QMainFrame::OnNotifyPlayResult(int iIndex, int iCode, int iStreamType) {
    Json::Value o;
    o["code"] = iCode;
    o["index"] = iIndex;
    o["streamType"] = iStreamType;
    o["type"] = m_iPopupKind;
    pushJson(liveOrPlayback("NotifyPlayResult", "NotifyPlaybackResult"), o);
}

void QMainFrame::OnNotifyTalkState(int iIndex, int iCode) {
    Json::Value o;
    o["code"] = iCode;
    o["index"] = iIndex;
    pushJson("NotifyTalkState", o);
}

void QMainFrame::OnNotifyWndNum(int iIndex, int iWinState) {
    Json::Value o;
    o["index"] = iIndex;
    o["winState"] = iWinState;
    pushJson("NotifyWndNum", o);
}

void QMainFrame::OnNotifyPlayFirstFrame(int iIndex) {
    PushMsg(liveOrPlayback("NotifyPlayFirstFrame", "NotifyPlaybackFirstFrame"), QString::number(iIndex));
}

void QMainFrame::OnNotifyPlayFinished(int iIndex) {
    PushMsg("NotifyPlayFinished", QString::number(iIndex));
}

void QMainFrame::OnNotifyRecordStopped(int iIndex, int iCode) {
    Json::Value o;
    o["code"] = iCode;
    o["index"] = iIndex;
    pushJson("NotifyRecordStopped", o);
}

void QMainFrame::OnNotifyPlayWindowClosed(int iIndex, QString strSn, int iChannelNum, bool bP2P) {
    Json::Value o;
    o["channelID"] = iChannelNum;
    o["index"] = iIndex;
    o["p2p"] = bP2P;
    o["sn"] = strSn.toStdString();
    pushJson(liveOrPlayback("NotifyPlayWindowClosed", "NotifyPlaybackWindowClosed"), o);
}

void QMainFrame::OnNotifyFileTime(int iIndex, int iBeginTime, int iEndTime) {
    Json::Value o;
    o["beginTime"] = iBeginTime;
    o["endTime"] = iEndTime;
    o["index"] = iIndex;
    pushJson("NotifyFileTime", o);
}

void QMainFrame::OnNotifyBadFile(int iIndex) {
    PushMsg("NotifyBadFile", QString::number(iIndex));
}

void QMainFrame::OnNotifyAudioState(int iIndex, bool bOpenFlag) {
    Json::Value o;
    o["index"] = iIndex;
    o["openFlag"] = bOpenFlag;
    pushJson("NotifyAudioState", o);
}

void QMainFrame::OnNotifyWinDivChanged(int iDivision) {
    PushMsg("NotifyWinDivChanged", QString::number(iDivision));
}

void QMainFrame::OnNotifySelectWinChange(int iOldWinIndex, int iNewWinIndex) {
    Json::Value o;
    o["newWinIndex"] = iNewWinIndex;
    o["oldWinIndex"] = iOldWinIndex;
    pushJson("NotifySelectWinChange", o);
}

void QMainFrame::OnPlayWidgetAction(QString strActionInfo) {
    Json::Value action;
    if (!readJson(strActionInfo, &action) || CommandJson::member(action, "ActionName") != "SwitchWinMode") {
        PushMsg(liveOrPlayback("PlayWidgetAction", "PlaybackWidgetAction"), strActionInfo);
        return;
    }
    if (CommandJson::flag(action, "openSuspendFlag")) {
        // The video fills the main window.
        GetToolBar()->hide();
        m_pPlaceTimer->stop();
        m_pPlayWnd->setFixedSize(width(), height());
        m_pPlayWnd->move(mapToGlobal(QPoint(0, 0)));
        m_pPlayWnd->SetWndWinMode(0);
        m_pPTZBtns->hide();
    } else {
        GetToolBar()->show();
        m_pPlayWnd->showNormal();
        m_pPlayWnd->SetWndWinMode(2);
        m_pPlaceTimer->start();
    }
}

void QMainFrame::OnNotifyDownloadResult(int iIndex, int iCode) {
    Json::Value o;
    o["code"] = iCode;
    o["index"] = iIndex;
    pushJson("NotifyDownloadResult", o);
}

void QMainFrame::OnNotifyReceiveData(int iIndex, int iLen) {
    Json::Value o;
    o["index"] = iIndex;
    o["len"] = iLen;
    pushJson("NotifyReceiveData", o);
}

void QMainFrame::OnNofityQueryRecorFile(QString strResult) {
    PushMsg("NofityQueryRecorFile", strResult);
}

void QMainFrame::OnNotifyUpgradeDevice(QString strSN, QString strResult) {
    Json::Value o;
    if (!readJson(strResult, &o) || !o.isObject()) {
        o = Json::Value(Json::objectValue);
        o["Msg"] = "";
    }
    o["SN"] = strSN.toStdString();
    PushMsg("NotifyUpgradeDevice", styled(o));
}

void QMainFrame::OnNotifyUpgradeProcess(QString, QString strResult) {
    PushMsg("NotifyUpgradeProcess", strResult);
}

void QMainFrame::OnNotifySetSubscribe(QString strSn, bool bOpen, bool bResult) {
    Json::Value o;
    o["bOpen"] = bOpen;
    o["bResult"] = bResult;
    o["strSn"] = strSn.toStdString();
    pushJson("NotifySetSubscribe", o);
}

void QMainFrame::OnNotifyRecordStatus(QString strSN, QString strResult) {
    Json::Value o;
    o["Result"] = !strResult.isEmpty();
    o["strSN"] = strSN.toStdString();
    Json::Value days;
    if (!strResult.isEmpty() && readJson(strResult, &days)) {
        if (days.isArray())
            for (Json::ArrayIndex i = 0; i < days.size(); ++i)
                o["Status"][i] = days[i];
    } else {
        o["Status"] = Json::Value(Json::arrayValue);
    }
    pushJson("NotifyRecordStatus", o);
}

void QMainFrame::OnNotifyDuzadeHandler(int iType, QString strDevice, bool bResult) {
    Json::Value device;
    if (!readJson(strDevice, &device) || !device.isObject())
        return;
    Json::Value o;
    o["bResult"] = bResult;
    o["iType"] = iType;
    o["strDevice"] = CommandJson::member(device, "Sn");
    pushJson("NotifyDuzadeHandler", o);
}

void QMainFrame::OnNotifyQueryDeviceChannelInfo(QString, QString strResult, bool) {
    PushMsg("NotifyQueryDeviceChannelInfo", strResult);
}

void QMainFrame::OnPTZControlAction(QString strActionInfo) {
    const PtzAction::Message message = PtzAction::Read(strActionInfo);
    if (message.name.isEmpty())
        return;
    PushMsg(message.name, message.direction);
    qDebug() << message.name << message.direction;
}

void QMainFrame::OnNotifyGetLocalFileList(QString strList) {
    PushMsg("NotifyGetLocalFileList", strList);
}

void QMainFrame::OnNotifyDecryptCloudPicture(QString strClass, QString strData, int iResult, QString strSN,
                                             QString strUrl, QString strPsk) {
    Json::Value o;
    o["class"] = strClass.toStdString();
    o["data"] = strData.toStdString();
    o["key"] = strPsk.toStdString();
    o["result"] = iResult == 0;
    o["sn"] = strSN.toStdString();
    o["url"] = strUrl.toStdString();
    pushJson("NotifyDecryptCloudPicture", o);
}

void QMainFrame::OnNotifyInitDevAccount(QString strParam, bool bResult) {
    Json::Value o;
    o["class"] = strParam.toStdString();
    o["result"] = bResult;
    pushJson("NotifyInitDevAccount", o);
}

void QMainFrame::OnDownloadCloudPicFinished(bool bResult, QStringList listInfo, QString strData) {
    const QString url = listInfo.value(0), cls = listInfo.value(1), key = listInfo.value(2), sn = listInfo.value(3);
    if (bResult) {
        if (m_pPlayWnd)
            m_pPlayWnd->DecryptPicture(cls, strData, key, sn, url);
        return;
    }
    OnNotifyDecryptCloudPicture(cls, strData, -1, sn, url, key);
    kesto::DPrintLog::instance()->Log("Client/QMainFrame", __LINE__, "OnDownloadCloudPicFinished", "", 6,
                                      "Failed to download cloud picture!");
}
