#include "KQCommon/Camera.h"
#include "KQCommon/FilePlayer.h"
#include "KQCommon/MobileLog.h"
#include "KQCommon/PlayerManager.h"

namespace Velkor {
namespace KQCommon {

// RTSP, device and cloud cameras get their players with the players of those
// sources; until then their cameras yield none.
IPlayer* PlayerFactory::createPlayer(CCamera* camera, IPlayerListener* listener, int netWaitTime, void*) {
    if (camera == nullptr)
        return nullptr;
    IPlayer* player = nullptr;
    switch (camera->getType()) {
    case CCamera::TYPE_FILE: player = new FilePlayer; break;
    default: KQ_LOG(1, "PlayerFactory", "invalid player\r\n"); return nullptr;
    }
    player->setListener(listener);
    player->setNetWaitTime(netWaitTime);
    player->setCamera(camera);
    return player;
}

}  // namespace KQCommon
}  // namespace Velkor
