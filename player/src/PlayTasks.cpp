#include "Infra/Thread.h"
#include "KQCommon/MobileLog.h"
#include "KQPlayer/IPlayer.h"
#include "KQPlayer/PlayerManager.h"

namespace Velkor {
namespace KQCommon {

namespace {
void logTask(const char* format, IPlayer& player) {
    KQ_LOG(4, "Task", format, Infra::CThread::getCurrentThreadID(), player.toString());
}
}  // namespace

int PlayTask::executeInside(void*) {
    m_player->setDoByTask(true);
    logTask("execute play. ThreadID:%d, %s.\r\n", *m_player);
    const int rc = m_player->play();
    m_player->setPlayerStatus(rc == 0 ? IPlayer::STATUS_PLAYING : IPlayer::STATUS_FAILED);
    return rc;
}

int StopTask::executeInside(void*) {
    logTask("execute stop. ThreadID:%d, %s.\r\n", *m_player);
    const int rc = m_player->stop();
    m_player->setPlayerStatus(IPlayer::STATUS_STOPPED);
    return rc;
}

int PauseTask::executeInside(void*) {
    logTask("execute pause. ThreadID:%d, %s.\r\n", *m_player);
    return m_player->pause();
}

int ResumeTask::executeInside(void*) {
    logTask("execute resume. ThreadID:%d, %s.\r\n", *m_player);
    return m_player->resume();
}

SeekTask::~SeekTask() { delete static_cast<long*>(m_argument); }

int SeekTask::executeInside(void* argument) {
    IPlayer& player = *m_player;
    if (player.getPlayerStatus() == IPlayer::STATUS_PAUSED) {
        player.setPlayerStatus(IPlayer::STATUS_BUSY);
        player.resume();
    }
    player.setPlayerStatus(IPlayer::STATUS_BUSY);
    player.notifyStreamDataReStart();
    player.resetBuffer();
    logTask("execute seek. ThreadID:%d, %s.\r\n", player);
    const long position = argument ? *static_cast<long*>(argument) : 0;
    const int rc = player.seekByTime(position);
    delete static_cast<long*>(m_argument);
    m_argument = nullptr;
    player.setPlayerStatus(rc == 0 ? IPlayer::STATUS_SEEK_DONE : IPlayer::STATUS_FAILED);
    return rc;
}

}  // namespace KQCommon
}  // namespace Velkor
