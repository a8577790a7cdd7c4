// RAID answers as a device sends them: the first byte picks the reader (add,
// modify, remove, SMART values), the second sets the element size of the
// caller's records the results are copied into; the rest is the JSON text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "rpc/RaidRequests.h"

namespace {

template <class T>
std::unique_ptr<T> zeroed()
{
    auto p = std::make_unique<T>();
    memset(static_cast<void*>(p.get()), 0, sizeof *p);
    p->dwSize = sizeof *p;
    return p;
}

// The request's results into a caller's structure whose elements are
// `step` bytes long.
template <class Out>
void copyOut(const Out& ours, uint8_t step)
{
    auto theirs = zeroed<Out>();
    memcpy(reinterpret_cast<char*>(theirs.get()) + 8, &step, 1);
    InterfaceParamConvert(&ours, theirs.get());
}

template <class In, class Out>
void change(const char* method, const std::string& text, uint8_t step)
{
    auto in = zeroed<In>();
    in->nRaidNum = 2;
    auto out = zeroed<Out>();
    for (auto& result : out->stuResults) result.dwSize = sizeof result;
    CReqRaidManagerChange<In, Out> request(method, *in, *out);
    request.Deserialize(text.c_str(), static_cast<int>(text.size()));
    copyOut(*out, step);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    switch (data[0] % 4) {
    case 0: change<tagNET_IN_RAID_ADD, tagNET_OUT_RAID_ADD>("RaidManager.add", text, data[1]); break;
    case 1: change<tagNET_IN_RAID_MODIFY, tagNET_OUT_RAID_MODIFY>("RaidManager.modify", text, data[1]); break;
    case 2: change<tagNET_IN_RAID_REMOVE, tagNET_OUT_RAID_REMOVE>("RaidManager.remove", text, data[1]); break;
    default: {
        CReqRaidManagerGetSubSmart request;
        request.Deserialize(text.c_str(), static_cast<int>(text.size()));
        auto out = zeroed<tagNET_OUT_RAID_GET_SUBSMART>();
        for (auto& info : out->stuSmartInfos) info.dwSize = sizeof info;
        out->nSmartNum = static_cast<int>(std::min<size_t>(request.GetSmartInfos().size(), 30));
        std::copy(request.GetSmartInfos().begin(), request.GetSmartInfos().begin() + out->nSmartNum, out->stuSmartInfos);
        copyOut(*out, data[1]);
        break;
    }
    }
    return 0;
}
