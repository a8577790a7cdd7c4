#include "rpc/LinkWorkGroupReaders.h"

#include <algorithm>

#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"

using jsonread::member;

namespace {

const char* const s_strWorkGroupState[] = {"", "Normal", "Ruined", "Error"};

// At most `capacity` integers of the array `list` into `values`: their number.
int readNumbers(const DuzADE::Json::Value& list, int* values, int capacity)
{
    if (!list.isArray()) return 0;
    const int count = std::min(capacity, static_cast<int>(list.size()));
    for (int i = 0; i < count; ++i) values[i] = jsonread::toInt(list[i]);
    return count;
}

} // namespace

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_LINKCHANNELS& out)
{
    out.nChannelCount = readNumbers(member(params, "linkList"), out.nChannels, 512);
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_ALLLINKCHANNELS& out)
{
    const DuzADE::Json::Value& lists = member(params, "linkList");
    out.nListCount = lists.isArray() ? std::min(64, static_cast<int>(lists.size())) : 0;
    for (int i = 0; i < out.nListCount; ++i) out.nChannelCounts[i] = readNumbers(lists[i], out.nChannels[i], 512);
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_VIDEOOUTPUTCHANNELS& out)
{
    out.nMaxLocal = jsonread::toInt(member(member(params, "channelCountInfo"), "MaxLocal"));
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_WORKGROUP_NAMES& out)
{
    const DuzADE::Json::Value& list = member(params, "list");
    out.nCount = list.isArray() ? std::min(64, static_cast<int>(list.size())) : 0;
    for (int i = 0; i < out.nCount; ++i) GetJsonString(list[i], out.szNames[i], sizeof out.szNames[i], true);
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_WORKGROUP_INFO& out)
{
    const DuzADE::Json::Value& info = member(params, "info");
    const int state = nametable::find(s_strWorkGroupState, jsonread::toText(member(info, "State")));
    out.emState = state < 0 ? 0 : state;
    out.nTotalSpace = jsonread::toInt(member(info, "TotalSpace"));
    out.nFreeSpace = jsonread::toInt(member(info, "FreeSpace"));
    return true;
}
