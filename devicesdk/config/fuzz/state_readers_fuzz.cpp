// Device answers of the state and capability queries, by the first byte
// modulo 4: 0 the talk-format block; 1 a JSON reply through the
// channel-count, recording-state and alarm-input requests and the
// product-definition and picture-in-picture readers; 2 the
// function-capability and partition texts; 3 the resolution and
// record-kind texts.
#include <cstdint>
#include <memory>
#include <string>

#include "CapabilityReaders.h"
#include "StateRequests.h"
#include "Jsoncpp/DuzADEJson.h"
#include "TalkFormatReader.h"
#include "SerialStateReader.h"
#include "config/DevConfig.h"
#include "config/SerialPortState.h"
#include "rpc/ClusterHeatMapRequests.h"
#include "rpc/ReqNetInterfaces.h"
#include "config/DevStateTypes.h"
#include "rpc/ChannelCounts.h"
#include "rpc/ProductDefinition.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const char* body = reinterpret_cast<const char*>(data + 1);
    const int length = static_cast<int>(size - 1);
    const std::string text(body, static_cast<size_t>(length)); // the readers take terminated texts
    // Every input is also a serial port's key lines.
    QX_COMM_STATE serial;
    cfgserial::ReadState(text.c_str(), serial);
    switch (data[0] % 4) {
    case 0: {
        QXDEV_TALKFORMAT_LIST list{};
        cfgtalk::Read(body, length, list);
        return 0;
    }
    case 2: {
        uint32_t masks[cfgcaps::kBlockMasks] = {};
        cfgcaps::ReadFunctionRecords(text.c_str(), masks,
                                     [](int function, const char* list, void*) { return cfgcaps::NamedSubFunctions(function, list); },
                                     nullptr);
        int32_t values[4];
        cfgcaps::ReadPartitionValues(text.c_str(), values);
        char value[256] = {};
        cfgcaps::GetValueFormNewPacket(text.c_str(), "support_part", value, sizeof value);
        return 0;
    }
    case 3: {
        uint8_t entry[64] = {};
        cfgcaps::ReadResolutions(text.c_str(), entry);
        cfgcaps::RecordKinds(text.c_str());
        return 0;
    }
    default: break;
    }
    CReqLogicDevMgrGetVideoOutChn request;
    request.Deserialize(text.c_str(), length); // a length of 0 means a terminated text
    CReqRecordStateAll recording;
    recording.Deserialize(text.c_str(), length);
    CReqAlarmGetInState inputs;
    inputs.Deserialize(text.c_str(), length);
    // The interface, event-data, cluster and heat-map replies.
    std::unique_ptr<tagQXDEV_NETINTERFACE_INFO[]> interfaces(new tagQXDEV_NETINTERFACE_INFO[kMaxNetInterfaces]());
    CReqNetInterfaces interfaceList;
    interfaceList.SetRequestInfo({1, 20, 0}, interfaces.get());
    interfaceList.Deserialize(text.c_str(), length);
    static CDevConfig events(nullptr);
    char eventData[12] = {12};
    events.ParseEventData(59, eventData, 0, text.c_str());
    CReqClusterGetState cluster;
    cluster.Deserialize(text.c_str(), length);
    auto heatMap = std::make_unique<tagNET_QUERY_HEAT_MAP>();
    CReqQueryHeatMap picture;
    picture.SetRequestInfo({1, 43, 0}, heatMap.get());
    picture.Deserialize(text.c_str(), length);
    DuzADE::Json::Value root;
    if (!DuzADE::Json::ReadText(body, static_cast<size_t>(length), root)) return 0;
    const DuzADE::Json::Value none;
    const DuzADE::Json::Value& params = root.isObject() && root.isMember("params") ? root["params"] : none;
    auto definition = std::make_unique<tagQX_PRODUCTION_DEFNITION>();
    deserialize(params, *definition);
    DEF_PICINPIC_CHANNEL channels{};
    deserialize(params, channels);
    return 0;
}
