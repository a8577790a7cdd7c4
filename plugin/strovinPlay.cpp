// Play, sound, snapshot, recording and talk. No player or talk layer is bound
// to the video windows in this build, so each call answers as the plug-in
// does for a window without a player.
#include "strovin.h"

namespace {

constexpr int kNoPlayer = -1;

}  // namespace

bool strovin::StartVideo(QString, bool, bool, QString, QString, int, QString, int, int, int, bool,
                         bool isDragPlay) {
    if (!m_bPlayWindowVisible || isDragPlay)
        return m_bPlayWindowVisible;
    return false;
}

int strovin::StartDownload(int, QString, QString, QString, bool, QString, int) {
    return kNoPlayer;
}

int strovin::StopDownload(int) {
    return kNoPlayer;
}

bool strovin::setVolume(int) {
    return false;
}

int strovin::getVolume() {
    return kNoPlayer;
}

int strovin::playQXRTStream(QString, int, int, bool, bool, QString, int) {
    return kNoPlayer;
}

int strovin::StartCloudPlayBack(QString, int, QString, int, int, bool, QString, bool) {
    return kNoPlayer;  // also the answer to a drag
}

int strovin::StartPlayFile(QString, bool isDragPlay) {
    return isDragPlay ? 0 : kNoPlayer;
}

int strovin::playQXDevRecordStreamWithTime(QString, int, int, int, int, int) {
    return kNoPlayer;
}

int strovin::Stop() {
    return kNoPlayer;
}

int strovin::StopPlay(int) {
    return kNoPlayer;
}

int strovin::StopAllvideo() {
    return kNoPlayer;
}

int strovin::Pause() {
    return kNoPlayer;
}

int strovin::Resume() {
    return kNoPlayer;
}

int strovin::Seek(int) {
    return kNoPlayer;
}

int strovin::OpenAudio(int) {
    return kNoPlayer;
}

int strovin::StopAudio(int) {
    return kNoPlayer;
}

int strovin::SnapPic(QString, bool, int) {
    return kNoPlayer;
}

int strovin::StartRecord(QString, int, int) {
    return kNoPlayer;  // also the answer to an unknown record type
}

int strovin::StopRecord(int) {
    return kNoPlayer;
}

int strovin::StartTalk(QString, bool, QString) {
    return kNoPlayer;
}

int strovin::StartQXTalk(QString, int, bool, bool) {
    return kNoPlayer;
}

int strovin::StopTalk(int) {
    return kNoPlayer;  // no window talks
}
