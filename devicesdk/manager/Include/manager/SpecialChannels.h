// The picture-in-picture and logic-device special channels a device offers
// (read by real play and playback), and the received-byte counts. What they
// need of other components' modules (the ability record, the cameras of the
// logic devices, real-play and playback counts) comes through sources the
// owner of those modules installs; a missing source counts as a failed read.
#pragma once

#include <cstdint>
#include <list>

#include "manager/RemoteDeviceRecord.h"

class CManager;
class afk_device_s;
struct afk_special_channel;

// One camera of the device's logic devices, as the matrix module reads it;
// the remote device owns its video inputs. Its two kind values mark the
// special channels: a composed camera (channel type 3, "Compose") is a
// logic-device channel when its stream type is 9 ("None"), else a
// picture-in-picture channel.
struct QXCameraInfo {
    int nStructSize = sizeof(QXCameraInfo);
    char szName[128] = {};
    char szDevID[128] = {};
    char szControlID[128] = {};
    int nChannel = 0;
    int nUniqueChannel = 0;
    int bRemoteDevice = 0;
    QXRemoteDevice stuRemoteDevice;
    int nStreamType = 0;
    int nChannelType = 0;
};

enum afk_channel_type { AFK_CHANNEL_TYPE_PICINPIC = 3, AFK_CHANNEL_TYPE_LOGIC = 4 };

struct DEFINITION_NAME {
    char szName[128];
};
struct DEF_PICINPIC_CHANNEL {
    uint8_t byChannelCount;
    uint16_t wChannels[256];
};

namespace DuzADE {
namespace Json {
class Value;
}
} // namespace DuzADE
// The picture-in-picture list of a product-definition reply's "params": the
// "Channel" of each element of "definition", at most 255 (the count is one
// byte). What the reply lacks reads as 0. Always true.
bool deserialize(const DuzADE::Json::Value& params, DEF_PICINPIC_CHANNEL& out);

struct SpecialChannelSources {
    // The 2048-byte ability record; 0 on success (the default asks the legacy
    // configuration's function query 26).
    int (*queryAbility)(afk_device_s* device, char* record, int size, int waitMs) = nullptr;
    // All cameras of the device's logic devices; negative on failure.
    int (*logicCameras)(afk_device_s* device, std::list<QXCameraInfo>& cameras, int waitMs) = nullptr;
    // One production definition; 0 on success (the default asks the device).
    int (*definition)(CManager& manager, afk_device_s* device, DEF_PICINPIC_CHANNEL& out, const char* name,
                      int waitMs) = nullptr;
    // The received bytes of a real-play or playback handle; negative when unknown.
    int (*realPlayFlux)(long login, long subHandle) = nullptr;
    int (*playbackFlux)(long login, long subHandle) = nullptr;
};

// Appends the cameras of one kind (3 or 4) and marks the record present.
void PushBackSpecailChannel(afk_special_channel& record, const std::list<QXCameraInfo>& cameras,
                            afk_channel_type kind);
// "magicBox.getProductDefinition" for `name` (at most 127 characters) on the
// device's "magicBox" object; the listed channels fill `out` only on success.
int QueryProductionDefinition(CManager& manager, afk_device_s* device, DEF_PICINPIC_CHANNEL& out, const char* name,
                              int waitMs);
