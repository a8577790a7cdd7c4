#include "strovin.h"

#include "KQCommon/PicDecrypter.h"
#include "MessageDealThread.h"
#include "QSmartWnd.h"

#include <QVBoxLayout>

#include <json/json.h>

#include <vector>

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

bool strovin::initLoginComponent(QString, QString password, QString server, int port) {
    if (server.isEmpty() || port == 0 || password.isEmpty() || m_bLoginStarted)
        return false;
    m_bLoginStarted = true;
    return true;
}

void strovin::unInitLoginComponent() {
    m_bLoginStarted = false;
}

int strovin::playId(int index) const {
    return index == kSelectedWindow ? m_pGrid->GetWndVideoSelected() : index;
}

void strovin::SetWndWinMode(int mode) {
    m_iWinMode = mode;
    m_pGrid->SetWndWinMode(mode == 0 || mode == 1 ? VWG::SmartWnd_WinMode_e(mode) : VWG::SmartWnd_WinMode_Normal);
    setFocus();
}

int strovin::GetWndWinMode() const {
    return m_iWinMode == 0 || m_iWinMode == 1 ? m_iWinMode : 2;
}

int strovin::GetSelectWndIndex() const {
    return m_pGrid->GetWndVideoSelected();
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
    return QString::fromStdString(Json::StyledWriter().write(state));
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
    if (index >= 0 && index < m_pGrid->GetSmartWndVideoNum())
        m_pGrid->refreshPtzState(index, isPtzOpened);
}

// No player is bound to the windows in this build.
int strovin::Stop() {
    return -1;
}

int strovin::StopRecord(int) {
    return -1;
}

bool strovin::DecryptPicture(QString strClass, QString strData, QString strPsk, QString strSN, QString strUrl) {
    m_pMessageThread->Post([=] {
        const QByteArray picture = QByteArray::fromBase64(strData.toLatin1());
        const QByteArray key = strPsk.toLocal8Bit();
        std::vector<char> out(size_t(picture.size()) + 1);
        int outLen = int(out.size());
        const int result = picture.isEmpty() ? -1
                                             : Velkor::KQCommon::WinDecryptComponent::getInstance()->decryptPic(
                                                   picture.constData(), picture.size(), key.constData(), out.data(),
                                                   outLen);
        const QString data = result == 0 ? QString::fromLatin1(QByteArray(out.data(), outLen).toBase64()) : QString();
        QMetaObject::invokeMethod(this, [=] { emit NotifyDecryptPicture(strClass, data, result, strSN, strUrl, strPsk); },
                                  Qt::QueuedConnection);
    });
    return true;
}
