#include "rpc/ArmModeSerializers.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <strings.h>

#include "rpc/JsonRead.h"
#include "rpc/PasswordProof.h"

namespace {

// The words of "State" through `table` (any case, at most 63 characters
// compared) into as many slots as the count says.
template <size_t N>
void readStates(const DuzADE::Json::Value& params, const char* const (&table)[N], int& count, int (&slots)[128])
{
    const DuzADE::Json::Value& states = params["State"];
    count = static_cast<int>(std::min(states.isArray() || states.isObject() ? states.size() : 0u, 128u));
    for (int i = 0; i < count; ++i) {
        const std::string word = CheckedJson::StringOrBoolText(states[static_cast<unsigned>(i)]).substr(0, 63);
        slots[i] = 0;
        for (size_t k = 0; k < N; ++k)
            if (strcasecmp(word.c_str(), table[k]) == 0) slots[i] = static_cast<int>(k) + 1;
    }
}

} // namespace

bool serialize(const tagNET_IN_SET_DEFENCEMODE& in, DuzADE::Json::Value& params)
{
    params["pwd"] = PasswordProof(std::string(in.szDevPwd, strnlen(in.szDevPwd, sizeof in.szDevPwd)).c_str());
    params["channel"] = in.nChannel;
    if (in.emMode == 1) params["mode"] = "Arming";
    if (in.emMode == 2) params["mode"] = "Disarming";
    return true;
}

bool serialize(const tagNET_IN_GET_DEFENCEMODE& in, DuzADE::Json::Value& params)
{
    const int count = std::min(in.nChannelNum, 128);
    for (int i = 0; i < count; ++i) params["channel"].append(in.nChannel[i]);
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_DEFENCEMODE& out)
{
    static const char* const kModes[] = {"Arming", "Disarming"};
    readStates(params, kModes, out.nModeNum, out.emMode);
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_SUBSYSTEMMODE& out)
{
    static const char* const kStates[] = {"active",       "inactive",     "undistributed",
                                          "AllArming",    "AllDisarming", "PartArming"};
    readStates(params, kStates, out.nStateNum, out.emState);
    return true;
}
