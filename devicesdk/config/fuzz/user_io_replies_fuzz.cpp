// Device answers of the user channel and the alarm I/O and work-state reads,
// by the first byte modulo 4: 0 a user-list reply packet through the read
// callback, the rights correction and the list parsers into both current
// layouts; 1 the same into the oldest layout; 2 an I/O reply (byte 1 picks
// the state record or the trigger-mode record); 3 a work-state reply packet
// and the disk answer.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "IOReplies.h"
#include "ReceiveData.h"
#include "UserChannel.h"
#include "UserSupport.h"
#include "config/DevConfig.h"
#include "config/IOControlTypes.h"
#include "manager/UserManageInfo.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"

namespace {

// The reply body as the read callback stores it, read by its length.
std::vector<char> storedBody(const uint8_t* packet, size_t size, int capacity)
{
    std::vector<char> buffer(static_cast<size_t>(capacity));
    int length = 0;
    receivedata_s wait(buffer.data(), capacity, &length);
    cfguser::QueryUserInfoFunc(nullptr, const_cast<uint8_t*>(packet), static_cast<unsigned int>(size),
                               reinterpret_cast<void*>(static_cast<intptr_t>(0)), &wait);
    buffer.resize(wait.result == 0 ? static_cast<size_t>(length) : 0);
    return buffer;
}

// One record of each kind for the whole run: the records are large.
template <class T, size_t Count = 1>
T* cleared()
{
    static T* records = static_cast<T*>(::operator new(sizeof(T) * Count));
    memset(static_cast<void*>(records), 0, sizeof(T) * Count);
    return records;
}

template <class Info, class Group>
void parseCurrent(std::vector<char>& body, int rights)
{
    Info* info = cleared<Info>();
    info->dwSize = sizeof(Info);
    for (auto& group : info->groupListEx) group.dwSize = sizeof group;
    std::string corrected = cfguser::CorrectRightsText(body.data(), static_cast<int>(body.size()));
    unsigned int count = 0;
    if (!corrected.empty()) ParseRightItemEx(&corrected[0], static_cast<int>(corrected.size()), info->rightList, &count, 0, rights);
    Group* groups = cleared<Group, 20>();
    if (!body.empty()) ParseGroupItemEx(body.data(), static_cast<int>(body.size()), groups, &count, 24, rights);
    info->dwGroupNum = count;
    static CDevConfig config(nullptr);
    config.SetGroupListInfo(info, groups);
    int reuses = 0;
    if (!body.empty())
        ParseUserItemEx(body.data(), static_cast<int>(body.size()), info->userList, &count, &reuses, 24, 24, rights);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const uint8_t* rest = data + 1;
    const size_t restSize = size - 1;
    switch (data[0] % 4) {
    case 0: {
        std::vector<char> body = storedBody(rest, restSize, 4096);
        parseCurrent<_USER_MANAGE_INFO_NEW, _USER_GROUP_INFO_EX2>(body, 1024);
        parseCurrent<USER_MANAGE_INFO_NEW_BAK, USER_GROUP_INFO_EX2_BAK>(body, 320);
        return 0;
    }
    case 1: {
        std::vector<char> body = storedBody(rest, restSize, 4096);
        _USER_MANAGE_INFO* info = cleared<_USER_MANAGE_INFO>();
        std::string corrected = cfguser::CorrectRightsText(body.data(), static_cast<int>(body.size()));
        ParseListInfo(0, &corrected[0], static_cast<int>(corrected.size()), info->rightList, &info->dwRightNum, nullptr);
        int reuses = 0;
        ParseListInfo(1, body.data(), static_cast<int>(body.size()), info->groupList, &info->dwGroupNum, nullptr);
        ParseListInfo(2, body.data(), static_cast<int>(body.size()), info->userList, &info->dwUserNum, &reuses);
        return 0;
    }
    case 2: {
        // The state record as the connection builds it (at most 20 states),
        // or the 24-byte trigger-mode record, into a buffer of the capacity byte 1 names.
        std::vector<uint8_t> record(rest + 1, rest + restSize);
        record.resize(24, 0);
        unsigned char states[20] = {};
        memcpy(states, record.data(), std::min<size_t>(20, record.size()));
        afk_alarm_info_s info{};
        info.nCount = record[0] % 21;
        info.pStates = states;
        info.bFlag = record[1];
        info.nResult = record[2];
        std::vector<char> buffer(rest[0] % 32);
        int count = 0;
        receivedata_s wait(buffer.empty() ? nullptr : buffer.data(), static_cast<int>(buffer.size()), &count);
        const bool modes = record[3] & 1;
        cfgio::QueryIOControlStateFunc(nullptr, modes ? record.data() : reinterpret_cast<unsigned char*>(&info),
                                       modes ? 24u : static_cast<unsigned int>(sizeof info),
                                       reinterpret_cast<void*>(static_cast<intptr_t>(modes ? 1 : 0)), &wait);
        return 0;
    }
    default: {
        NET_DEV_WORKSTATE* state = cleared<NET_DEV_WORKSTATE>();
        receivedata_s wait(reinterpret_cast<char*>(state), sizeof *state, nullptr);
        std::vector<uint8_t> packet(rest, rest + restSize);
        cfgio::QueryDEVWorkStateFunc(nullptr, packet.data(), static_cast<unsigned int>(packet.size()), nullptr, &wait);
        cfgio::ReadDiskEntries(packet.data(), static_cast<int>(packet.size()), *state);
        return 0;
    }
    }
}
