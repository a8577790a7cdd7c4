// Device answers of the state and capability queries, by the first byte
// modulo 4: 0 the talk-format block; 1 a JSON reply through the
// channel-count, recording-state and alarm-input requests and the
// product-definition and picture-in-picture readers; 2 the
// function-capability and partition texts; 3 the resolution and
// record-kind texts, the network-user and 3G-module texts. JSON replies also
// go through the POS, road-list, wireless, redundant-power and work-state
// readers. A first byte of 0x40 or more goes instead to the disk, storage,
// device-information and text-protocol state readers (the byte less 0x40,
// modulo 3, picks the group).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CapabilityReaders.h"
#include "DiskAnswer.h"
#include "InfoStateReaders.h"
#include "StorageStateReaders.h"
#include "TextStateReaders.h"
#include "devicesdk/BurnSdk.h"
#include "PosReader.h"
#include "TypedStateReaders.h"
#include "VehicleTexts.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"
#include "devicesdk/PosSdk.h"
#include "manager/DeviceStateRecords.h"
#include "devicesdk/DeviceSdk.h"
#include "config/VehicleStateTypes.h"
#include "Jsoncpp/DuzADEJson.h"
#include "TalkFormatReader.h"
#include "SerialStateReader.h"
#include "config/DevConfig.h"
#include "rpc/ClusterHeatMapRequests.h"
#include "rpc/ReqNetInterfaces.h"
#include "config/DevStateTypes.h"
#include "rpc/ChannelCounts.h"
#include "rpc/ProductDefinition.h"
#include "rpc/TrafficWorkState.h"

namespace {

// The disk answer's readers, the storage and information texts, and the
// text-protocol and test-function readers, each over the same bytes.
void readStates(int group, const std::string& bytes)
{
    const auto* answer = reinterpret_cast<const unsigned char*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    std::vector<unsigned char> record(131080);
    switch (group) {
    case 0: {
        // The callers refuse counts above 256 before these readers run.
        if (cfgdisk::DiskCount(answer, length) > cfgdisk::kMostDisks) return;
        cfgstorage::DiskBlock(answer, length, true, record.data());
        cfgstorage::ShortDiskBlock(record.data(), record.data() + cfgstorage::kDiskBlockLong);
        cfgstorage::RecordingRange(answer, length, record.data());
        int written = 0;
        cfgstorage::DiskTimes(answer, length, record.data(), static_cast<int>(record.size()) / cfgstorage::kDiskTimes,
                              written);
        cfgstorage::StorageUnits(answer, length, record.data());
        QX_BURNING_DEVINFO burners{};
        cfgstorage::BurnerList(answer, length, burners);
        cfginfo::SmartRecords(bytes, record.data());
        cfginfo::SerialPorts(bytes, record.data());
        return;
    }
    case 1:
        cfgstorage::StorageDevice(bytes, bytes.substr(0, 40), record.data());
        cfgstorage::StorageSpace(bytes, bytes.substr(0, 40), record.data());
        cfgstorage::DamageLevels(bytes, record.data());
        cfgstorage::Strategy(bytes, record.data());
        cfginfo::Languages(bytes, record.data());
        cfginfo::VideoStandards(bytes);
        cfginfo::SnapshotCaps(bytes, record.data());
        cfginfo::IpcTypes(bytes, record.data());
        cfginfo::SplitModes(bytes, record.data());
        cfginfo::WifiChannels(bytes, record.data());
        return;
    default: {
        int value = 0;
        cfgtextstate::BackupFlag(bytes, value);
        cfgtextstate::DeviceNames(bytes, record.data());
        cfgtextstate::TradeTypes(bytes, record.data());
        cfgtextstate::SipState(bytes);
        cfgtextstate::WifiLink(bytes, record.data());
        cfgtextstate::SubModules(bytes, record.data());
        cfgtextstate::HardKeyState(bytes, value);
        std::vector<unsigned char> reply(bytes.begin(), bytes.end());
        reply.resize(std::max<size_t>(reply.size(), 128));
        cfgtextstate::ServerTestAnswer(reply.data(), std::min(length, 128), record.data());
        std::vector<unsigned char> block(reply.begin(), reply.end());
        block.resize(1128);
        char request[cfgtextstate::kServerRequest];
        cfgtextstate::ServerTestRequest(block.data(), request);
        return;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const char* body = reinterpret_cast<const char*>(data + 1);
    const int length = static_cast<int>(size - 1);
    const std::string text(body, static_cast<size_t>(length)); // the readers take terminated texts
    // Every input is also a serial port's key lines.
    QX_COMM_STATE serial;
    cfgserial::ReadState(text.c_str(), serial);
    if (data[0] >= 0x40) {
        readStates((data[0] - 0x40) % 3, text);
        return 0;
    }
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
        auto users = std::make_unique<QXDEV_TOTAL_NET_STATE>();
        memset(users.get(), 0, sizeof *users);
        cfgvehicle::ReadNetUserState(text.c_str(), text.size(), *users);
        QXDEV_VEHICLE_3GMODULE module{};
        cfgvehicle::Read3GModule(text.c_str(), module);
        return 0;
    }
    default: break;
    }
    CReqLogicDevMgrGetVideoOutChn request;
    request.Deserialize(text.c_str(), length); // a length of 0 means a terminated text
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
    // Three terminals wanted, with room for their links.
    auto pos = std::make_unique<tagNET_POS_ALL_INFO>();
    memset(static_cast<void*>(pos.get()), 0, sizeof *pos);
    auto links = std::make_unique<tagNET_POS_EVENT_LINK[]>(3);
    for (int i = 0; i < 3; ++i) links[i].dwSize = sizeof links[i];
    pos->dwSize = sizeof *pos;
    pos->nCapacity = 3;
    pos->pstuEventLinks = links.get();
    deserialize(params, *pos);
    auto roads = std::make_unique<tagNET_ROAD_LIST_INFO>();
    deserialize(params, *roads);
    tagNET_WIRELESS_DEVICE_STATE wireless[4] = {};
    tagNET_GET_WIRELESS_DEVICE_STATE asked{sizeof asked, 0, 4, 0, wireless};
    deserialize(params, asked);
    tagNET_GET_REDUNDANCE_POWER_INFO power{};
    deserialize(params, power);
    auto work = std::make_unique<tagNET_QUERY_WORK_STATE>();
    deserialize(params, *work);
    return 0;
}
