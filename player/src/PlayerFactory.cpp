#include "KQCommon/MobileLog.h"
#include "KQPlayer/Camera.h"
#include "KQPlayer/CloudPlayers.h"
#include "KQPlayer/DirectPlayers.h"
#include "KQPlayer/FilePlayer.h"
#include "KQPlayer/PlayerManager.h"
#include "KQPlayer/RTSPPlayers.h"

namespace Velkor {
namespace KQCommon {

IPlayer* PlayerFactory::createPlayer(CCamera* camera, IPlayerListener* listener, int netWaitTime, void*) {
    if (camera == nullptr)
        return nullptr;
    IPlayer* player = nullptr;
    switch (camera->getType()) {
    case CCamera::TYPE_FILE: player = new FilePlayer; break;
    case CCamera::TYPE_RTSP_RT:
        if (static_cast<CRTSPCamera*>(camera)->isPlayBack) {
            player = new RTSPPBPlayer;
        } else {
            KQ_LOG(4, "PlayerFactory", "create CCamera::TYPE_RTSP_RT\r\n");
            player = new RTSPRTPlayer;
        }
        break;
    case CCamera::TYPE_DIRECT_RT:
        KQ_LOG(4, "PlayerFactory", "create CCamera::TYPE_DIRECT_RT\n");
        player = new CDirectRTPlayer;
        break;
    case CCamera::TYPE_DIRECT_PB:
        KQ_LOG(4, "PlayerFactory", "create CCamera::TYPE_DIRECT_PB\n");
        player = new CDirectPBPlayer;
        break;
    case CCamera::TYPE_CLOUD: {
        const int proto = static_cast<CCloudCamera*>(camera)->iProtoType;
        KQ_LOG(4, "PlayerFactory", proto == 0 || proto == 1 ? "create CCamera::CCloudPBPlayer\n"
                                                             : "create CCamera::CCloudRTPlayer\n");
        player = proto == 0 || proto == 1 ? static_cast<IPlayer*>(new CCloudPBPlayer) : new CCloudRTPlayer;
        break;
    }
    default: KQ_LOG(1, "PlayerFactory", "invalid player\r\n"); return nullptr;
    }
    player->setListener(listener);
    player->setNetWaitTime(netWaitTime);
    player->setCamera(camera);
    return player;
}

}  // namespace KQCommon
}  // namespace Velkor
