// Every reply and push reader of the trafficSnap, lane, light, camera-state
// and parking-controller requests, and the picture subscription's channel
// callback, over arbitrary messages: the first byte
// splits the input into a JSON text and the binary part behind it, as a
// channel hands a push over, so the announced lengths never match what
// arrived.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "intelligent/IntelligentDevice.h"
#include "rpc/ReqParkingControl.h"
#include "intelligent/ReqParkingControlAttach.h"
#include "intelligent/ReqParkingControlFind.h"
#include "rpc/ReqTrafficLights.h"
#include "rpc/ReqTrafficParking.h"
#include "rpc/RemoteCameraState.h"
#include "intelligent/ReqTrafficSnap.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"

namespace {

volatile uint32_t g_sink = 0;

int onSpace(long, tagNET_PARKINGSPACE_DATA* data, char*, int, long long)
{
    // Every byte handed on must be readable during the call.
    for (uint32_t i = 0; i < data->nDataLength; ++i) g_sink += data->pData[i];
    return 0;
}

int onLanes(long, tagNET_OUT_GET_LANES_STATE* state, long long, int)
{
    g_sink += static_cast<uint32_t>(state->nLaneNum);
    return 0;
}

int onCars(long, tagNET_CAR_PASS_INFO* cars, int count, long long)
{
    for (int i = 0; i < count; ++i) g_sink += static_cast<uint32_t>(cars[i].nSpeed);
    return 0;
}

void onRecord(long, long, tagNET_CAR_PASS_ITEM* item, int, long long)
{
    g_sink += item->dwCardNo;
}

void onParkInfo(long, long, tagNET_PARK_INFO_ITEM* items, int length, long long)
{
    for (int i = 0; i < length / static_cast<int>(sizeof *items); ++i) g_sink += items[i].nFreeParkNum;
}

int onPicture(long, unsigned int type, void*, unsigned char* buffer, unsigned int size, long, int sequence, void*)
{
    for (unsigned int i = 0; i < size; ++i) g_sink += buffer[i];
    g_sink += type + static_cast<uint32_t>(sequence);
    return 0;
}

// The lengths a device announces: the JSON one as split, the binary one
// larger than what is left.
void feedPictures(const std::vector<char>& message, int json)
{
    CLoadPictureInfo record;
    record.callback = &onPicture;
    afk_json_channel_param param{};
    param.nJsonLength = json;
    param.nBinaryLength = static_cast<int>(message.size()) + 64;
    auto* channel = reinterpret_cast<afk_channel_s*>(&record);
    CIntelligentDevice::RealLoadPictureFunc(channel, message.data(), static_cast<unsigned int>(message.size()),
                                            &param, &record);
    CIntelligentDevice::SnapPictureFunc(channel, message.data(), static_cast<unsigned int>(message.size()), &param,
                                        &record);
}

int feed(IPDU& request, const std::vector<char>& message, int json)
{
    request.m_nJsonLength = json;
    request.m_nReceivedLength = static_cast<int>(message.size());
    return request.Deserialize(message.data(), static_cast<int>(message.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    // A heap copy of exactly the message: reads past it are caught.
    const std::vector<char> message(data + 1, data + size);
    const int json = message.empty() ? 0 : static_cast<int>(data[0] * message.size() / 255);

    tagNET_IN_ATTACH_PARKINGSPACE spaceIn{sizeof spaceIn, 0, 1, 2, &onSpace, 0};
    CAttachParkingSpaceData space;
    space.SetRequestInfo(1, 2, 3, 4, &spaceIn);
    feed(space, message, json);

    tagNET_IN_ATTACH_LANES_STATE lanesIn{sizeof lanesIn, 1, 2, &onLanes, 0};
    CAttachLanesState lanes;
    lanes.SetRequestInfo(1, 2, 3, 4, &lanesIn);
    feed(lanes, message, json);

    tagNET_IN_ATTACH_CAR_PASS_INFO carsIn{sizeof carsIn, 1, &onCars, 0};
    CAttachCarPassInfo cars;
    cars.SetRequestInfo(1, 2, 3, 4, &carsIn);
    feed(cars, message, json);

    tagNET_LANE_PARKINGSPACE_STATUS spaces[3]{};
    for (auto& record : spaces) record.dwSize = sizeof record;
    tagNET_OUT_GET_PARKINGSPACE_STATUS statusOut{sizeof statusOut, spaces, 3, 0};
    CGetParkingSpaceStatus status;
    status.SetRequestInfo(1, 2, 3, nullptr, &statusOut);
    feed(status, message, json);

    CReqTrafficSnapInstance instance;
    feed(instance, message, json);
    CReqTrafficSnapDestroy destroy(1, 2, 3);
    feed(destroy, message, json);
    CDetachCarPassInfo detach(1, 2, 3);
    feed(detach, message, json);
    CReqSetOrderState order;
    feed(order, message, json);

    CReqTrafficSnapQueryLaneInfo laneQuery;
    feed(laneQuery, message, json);
    CReqTrafficSnapGetJunctionCarInfo junction;
    feed(junction, message, json);
    CReqTrafficSnapInstanceNew instanceNew;
    feed(instanceNew, message, json);
    CReqGetCarPortLightStatus lights;
    feed(lights, message, json);
    CReqSetCarPortLightStatus setLights;
    feed(setLights, message, json);
    CReqCloseStrobe strobe;
    feed(strobe, message, json);
    CReqRemoteCameraStateNotityObject camera;
    feed(camera, message, json);
    CReqParkingControlStartFind start;
    feed(start, message, json);
    CReqParkingControlDoFind page;
    feed(page, message, json);
    tagNET_CAR_PASS_ITEM items[2]{};
    for (auto& item : items) item.dwSize = sizeof item;
    tagNET_OUT_PARKING_CONTROL_DO_FIND_PARAM found{sizeof found, items, 2, 0};
    page.GetRecordList(found);
    CReqParkingControlStopFind stop;
    feed(stop, message, json);
    CReqParkingControlSyncICCard sync;
    feed(sync, message, json);
    tagNET_IN_PARKING_CONTROL_PARAM recordIn{sizeof recordIn, &onRecord, 0};
    CReqParkingControlAttach records;
    records.SetRequestInfo({1, 2, 3}, recordIn, 4, 5, 6);
    feed(records, message, json);
    tagNET_IN_PARK_INFO_PARAM parkIn{};
    parkIn.dwSize = sizeof parkIn;
    parkIn.cbCallBack = &onParkInfo;
    CReqParkInfoAttach park;
    park.SetRequestInfo({1, 2, 3}, parkIn, 4, 5, 6);
    feed(park, message, json);
    feedPictures(message, json);
    return 0;
}
