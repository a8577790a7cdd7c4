#include "strovin.h"

#include "MessageDealThread.h"
#include "QSmartWnd.h"

#include <QVBoxLayout>

#include <json/json.h>

strovin::strovin(QWidget* parent) : QWidget(parent) {
    setObjectName("strovin");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pGrid = new VWG::QSmartWnd(this);
    layout->addWidget(m_pGrid);
    m_pMessageThread = new MessageDealThread(this);
    m_pMessageThread->start();
}

strovin::~strovin() {
    m_pMessageThread->Stop();
    m_pMessageThread->wait();
}

int strovin::playId(int index) const {
    return index == kSelectedWindow ? m_pGrid->GetWndVideoSelected() : index;
}

bool strovin::hasWindow(int index) const {
    return index >= 0 && index < m_pGrid->GetSmartWndVideoNum();
}

void strovin::post(std::function<void()> request) {
    m_pMessageThread->Post(std::move(request));
}

namespace {

QString styled(const Json::Value& value) {
    return QString::fromStdString(Json::StyledWriter().write(value));
}

}  // namespace

void strovin::SetWndNum(int count) {
    // The grid refuses the counts it has no layout for.
    m_pGrid->SetWndDivision(VWG::SmartWnd_Division_e(count));
}

void strovin::SetWndWinMode(int mode) {
    m_iWinMode = mode;
    m_pGrid->SetWndWinMode(mode == 0 || mode == 1 ? VWG::SmartWnd_WinMode_e(mode) : VWG::SmartWnd_WinMode_Normal);
    setFocus();
}

int strovin::GetWndWinMode() const {
    return m_iWinMode == 0 || m_iWinMode == 1 ? m_iWinMode : 2;
}

void strovin::SetDeviceAbility(int index, bool audio, bool talk, bool ptz) {
    if (hasWindow(index))
        m_pGrid->setDeviceAbility(index, audio, talk, ptz);
}

int strovin::GetSelectWndIndex() const {
    return m_pGrid->GetWndVideoSelected();
}

void strovin::UpdateWnd() {
    m_pGrid->update();
}

void strovin::refreshShareState(int index, int state) {
    if (hasWindow(index))
        m_pGrid->refreshShareState(index, state);
}

void strovin::refreshAlarmState(int index, bool alarm) {
    if (hasWindow(index))
        m_pGrid->refreshAlarmState(index, alarm);
}

QString strovin::GetDeviceInfoByIndex(int index) const {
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
    return styled(info);
}

void strovin::setBottomToolStripVisible(bool visible) {
    m_pGrid->setBottomToolStripVisible(visible);
}

void strovin::setPlayWindowVisible(bool visible) {
    // Hiding stops talk and sound first; neither runs without a player.
    m_bPlayWindowVisible = visible;
    m_pGrid->setSmartWinVisible(visible);
    m_pGrid->SetWndVideoSelected(0);
}

void strovin::setWebMoveFLag(bool moving) {
    m_pGrid->setWebMoveFLag(moving);
}

QString strovin::GetSelectWinState() const {
    int record = 0, talk = 0, ptz = 0, streamType = 0, audio = 0;
    m_pGrid->GetSelectWinState(record, talk, ptz, streamType, audio);
    Json::Value state(Json::objectValue);
    state["RecordState"] = record;
    state["TalkState"] = talk;
    state["PTZState"] = ptz;
    state["StreamType"] = streamType;
    state["AudioState"] = audio;
    return styled(state);
}

QString strovin::GetWndRecordPath(int index) const {
    return m_pGrid->GetWndRecordPath(playId(index));
}

bool strovin::IsSelectWndPlaying() const {
    const int selected = m_pGrid->GetWndVideoSelected();
    if (selected < 0)
        return false;
    const int state = m_pGrid->getWinStreamState(selected);
    return state == VWG::SmartWnd_Stream_Playing || state == VWG::SmartWnd_Stream_AsPlaying;
}

void strovin::refreshPtzState(int index, bool isPtzOpened) {
    if (hasWindow(index))
        m_pGrid->refreshPtzState(index, isPtzOpened);
}

