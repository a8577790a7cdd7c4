#include "Utils/LegacyUserOperations.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "Platform/StringFunctions.h"
#include "Platform/log_interface.h"

namespace {

#define OPERATION_LOG(code, ...)                                      \
    do {                                                              \
        SetBasicInfo("../Utils/Utils", __LINE__, LOG_LEVEL_ERROR);     \
        SDKLogTraceOut(static_cast<int>(code), __VA_ARGS__);          \
    } while (0)

// A text written into the caller's buffer, never past its capacity.
class OperationText {
public:
    OperationText(char* out, int capacity) : m_out(out), m_capacity(capacity) {}
    bool add(const std::string& text)
    {
        if (m_position + static_cast<long>(text.size()) > m_capacity) return false;
        memcpy(m_out + m_position, text.data(), text.size());
        m_position += static_cast<int>(text.size());
        return true;
    }
    bool field(const std::string& text) { return add(text) && add(":"); }
    // The right list; `result` gets ConstructRightCode's result.
    bool rights(unsigned int* codes, unsigned int count, int& result)
    {
        int length = 0;
        result = ConstructRightCode(m_out + m_position, codes, static_cast<int>(count), &length, m_capacity - m_position);
        if (result != 0) return false;
        m_position += length;
        return true;
    }
    int position() const { return m_position; }

private:
    char* m_out;
    int m_capacity;
    int m_position = 0;
};

// Local text to UTF-8 (a copy on this system) of a field of `width` bytes.
std::string toUtf8(const char* field, size_t width)
{
    const size_t length = strnlen(field, width);
    std::string out(length, '\0');
    Change_Assic_UTF8(field, static_cast<int>(length), &out[0], static_cast<int>(length));
    return out;
}

std::string raw(const char* field, size_t width)
{
    return std::string(field, strnlen(field, width));
}

std::string number(uint32_t value)
{
    char digits[16];
    return itoa(static_cast<int>(value), digits, 10);
}

bool specialOn(void* special)
{
    return reinterpret_cast<intptr_t>(special) == 1;
}

} // namespace

int ConstructRightCode(char* out, unsigned int* codes, int count, int* length, int capacity)
{
    if (!out || !codes || !length) return -1;
    if (count <= 0) {
        *length = 0;
        return 0;
    }
    int position = 0;
    for (int i = 0; i < count; ++i) {
        char digits[16];
        const int size = snprintf(digits, sizeof digits, "%u%s", codes[i], i + 1 < count ? "," : "");
        if (position + size > capacity) return -1;
        memcpy(out + position, digits, static_cast<size_t>(size));
        position += size;
    }
    *length = position;
    return 0;
}

int BulidUserInfoBuf(int type, void* record, void* old, char* out, int* length, int capacity, void* special)
{
    if (!record || !out || !length || type < 0 || type > 6) return -1;
    if ((type == 2 || type == 5 || type == 6) && !old) return -1;
    OperationText text(out, capacity);
    int rightsResult = 0;
    bool ok = true;
    auto name8 = [&](const char* field) {
        const std::string value = toUtf8(field, 8);
        ok = ok && value.size() <= 8;
        return value;
    };
    auto memo32 = [&](const char* field) {
        const std::string value = toUtf8(field, 32);
        ok = ok && value.size() <= 32;
        return value;
    };
    if (type <= 2) {
        auto* group = static_cast<_USER_GROUP_INFO*>(record);
        auto* before = static_cast<_USER_GROUP_INFO*>(old);
        switch (type) {
        case 0:
            ok = text.field(number(group->dwID)) && text.field(name8(group->name)) &&
                 text.rights(group->rights, group->dwRightNum, rightsResult) && text.add(":") &&
                 text.add(memo32(group->memo));
            break;
        case 1:
            ok = text.add(name8(group->name));
            break;
        default:
            ok = text.field(name8(before->name)) && text.field(number(before->dwID)) &&
                 text.field(name8(group->name)) && text.rights(group->rights, group->dwRightNum, rightsResult) &&
                 text.add(":") && text.add(memo32(group->memo));
        }
    } else {
        auto* user = static_cast<_USER_INFO*>(record);
        auto* before = static_cast<_USER_INFO*>(old);
        const std::string extra = specialOn(special) ? (user->dwReusable ? ":1" : ":0") : "";
        switch (type) {
        case 3:
            ok = text.field(number(user->dwID)) && text.field(name8(user->name)) &&
                 text.field(raw(user->passWord, 8)) && text.field(number(user->dwGroupID)) &&
                 text.rights(user->rights, user->dwRightNum, rightsResult) && text.add(":") &&
                 text.add(memo32(user->memo)) && text.add(extra);
            break;
        case 4:
            ok = text.add(name8(user->name));
            break;
        case 5:
            ok = text.field(name8(before->name)) && text.field(number(before->dwID)) &&
                 text.field(name8(user->name)) && text.field(raw(before->passWord, 8)) &&
                 text.field(number(user->dwGroupID)) && text.rights(user->rights, user->dwRightNum, rightsResult) &&
                 text.add(":") && text.add(memo32(user->memo)) && text.add(extra);
            break;
        default:
            ok = text.field(name8(before->name)) && text.field(raw(before->passWord, 8)) &&
                 text.field(raw(user->passWord, 8)) && text.add(raw(user->passWord, 8));
        }
    }
    if (!ok) return -1;
    *length = text.position();
    return 0;
}

namespace {

// The 16-character groups (100 or 1024 rights) into the current record.
template <class Group16>
void translateGroup(const Group16* group, _USER_GROUP_INFO_EX2* target)
{
    target->dwID = group->dwID;
    memcpy(target->name, group->name, 16);
    target->dwRightNum = group->dwRightNum;
    memcpy(target->rights, group->rights, sizeof group->rights);
    memcpy(target->memo, group->memo, sizeof target->memo);
    target->dwSize = sizeof *target;
}

// A group in the current layout, from any of the three layouts.
bool loadGroup(void* record, int layout, _USER_GROUP_INFO_EX2& group, size_t& nameWidth)
{
    memset(&group, 0, sizeof group);
    group.dwSize = sizeof group;
    if (layout == 2) {
        InterfaceParamConvert(static_cast<_USER_GROUP_INFO_EX2*>(record), &group);
        nameWidth = sizeof group.name;
        return true;
    }
    nameWidth = 16;
    if (layout == 1)
        translateGroup(static_cast<_USER_GROUP_INFO_NEW*>(record), &group);
    else
        translateGroup(static_cast<_USER_GROUP_INFO_EX*>(record), &group);
    // A right count beyond what the record holds is cut to it.
    const uint32_t capacity = layout == 1 ? 1024 : 100;
    if (group.dwRightNum > capacity) group.dwRightNum = capacity;
    return true;
}

// A user in the current layout; false for a current record without its size.
bool loadUser(void* record, int layout, _USER_INFO_NEW& user, size_t& nameWidth)
{
    memset(&user, 0, sizeof user);
    if (layout == 0) {
        const auto* from = static_cast<_USER_INFO_EX*>(record);
        user.dwSize = sizeof user;
        user.dwID = from->dwID;
        user.dwGroupID = from->dwGroupID;
        memcpy(user.name, from->name, 16);
        memcpy(user.passWord, from->passWord, 16);
        user.dwRightNum = from->dwRightNum < 100 ? from->dwRightNum : 100;
        memcpy(user.rights, from->rights, sizeof from->rights);
        memcpy(user.memo, from->memo, sizeof user.memo);
        user.dwFouctionMask = from->dwFouctionMask;
        nameWidth = 16;
        return true;
    }
    const auto* from = static_cast<_USER_INFO_NEW*>(record);
    if (from->dwSize == 0) return false;
    // Copied as far as the record's own size reaches.
    memcpy(&user, from, from->dwSize < sizeof user ? from->dwSize : sizeof user);
    user.dwRightNum = user.dwRightNum < 1024 ? user.dwRightNum : 1024;
    nameWidth = sizeof user.name;
    return true;
}

// A name or password value: the first `limit` bytes of the field (a longer
// value is cut), refused when conversion makes it longer than `limit`.
bool limited(const char* field, size_t width, int limit, bool convert, std::string& value)
{
    const size_t most = static_cast<size_t>(limit < 0 ? 0 : limit);
    const size_t take = most < width ? most : width;
    value = convert ? toUtf8(field, take) : raw(field, take);
    return value.size() <= most;
}

} // namespace

int BulidUserInfoBufEx(int type, void* record, void* old, char* out, int* length, int capacity, int maxNameLength,
                       int maxPasswordLength, void* special, int layout)
{
    if (!record || !out || !length) {
        OPERATION_LOG(0x90000001, "opParam or buf is null or buflen is 0");
        return -1;
    }
    if (type < 0 || type > 6) {
        OPERATION_LOG(0x90000001, "invalid type, ant return -1");
        return -1;
    }
    if (type == 2 && !old) {
        OPERATION_LOG(0x90000001, "subParam NULL");
        return -1;
    }
    if ((type == 5 || type == 6) && !old) {
        OPERATION_LOG(0x90000001, "subParam error, subParam is null");
        return -1;
    }
    OperationText text(out, capacity);
    int rightsResult = 0;
    std::string name, oldName, password, oldPassword, memo;

    // A value over its limit logs the type's message with its length and the limit.
    auto check = [&](bool fits, const std::string& value, const char* message, int limit) {
        if (!fits) OPERATION_LOG(0x90000000, message, static_cast<int>(value.size()), limit);
        return fits;
    };
    auto rightsFailed = [&](const char* message) {
        OPERATION_LOG(0x90000000, message, rightsResult, text.position(), capacity);
        return -1;
    };

    if (type <= 2) {
        _USER_GROUP_INFO_EX2 group, before;
        size_t width = 0;
        loadGroup(record, layout, group, width);
        if (old) loadGroup(old, layout, before, width);
        if (type == 0) {
            if (!check(limited(group.name, width, maxNameLength, true, name), name,
                       "group name too long, sublen = %d nMaxLength = %d", maxNameLength))
                return -1;
            memo = toUtf8(group.memo, sizeof group.memo);
            if (!text.field(number(group.dwID)) || !text.field(name) ||
                !text.rights(group.rights, group.dwRightNum, rightsResult) || !text.add(":"))
                return rightsFailed("parse group right list error, return %d and pos + sublen = %d maxlen = %d");
            if (!check(memo.size() <= 32, memo, "group memo too long, subLen = %d max memo length = %d", 32) ||
                !text.add(memo))
                return -1;
        } else if (type == 1) {
            if (!check(limited(group.name, width, maxNameLength, true, name), name,
                       "user group name length too long, subLen = %d nMaxLength = %d", maxNameLength) ||
                !text.add(name))
                return -1;
        } else {
            if (!check(limited(before.name, width, maxNameLength, true, oldName), oldName,
                       "old group name length too long, subLen = %d nMaxLength = %d", maxNameLength) ||
                !check(limited(group.name, width, maxNameLength, true, name), name,
                       "new group name too long, subLen = %d nMaxLength = %d", maxNameLength))
                return -1;
            if (!text.field(oldName) || !text.field(number(before.dwID)) || !text.field(name) ||
                !text.rights(group.rights, group.dwRightNum, rightsResult) || !text.add(":"))
                return rightsFailed("parse group rights error, ret = %d pos + subLen = %d maxlen = %d");
            memo = toUtf8(group.memo, sizeof group.memo);
            if (!check(memo.size() <= 32, memo, "new group memo too long, subLen = %d memo length = %d", 32) ||
                !text.add(memo))
                return -1;
        }
        *length = text.position();
        return 0;
    }

    _USER_INFO_NEW user, before;
    size_t width = 0;
    if (!loadUser(record, layout, user, width) || (old && !loadUser(old, layout, before, width))) {
        OPERATION_LOG(0x90000001, type == 6 ? "dwSize error, dwSize is null" : "dwsize error, dwsize is 0");
        return -1;
    }
    const size_t passwordWidth = layout == 0 ? 16 : sizeof user.passWord;
    const std::string extra = specialOn(special) ? (user.dwFouctionMask ? ":1" : ":0") : "";
    switch (type) {
    case 3:
        if (!check(limited(user.name, width, maxNameLength, true, name), name,
                   "user name is too long, sublen = %d max length = %d", maxNameLength) ||
            !check(limited(user.passWord, passwordWidth, maxPasswordLength, false, password), password,
                   "password is too long, sublen = %d max password length = %d", maxPasswordLength))
            return -1;
        if (!text.field(number(user.dwID)) || !text.field(name) || !text.field(password) ||
            !text.field(number(user.dwGroupID)) || !text.rights(user.rights, user.dwRightNum, rightsResult) ||
            !text.add(":"))
            return rightsFailed("parse user right list error, ret = %d pos + subLen = %d maxlen = %d");
        memo = toUtf8(user.memo, sizeof user.memo);
        if (!check(memo.size() <= 32, memo, "memo is too long, sublen = %d max memo length = %d", 32) ||
            !text.add(memo) || !text.add(extra))
            return -1;
        break;
    case 4:
        if (!check(limited(user.name, width, maxNameLength, true, name), name,
                   "user name is too long, sublen = %d max length = %d", maxNameLength) ||
            !text.add(name))
            return -1;
        break;
    case 5:
        if (!check(limited(before.name, width, maxNameLength, true, oldName), oldName,
                   "old user name is too long, sublen = %d max length = %d", maxNameLength) ||
            !check(limited(user.name, width, maxNameLength, true, name), name,
                   "new user name is too long, sublen = %d max length = %d", maxNameLength) ||
            !check(limited(before.passWord, passwordWidth, maxPasswordLength, false, oldPassword), oldPassword,
                   "old password is too long, sublen = %d max length = %d", maxPasswordLength))
            return -1;
        if (!text.field(oldName) || !text.field(number(before.dwID)) || !text.field(name) ||
            !text.field(oldPassword) || !text.field(number(user.dwGroupID)) ||
            !text.rights(user.rights, user.dwRightNum, rightsResult) || !text.add(":"))
            return rightsFailed("new user right list parse error, ret = %d pos + subLen = %d maxlen = %d");
        memo = toUtf8(user.memo, sizeof user.memo);
        if (!check(memo.size() <= 32, memo, "new user memo is too long, subLen = %d max memo length = %d", 32) ||
            !text.add(memo) || !text.add(extra))
            return -1;
        break;
    default:
        if (!check(limited(before.name, width, maxNameLength, true, oldName), oldName,
                   "old user name is too long, subLen = %d max length = %d", maxNameLength) ||
            !check(limited(before.passWord, passwordWidth, maxPasswordLength, false, oldPassword), oldPassword,
                   "old user password is too long, subLen = %d max length = %d", maxPasswordLength) ||
            !check(limited(user.passWord, passwordWidth, maxPasswordLength, false, password), password,
                   "new user password is too long, subLen = %d max length = %d", maxPasswordLength))
            return -1;
        if (!text.field(oldName) || !text.field(oldPassword) || !text.field(password) || !text.add(password))
            return -1;
    }
    *length = text.position();
    return 0;
}

void TranslateOldToNewStruct(int type, void* to, void* from)
{
    if (!to || !from) return;
    switch (type) {
    case 1:
        translateGroup(static_cast<_USER_GROUP_INFO_EX*>(from), static_cast<_USER_GROUP_INFO_EX2*>(to));
        break;
    case 2: {
        const auto* user = static_cast<_USER_INFO_EX*>(from);
        auto* target = static_cast<_USER_INFO_NEW*>(to);
        target->dwID = user->dwID;
        target->dwGroupID = user->dwGroupID;
        memcpy(target->name, user->name, 16);
        memcpy(target->passWord, user->passWord, 16);
        target->dwRightNum = user->dwRightNum;
        memcpy(target->rights, user->rights, sizeof user->rights);
        memcpy(target->memo, user->memo, sizeof target->memo);
        target->dwFouctionMask = user->dwFouctionMask;
        target->dwSize = sizeof *target;
        break;
    }
    case 3:
        translateGroup(static_cast<_USER_GROUP_INFO_NEW*>(from), static_cast<_USER_GROUP_INFO_EX2*>(to));
        break;
    default:
        break;
    }
}
