// The configuration requests' reply readers over any text: byte 0 picks the
// reader, the rest is the reply.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "configreq/ConfigRequestTypes.h"
#include "configreq/ReqConfig.h"
#include "configreq/ReqConfigChange.h"
#include "configreq/ReqConfigInstance.h"
#include "configreq/ReqConfigPack.h"
#include "configreq/ReqConfigRemote.h"
#include "rpc/ListRequests.h"

namespace {

void readGeneral(int type, const std::string& text)
{
    tagNET_OUT_DELETECFG deleted{sizeof deleted, 0, 0, 0};
    char buffers[3][6];
    tagNET_ARRAY_NAME records[3] = {{0, buffers[0], 6}, {0, nullptr, 6}, {0, buffers[2], 1}};
    tagNET_OUT_MEMBERNAME names{sizeof names, 0, 0, 3, 0, records};
    static auto multicast = std::make_unique<tagCFG_MULTICASTS_INFO_OUT>();
    CReqConfig request;
    request.m_nRequestType = type;
    request.SetParam(type == CReqConfig::kDelete        ? static_cast<void*>(&deleted)
                     : type == CReqConfig::kMemberNames ? static_cast<void*>(&names)
                                                        : static_cast<void*>(multicast.get()));
    request.Deserialize(text.c_str(), static_cast<int>(text.size()));
}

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const int types[] = {CReqConfig::kDelete, CReqConfig::kMemberNames, CReqConfig::kMulticast};
    const int reader = data[0] % 8;
    if (reader < 3) readGeneral(types[reader], text);
    else readManagement(reader - 3, text);
    return 0;
}
