// Every reader of the drone service over arbitrary input: the frame checker
// with the telemetry factory, the mission and parameter decoders and the
// three pushes. The first byte splits the input into a JSON text and the
// binary part behind it, as a channel hands a push over.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "mavlink/ReqNotifyUAVInfo.h"
#include "mavlink/ReqUAVMission.h"
#include "mavlink/ReqUAVParam.h"
#include "mavlink/UAVPacket.h"

namespace {

volatile uint32_t g_sink = 0;

void touch(const void* data, int size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (int i = 0; i < size; ++i) g_sink += bytes[i];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const size_t split = data[0] < size ? data[0] : size - 1;
    const std::string json(reinterpret_cast<const char*>(data + 1), split);
    // The binary part in a buffer of its own exact size, so overreads show.
    const size_t binaryLength = size - 1 - split;
    std::unique_ptr<unsigned char[]> binary(new unsigned char[binaryLength + 1]);
    memcpy(binary.get(), data + 1 + split, binaryLength);
    const int length = static_cast<int>(binaryLength);

    CUAVParse parse(binary.get(), length);
    if (parse.CheckIfValid()) touch(parse.GetPayload(), parse.PayloadLength());

    CReqNotifyUAVInfo info;
    info.Deserialize(json.c_str(), static_cast<int>(json.size()));
    if (info.OnDesUAVInfo(reinterpret_cast<const char*>(binary.get()), length)) {
        tagNET_UAVINFO record{};
        info.GetResponse(record);
        touch(record.pInfo, record.nInfoSize);
    }

    CReqNotifyUAVParam params;
    params.Deserialize(json.c_str(), static_cast<int>(json.size()));
    int count = 0;
    params.OnDesUAVParam(binary.get(), length);
    const tagNET_UAVPARAM_VALUE* values = params.GetResponse(count);
    if (values) touch(values, count * static_cast<int>(sizeof *values));

    CReqNotifyUAVMission mission;
    mission.Deserialize(json.c_str(), static_cast<int>(json.size()));

    // The read and get replies land in their buffers as the manager copies
    // them: only when they fit.
    tagNET_UAVMISSION_ITEM items[4] = {};
    tagNET_OUT_READ_UAVMISSION out{sizeof out, 4, items};
    CReqReadUAVMission read;
    read.SetRequest({1, 2, 0}, out);
    if (length <= read.GetBufferLength()) memcpy(read.GetBufferAddr(), binary.get(), binaryLength);
    read.SetRespondRetLen(length);
    read.GetMissionInfo(out);

    tagENUM_UAVPARAM_TYPE types[3] = {17, 3, 40};
    CReqGetUAVParam get;
    get.SetRequestInfo({1, 2, 0}, tagNET_IN_GET_UAVPARAM{sizeof(tagNET_IN_GET_UAVPARAM), 1, 1, types, 3});
    if (length <= get.RespondBufLen()) memcpy(get.RespondBufAddr(), binary.get(), binaryLength);
    get.SetRespondRetLen(length);
    tagNET_UAVPARAM_VALUE got[3] = {};
    tagNET_OUT_GET_UAVPARAM gotOut{sizeof gotOut, got, 0};
    get.GetResponseInfo(gotOut);
    return 0;
}
