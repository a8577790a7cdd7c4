#include "rpc/LinkWorkGroupReaders.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"


namespace {

const char* const s_strWorkGroupState[] = {"", "Normal", "Ruined", "Error"};
const char* const strVideoChnType[] = {"All", "Input", "Output"};

// At most `capacity` integers of the array `list` into `values`: their number.
int readNumbers(const DuzADE::Json::Value& list, int* values, int capacity)
{
    if (!list.isArray()) return 0;
    const int count = std::min(capacity, static_cast<int>(list.size()));
    for (int i = 0; i < count; ++i) values[i] = CheckedJson::IntOr(list[i]);
    return count;
}

template <typename ChannelList>
void readList(const DuzADE::Json::Value& list, ChannelList& into)
{
    into.nCount = readNumbers(list, into.nChannels, static_cast<int>(std::size(into.nChannels)));
}

} // namespace

bool serialize(const tagNET_IN_GET_VIDEOCHANNELSINFO& in, DuzADE::Json::Value& params)
{
    params["type"] = nametable::at(strVideoChnType, in.emType);
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_VIDEOCHANNELSINFO& out)
{
    const DuzADE::Json::Value& info = CheckedJson::Member(params, "info");
    const DuzADE::Json::Value& input = CheckedJson::Member(info, "Input");
    readList(CheckedJson::Member(input, "Thermography"), out.stuInputChannels.stuThermography);
    readList(CheckedJson::Member(input, "MultiPreview"), out.stuInputChannels.stuMultiPreview);
    readList(CheckedJson::Member(input, "PIP"), out.stuInputChannels.stuPIP);
    readList(CheckedJson::Member(input, "CompressPlay"), out.stuInputChannels.stuCompressPlay);
    readList(CheckedJson::Member(input, "SD"), out.stuInputChannels.stuSD);
    const DuzADE::Json::Value& output = CheckedJson::Member(info, "Output");
    readList(CheckedJson::Member(output, "VGA"), out.stuOutputChannels.stuVGA);
    readList(CheckedJson::Member(output, "TV"), out.stuOutputChannels.stuTV);
    return true;
}

bool serialize(const tagNET_IN_WLAN_ACCESSPOINT& in, DuzADE::Json::Value& params)
{
    const size_t length = strnlen(in.szSSID, sizeof in.szSSID);
    if (length) params["SSID"] = std::string(in.szSSID, length);
    params["Name"] = "eth2";
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_WLAN_ACCESSPOINT& out)
{
    const DuzADE::Json::Value& devices = CheckedJson::Member(params, "wlanDevice");
    out.nCount = devices.isArray() ? std::min(64, static_cast<int>(devices.size())) : 0;
    for (int i = 0; i < out.nCount; ++i) {
        const DuzADE::Json::Value& device = devices[i];
        tagNET_WLAN_ACCESSPOINT_INFO& point = out.stuInfo[i];
        GetJsonString(CheckedJson::Member(device, "SSID"), point.szSSID, sizeof point.szSSID, true);
        point.nStrength = CheckedJson::IntOr(CheckedJson::Member(device, "Strength"));
        point.nAuthMode = CheckedJson::IntOr(CheckedJson::Member(device, "AuthMode"));
        point.nEncrAlgr = CheckedJson::IntOr(CheckedJson::Member(device, "EncrAlgr"));
    }
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_LINKCHANNELS& out)
{
    out.nChannelCount = readNumbers(CheckedJson::Member(params, "linkList"), out.nChannels, 512);
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_ALLLINKCHANNELS& out)
{
    const DuzADE::Json::Value& lists = CheckedJson::Member(params, "linkList");
    out.nListCount = lists.isArray() ? std::min(64, static_cast<int>(lists.size())) : 0;
    for (int i = 0; i < out.nListCount; ++i) out.nChannelCounts[i] = readNumbers(lists[i], out.nChannels[i], 512);
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_VIDEOOUTPUTCHANNELS& out)
{
    out.nMaxLocal = CheckedJson::IntOr(CheckedJson::Member(CheckedJson::Member(params, "channelCountInfo"), "MaxLocal"));
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_WORKGROUP_NAMES& out)
{
    const DuzADE::Json::Value& list = CheckedJson::Member(params, "list");
    out.nCount = list.isArray() ? std::min(64, static_cast<int>(list.size())) : 0;
    for (int i = 0; i < out.nCount; ++i) GetJsonString(list[i], out.szNames[i], sizeof out.szNames[i], true);
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_WORKGROUP_INFO& out)
{
    const DuzADE::Json::Value& info = CheckedJson::Member(params, "info");
    const int state = nametable::find(s_strWorkGroupState, CheckedJson::StringOrBoolText(CheckedJson::Member(info, "State")));
    out.emState = state < 0 ? 0 : state;
    out.nTotalSpace = CheckedJson::IntOr(CheckedJson::Member(info, "TotalSpace"));
    out.nFreeSpace = CheckedJson::IntOr(CheckedJson::Member(info, "FreeSpace"));
    return true;
}
