#include "KQPlayer/Task.h"

#include "KQCommon/MobileLog.h"
#include "KQPlayer/Camera.h"
#include "KQPlayer/IPlayer.h"
#include "KQPlayer/PlayerListener.h"
#include "KQPlayer/TaskThreadPool.h"

namespace Velkor {
namespace KQCommon {

namespace {
int resultSourceOf(int cameraType) {
    switch (cameraType) {
    case CCamera::TYPE_FILE: return RESULT_SOURCE_FILE;
    case CCamera::TYPE_RTSP_RT: return RESULT_SOURCE_RTSP;
    case CCamera::TYPE_DIRECT_RT:
    case CCamera::TYPE_DIRECT_PB: return RESULT_SOURCE_DEVICE;
    case CCamera::TYPE_CLOUD: return RESULT_SOURCE_CLOUD;
    default: return -1;
    }
}
}  // namespace

void Task::bind(const Memory::TSharedPtr<IPlayer>& player, std::string identity, void* argument, bool report) {
    bind(player, std::move(identity), argument);
    m_report = report;
}

void Task::bind(const Memory::TSharedPtr<IPlayer>& player, std::string identity, void* argument) {
    m_player = player;
    m_identity = std::move(identity);
    m_argument = argument;
}

void Task::bind(const Memory::TSharedPtr<IPlayer>& player, std::string identity) {
    bind(player, std::move(identity), nullptr);
}

void Task::execute() {
    const int result = executeInside(m_argument);
    if (result == 0 || !m_report || !m_player)
        return;
    CCamera* camera = m_player->getCamera();
    if (camera == nullptr)
        return;
    const int cameraType = camera->getType();
    if (m_player->isAsyncPlayer())
        return;
    m_player->callListener([&](IPlayerListener& listener) {
        KQ_LOG(1, "task", "execute source %d: call method error!, cameraType = %d, error = %d\r\n", getResultSource(),
               cameraType, result);
        listener.onPlayerResult(camera->context, result, resultSourceOf(cameraType));
    });
}

void TaskProcessCenter::addTask(Task* task) { CTaskThreadPool::instance()->addTask(task); }

}  // namespace KQCommon
}  // namespace Velkor
