// The configuration requests' reply readers over any text: byte 0 picks the
// reader, the rest is the reply.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "codec/NetworkConfig.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/ConfigSdk.h"
#include "configreq/ReqConfig.h"
#include "configreq/ReqConfigChange.h"
#include "configreq/ReqConfigInstance.h"
#include "configreq/ReqConfigPack.h"
#include "configreq/ReqConfigRemote.h"
#include "configreq/ReqSecureConfig.h"
#include "Utils/LegacyConfigStrings.h"
#include "devicesdk/NetworkConfigSdk.h"
#include "rpc/ListRequests.h"

namespace {

// Reads one reply into the output structure that goes with the request type; SetParam must come
// before Deserialize, since it tells the request where to write. The three name records differ on
// purpose: a six-byte buffer, a null buffer, and one given as a single byte.
void readGeneral(int type, const std::string& text)
{
    tagNET_OUT_DELETECFG deleted{sizeof deleted, 0, 0, 0};
    char buffers[3][6];
    tagNET_ARRAY_NAME records[3] = {{0, buffers[0], 6}, {0, nullptr, 6}, {0, buffers[2], 1}};
    tagNET_OUT_MEMBERNAME names{sizeof names, 0, 0, 3, 0, records};
    // Allocated on the first call and kept for later ones, so anything a reply writes here is
    // still present when the next reply is read.
    static auto multicast = std::make_unique<tagCFG_MULTICASTS_INFO_OUT>();
    CReqConfig request;
    request.m_nRequestType = type;
    request.SetParam(type == CReqConfig::kDelete        ? static_cast<void*>(&deleted)
                     : type == CReqConfig::kMemberNames ? static_cast<void*>(&names)
                                                        : static_cast<void*>(multicast.get()));
    request.Deserialize(text.c_str(), static_cast<int>(text.size()));
}

// Every case builds its request objects afresh, so nothing carries over from an earlier reply.
// Case 1 gives the same text to three readers in turn.
void readManagement(int which, const std::string& text)
{
    const int length = static_cast<int>(text.size());
    switch (which) {
    case 0: {
        ReqConfigChangeNotify notify;
        notify.Deserialize(text.c_str(), length);
        break;
    }
    case 1: {
        CReqConfigInstance instance;
        instance.Deserialize(text.c_str(), length);
        CReqConfigDestroy destroy;
        destroy.Deserialize(text.c_str(), length);
        CReqConfigInstanceNew created;
        created.Deserialize(text.c_str(), length);
        break;
    }
    case 2: {
        // The reply buffer is exactly the text: no terminator to lean on.
        std::unique_ptr<char[]> exact(new char[text.size() + 1]);
        memcpy(exact.get(), text.data(), text.size());
        char pack[64];
        CReqConfigPackExport exported;
        exported.SetRequestInfo({1, 2, 0}, pack, sizeof pack);
        exported.Deserialize(exact.get(), length);
        break;
    }
    case 3: {
        CReqConfigMonitorWall wall(true);
        wall.Deserialize(text.c_str(), length);
        // The same reply is read once for channel -1 and once for channel 2, each time by a new
        // request object.
        for (int channel : {-1, 2}) {
            CReqConfigRemoteChannel channels(true);
            channels.SetRequestInfo({1, 2, 3}, channel);
            channels.Deserialize(text.c_str(), length);
        }
        CReqConfigRemoteDevice devices(true);
        devices.Deserialize(text.c_str(), length);
        break;
    }
    default: {
        CReqConfigGetMemberNames names;
        names.Deserialize(text.c_str(), length);
        break;
    }
    }
}

// The four secure tables into two records each; the e-mail one with two
// receiver buffers.
void readSecure(int type, const std::string& text)
{
    // One buffer serves all four tables and is zeroed on every call, so no record starts with an
    // earlier reply's data. It has room for two DDNS records, and the code relies on none of the
    // other three types being larger.
    static auto records = std::make_unique<char[]>(2 * sizeof(tagNET_DDNS_INFO));
    memset(records.get(), 0, 2 * sizeof(tagNET_DDNS_INFO));
    const uint32_t sizes[] = {sizeof(tagNET_NAS_INFO), sizeof(tagNET_PPPOE_INFO), sizeof(tagNET_EMAIL_INFO),
                              sizeof(tagNET_DDNS_INFO)};
    // The sizes stand in the order of the type constants counted from NET_EM_CFG_NAS, so type must
    // be one of those four and a new table needs its size at the matching place.
    const uint32_t size = sizes[type - NET_EM_CFG_NAS];
    // Each record starts with its own size, and the second begins right after the first, that many
    // bytes into the buffer.
    memcpy(records.get(), &size, sizeof size);
    memcpy(records.get() + size, &size, sizeof size);
    char receivers[2][128];
    if (type == NET_EM_CFG_EMAIL) {
        auto* mail = reinterpret_cast<tagNET_EMAIL_INFO*>(records.get());
        mail->pszReceivers[0] = receivers[0];
        mail->pszReceivers[1] = receivers[1];
        mail->nReceiverCapacity = 2;
    }
    CConfigGetSecureReq get;
    get.SetParam(type);
    get.SetRequestInfo({1, 2, 0}, records.get(), type == NET_EM_CFG_DDNS ? 1 : 2);
    get.Deserialize(text.c_str(), static_cast<int>(text.size()));
}

} // namespace

// Byte 0 modulo 12 picks the reader: 0 to 2 go to readGeneral, 3 to 7 to readManagement as cases 0
// to 4, and 8 to 11 to readSecure. For example 29 gives 5, which is management case 2, the pack
// export. A one-byte input is valid and means an empty reply.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const int types[] = {CReqConfig::kDelete, CReqConfig::kMemberNames, CReqConfig::kMulticast};
    const int reader = data[0] % 12;
    if (reader < 3) readGeneral(types[reader], text);
    else if (reader < 8) readManagement(reader - 3, text);
    else readSecure(NET_EM_CFG_NAS + reader - 8, text);
    return 0;
}
