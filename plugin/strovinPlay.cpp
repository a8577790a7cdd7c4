// Play, sound, snapshots, recordings, talk and downloads: forwarded to the
// window manager.
#include "strovin.h"

#include "VideoComponetDll/videowindowmanager.h"

bool strovin::StartVideo(QString rtspUrl, bool isPlayBack, bool bEncrypt, QString psk, QString deviceSN,
                         int offsetTime, QString deviceName, int channelNum, int deviceType, int streamMode,
                         bool useSelectedWin, bool isDragPlay) {
    if (!m_bPlayWindowVisible)
        return false;
    if (isDragPlay)
        return true;
    if (isPlayBack) {
        m_pWndManager->PlayDevRecordStreamWithUrl(rtspUrl, deviceSN, channelNum, offsetTime, bEncrypt, psk);
        m_pWndManager->OpenAudioState(kSelectedWindow);
        return true;
    }
    m_pWndManager->PlayRTStreamWithUrl(rtspUrl, bEncrypt, psk, deviceSN, deviceName, channelNum, deviceType,
                                       streamMode, useSelectedWin);
    return true;
}

int strovin::StartCloudPlayBack(QString m3u8Url, int hlsType, QString slicePrefix, int offsetTime, int timeout,
                                bool bEncrypt, QString decryptKey, bool isDragPlay) {
    if (isDragPlay)
        return -1;
    const int result =
        m_pWndManager->StartCloudPlayBack(m3u8Url, hlsType, slicePrefix, offsetTime, timeout, bEncrypt, decryptKey);
    m_pWndManager->OpenAudioState(kSelectedWindow);
    return result;
}

int strovin::StartPlayFile(QString filePath, bool isDragPlay) {
    if (isDragPlay)
        return 0;
    const int result = m_pWndManager->StartPlayFile(filePath);
    if (result != 0)
        return result;
    m_pWndManager->OpenAudio(kSelectedWindow);
    return 0;
}

int strovin::playQXRTStream(QString deviceSN, int channelID, int streamType, bool useSelectedWin, bool,
                            QString deviceName, int deviceType) {
    return m_pWndManager->PlayQXRTStream(deviceSN, channelID, streamType, deviceName, deviceType, useSelectedWin);
}

int strovin::playQXDevRecordStreamWithTime(QString deviceSN, int channelID, int streamType, int beginTime,
                                           int endTime, int recordType) {
    const int result = m_pWndManager->PlayQXDevRecordStreamWithTime(deviceSN, channelID, streamType, beginTime,
                                                                     endTime, recordType);
    m_pWndManager->OpenAudioState(kSelectedWindow);
    return result;
}

int strovin::Stop() {
    m_pWndManager->StopAudio(kSelectedWindow);
    return m_pWndManager->Stop();
}

int strovin::StopPlay(int index) {
    return m_pWndManager->StopPlay(index);
}

int strovin::StopAllvideo() {
    return m_pWndManager->StopAllVideo();
}

int strovin::Pause() {
    return m_pWndManager->Pause();
}

int strovin::Resume() {
    return m_pWndManager->Resume();
}

int strovin::Seek(int time) {
    return m_pWndManager->Seek(time);
}

int strovin::OpenAudio(int index) {
    return m_pWndManager->OpenAudio(index);
}

int strovin::StopAudio(int index) {
    return m_pWndManager->StopAudio(index);
}

int strovin::SnapPic(QString picPath, bool bShowTip, int iIndex) {
    return m_pWndManager->SnapPic(picPath.toLocal8Bit().constData(), bShowTip, iIndex);
}

int strovin::StartRecord(QString recoedPath, int recordType, int index) {
    return m_pWndManager->StartRecord(recoedPath.toLocal8Bit().constData(), recordType, index);
}

int strovin::StopRecord(int index) {
    return m_pWndManager->StopRecord(index);
}

int strovin::StartTalk(QString rtspUrl, bool isEncrypt, QString psk) {
    return m_pWndManager->StartTalk(rtspUrl, isEncrypt, psk);
}

int strovin::StartQXTalk(QString deviceSN, int channelID, bool isTalkWithChannel, bool isAutoDecideParam) {
    return m_pWndManager->StartQXTalk(deviceSN, channelID, isTalkWithChannel, isAutoDecideParam);
}

int strovin::StopTalk(int index) {
    return m_pWndManager->StopTalk(index);
}

int strovin::StartDownload(int index, QString m3u8Url, QString slicePrefix, QString filePath, bool bEncrypt,
                           QString decryptKey, int nTimeout) {
    return m_pWndManager->StartDownload(index, m3u8Url, slicePrefix, filePath, bEncrypt, decryptKey, nTimeout);
}

int strovin::StopDownload(int index) {
    return m_pWndManager->StopDownload(index);
}
