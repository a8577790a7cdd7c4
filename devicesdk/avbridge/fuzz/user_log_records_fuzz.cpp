// The conversions of what the library lists for users, groups and logs,
// over records taken from the input: a group's or user's right names and
// channel lists expanded against device counts, and a log entry copied
// between two versions of the entry record. The first byte picks the case;
// the next five are the device's channel counts.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "Utils/LegacyUserTexts.h"
#include "avbridge/AVDuzADEMgr.h"
#include "Utils/TimeFunctions.h"
#include "devicesdk/DeviceLogSdk.h"

namespace {

template <class Record>
std::unique_ptr<Record> recordFrom(const uint8_t*& data, size_t& size)
{
    auto record = std::make_unique<Record>();
    memset(record.get(), 0, sizeof(Record));
    const size_t taken = size < sizeof(Record) ? size : sizeof(Record);
    memcpy(record.get(), data, taken);
    data += taken, size -= taken;
    return record;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 6) return 0;
    const uint8_t choice = data[0] % 3;
    const int in = data[1], out = data[2], exIn = data[3], exOut = data[4], access = data[5];
    data += 6, size -= 6;
    switch (choice) {
    case 0: {
        const auto group = recordFrom<AV_DUZADE::tagAV_User_Group>(data, size);
        auto converted = std::make_unique<_USER_GROUP_INFO_EX2>();
        converted->dwSize = sizeof(*converted);
        g_AVDuzADEMgr.ConvertGroupInfoNew(in, out, exIn, exOut, access, *group, converted.get());
        break;
    }
    case 1: {
        const auto user = recordFrom<AV_DUZADE::tagAV_User_Info>(data, size);
        const auto group = recordFrom<AV_DUZADE::tagAV_User_Group>(data, size);
        auto converted = std::make_unique<_USER_INFO_NEW>();
        converted->dwSize = sizeof(*converted);
        g_AVDuzADEMgr.ConvertUserInfoNew(in, out, exIn, exOut, access, group.get(), 1, user.get(), *converted, 1);
        break;
    }
    default: {
        // Both sizes come from the input, each no larger than the record.
        const auto from = recordFrom<tagNET_LOG_INFO>(data, size);
        tagNET_LOG_INFO to{};
        to.dwSize = from->dwSize % (sizeof(to) + 1);
        to.stuLogMsg.dwSize = from->stuLogMsg.dwSize % (sizeof(to.stuLogMsg) + 1);
        from->dwSize %= sizeof(*from) + 1;
        from->stuLogMsg.dwSize %= sizeof(from->stuLogMsg) + 1;
        CAVDuzADEMgr::ParamConvert(from.get(), &to);
        break;
    }
    }
    return 0;
}
