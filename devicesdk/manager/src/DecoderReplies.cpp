#include "manager/DecoderReplies.h"

#include "DecoderText.h"

#include <strings.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "Platform/StringFunctions.h"
#include "Utils/NameTables.h"

namespace {

const int kMostCombinChannels = 32;
const int kMostTourCombins = 32;

using dectext::isTrue;
using dectext::number;
using dectext::valueAfter;

// A device text (UTF-8) as local text into a fixed field of `size` bytes:
// at most `most` characters, zero-filled.
void copyText(char* field, size_t size, size_t most, const std::string& value)
{
    memset(field, 0, size);
    const std::string local = ConvertUtf8ToAnsi(value);
    memcpy(field, local.data(), std::min(local.size(), most));
}

template <size_t N>
int rowOf(const char* const (&names)[N], const std::string& value, int otherwise = 0)
{
    for (size_t i = 0; i < N; ++i)
        if (names[i][0] && value == names[i]) return static_cast<int>(i);
    return otherwise;
}

} // namespace

namespace {

// The members both source records share; texts keep to their fields.
template <class Info>
void readSourceFields(const std::string& text, Info& info)
{
    static const char* const pictures[] = {"main", "second", "snap", "second2"};
    static const char* const protocols[] = {"", "VelkorII", "VelkorZUZE", "VelkorHalvex", "VelkorRtsp", "TS"};
    static const char* const policies[] = {"",           "LatencyLevel3", "LatencyLevel2", "LatencyLevel1",
                                           "MiddleLevel", "FluencyLevel3", "FluencyLevel2", "FluencyLevel1"};
    std::string v;
    if (valueAfter(text, "IP:", 0, v)) {
        copyText(info.szDevIp, sizeof info.szDevIp, sizeof info.szDevIp, v);
        copyText(info.szDevIpEx, sizeof info.szDevIpEx, sizeof info.szDevIpEx, v);
    }
    if (valueAfter(text, "Port:", 0, v)) info.wDevPort = static_cast<uint16_t>(number(v));
    if (valueAfter(text, "Enable:", 0, v)) info.bDevChnEnable = isTrue(v) ? 1 : 0;
    if (valueAfter(text, "DisChn:", 0, v)) info.byEncoderID = static_cast<uint8_t>(number(v));
    if (valueAfter(text, "UserName:", 0, v)) 
        copyText(info.szDevUser, sizeof info.szDevUser, sizeof info.szDevUser - 1, v);
    if (valueAfter(text, "PassWord:", 0, v)) 
        copyText(info.szDevPwd, sizeof info.szDevPwd, sizeof info.szDevPwd - 1, v);
    if (valueAfter(text, "DstChn:", 0, v)) info.nDevChannel = number(v);
    if (valueAfter(text, "DstPicType:", 0, v)) info.nStreamType = rowOf(pictures, v);
    if (valueAfter(text, "ServiceType:", 0, v))
        info.byConnType = v == "UDP" ? 1 : v == "MCAST" ? 2 : v == "AUTO" ? 255 : 0;
    if (valueAfter(text, "Mode:", 0, v)) info.byWorkMode = v == "Transmit" ? 1 : 0;
    if (valueAfter(text, "ServicePort:", 0, v)) info.wListenPort = static_cast<uint16_t>(number(v));
    if (valueAfter(text, "ProtoType:", 0, v)) info.dwProtoType = rowOf(protocols, v);
    if (valueAfter(text, "DeviceName:", 0, v)) 
        copyText(info.szDevName, sizeof info.szDevName, sizeof info.szDevName - 1, v);
    if (valueAfter(text, "VideoIn_Type:", 0, v)) info.byVideoInType = v == "HD" ? 1 : 0;
    if (valueAfter(text, "SnapMode:", 0, v)) info.bySnapMode = static_cast<uint8_t>(number(v));
    if (valueAfter(text, "ManuFactory:", 0, v)) info.byManuFactory = TranslateIPCType(v.c_str());
    if (valueAfter(text, "DeviceType:", 0, v)) info.byDeviceType = v == "IPC" ? 0 : static_cast<uint8_t>(number(v));
    if (valueAfter(text, "DecodePolicy:", 0, v)) info.byDecodePolicy = static_cast<uint8_t>(rowOf(policies, v));
    if (valueAfter(text, "HttpPort:", 0, v)) info.dwHttpPort = number(v);
    if (valueAfter(text, "RtspPort:", 0, v)) info.dwRtspPort = number(v);
    if (valueAfter(text, "DstChnName:", 0, v)) 
        copyText(info.szChnName, sizeof info.szChnName, sizeof info.szChnName - 1, v);
}

} // namespace

void ReadEncoderText(const std::string& text, __DEV_ENCODER_INFO& info)
{
    readSourceFields(text, info);
    std::string v;
    if (valueAfter(text, "DisChn:", 0, v)) info.nDisChn = number(v);
}

void ReadEncoderText(const std::string& text, __DEV_ENCODER_INFO_INNER& info)
{
    readSourceFields(text, info);
    std::string v;
    if (valueAfter(text, "ServiceIP:", 0, v))
        copyText(info.szServiceIP, sizeof info.szServiceIP, sizeof info.szServiceIP - 1, v);
}

bool ReadChannelStateText(const std::string& text, __DEV_DECCHANNEL_STATE& state)
{
    static const char* const states[] = {"", "Monitor", "PlayBack", "DecodeTour"};
    std::string v;
    if (!valueAfter(text, "DisChn:", 0, v)) return false;
    state.byEncoderID = static_cast<uint8_t>(number(v));
    if (valueAfter(text, "ChnState:", 0, v)) state.byChnState = static_cast<uint8_t>(rowOf(states, v));
    if (valueAfter(text, "Data.Frame:", 0, v)) state.byFrame = static_cast<uint8_t>(number(v));
    if (valueAfter(text, "Data.Traffic:", 0, v)) state.nChannelFLux = number(v);
    if (valueAfter(text, "Decode.Traffic:", 0, v)) state.nDecodeFlux = number(v);
    if (valueAfter(text, "Data.Resolution:", 0, v))
        memcpy(state.szResolution, v.data(), std::min(v.size(), sizeof state.szResolution));
    return true;
}

bool ReadCombinText(const std::string& text, __DEC_COMBIN_INFO& info)
{
    std::string v;
    if (!valueAfter(text, "CombinID:", 0, v)) return false;
    info.nCombinID = number(v);
    if (!valueAfter(text, "DisMode:", 0, v)) return false;
    info.nSplitType = number(v);
    size_t from = 0;
    for (int i = 0; i < info.nSplitType && i < kMostCombinChannels; ++i) {
        if (!valueAfter(text, "DisChn:", from, v, &from)) return false;
        info.bDisChn[i] = static_cast<uint8_t>(number(v));
    }
    return true;
}

bool ReadTourText(const std::string& text, __DEC_TOUR_COMBIN& tour)
{
    std::string v;
    if (!valueAfter(text, "Interval:", 0, v)) return false;
    tour.nTourTime = number(v);
    size_t from = 0;
    int count = 0;
    while (count < kMostTourCombins && valueAfter(text, "ComBinID:", from, v, &from))
        tour.bCombinID[count++] = static_cast<uint8_t>(number(v));
    tour.nCombinNum = count;
    from = 0;
    for (int i = 0; i < count && valueAfter(text, "CombinState:", from, v, &from); ++i)
        tour.bCombinState[i] = isTrue(v) ? 1 : 0;
    return true;
}

bool ReadDecoderTvInfoText(const std::string& text, __DEV_DECODER_TV_INNER& tv)
{
    const int sources = static_cast<int>(sizeof tv.stuDevInfo / sizeof tv.stuDevInfo[0]);
    std::string v;
    if (!valueAfter(text, "DisTV:", 0, v)) return false;
    tv.nID = number(v);
    if (!valueAfter(text, "Enable:", 0, v)) return false;
    tv.bEnable = isTrue(v) ? 1 : 0;
    if (!valueAfter(text, "DisMode:", 0, v)) return false;
    tv.nSplitType = number(v);
    size_t from = 0;
    for (int i = 0; i < tv.nSplitType; ++i) {
        if (!valueAfter(text, "DisChn:", from, v, &from)) return false;
        if (i < sources) {
            tv.stuDevInfo[i].nDisChn = number(v);
            tv.stuDevInfo[i].byEncoderID = static_cast<uint8_t>(number(v));
        }
    }
    if (valueAfter(text, "SupportSplit:", 0, v)) {
        size_t start = 0;
        for (size_t i = 0; i < sizeof tv.bySupportSplit && start <= v.size(); ++i) {
            const size_t bar = v.find('|', start);
            tv.bySupportSplit[i] = static_cast<uint8_t>(number(v.substr(start, bar - start)));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
    }
    if (valueAfter(text, "DisplayType:", 0, v)) tv.emDisplayType = v == "PIP" ? 2 : v == "General" ? 1 : 0;
    if (valueAfter(text, "GroupNo:", 0, v)) tv.byGroupNo = static_cast<uint8_t>(number(v));
    return true;
}
