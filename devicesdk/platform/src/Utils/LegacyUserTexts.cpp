#include "Utils/LegacyUserTexts.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "Platform/StringFunctions.h"
#include "Platform/log_interface.h"
#include "TextFields.h"
#include "Utils/Utils_StrParser.h"
#include "devicesdk/SdkCodes.h"
#include "CheckedText.h"

using devsdk_text::Field;
using devsdk_text::fieldNumber;
using devsdk_text::fieldString;
using devsdk_text::FieldWalker;

namespace {
constexpr int kListEntryLimit = 1024;

#define USER_LOG(code, ...)                                          \
    do {                                                             \
        SetBasicInfo("../Utils/Utils", __LINE__, LOG_LEVEL_ERROR);    \
        SDKLogTraceOut(static_cast<int>(code), __VA_ARGS__);         \
    } while (0)

// Names and memos arrive in UTF-8; local text is UTF-8 too, so this is a copy
// of exactly the field's bytes (the caller cleared the record).
void copyConverted(const Field& field, char* out)
{
    ConvertUtf8ToAnsi(field.data, field.length, out, field.length + 1);
}

void copyConverted(const std::string& word, char* out, int fieldSize)
{
    ConvertUtf8ToAnsi(word.c_str(), static_cast<int>(word.size()), out, fieldSize);
}

bool numberOfAtMost32(const Field& field, uint32_t& value)
{
    if (field.length > 32) return false;
    char digits[33] = {};
    memcpy(digits, field.data, static_cast<size_t>(field.length));
    value = CheckedText::CastWhole<uint32_t>(digits);
    return true;
}

int clampLimit(int limit, int most)
{
    return limit < 0 ? 0 : limit > most ? most : limit;
}

// The rights word of an extended entry: at most `limit` numbers are stored.
template <size_t N>
void readRights(const std::string& word, uint32_t (&rights)[N], uint32_t& count, int maxRights)
{
    CStrParse numbers;
    numbers.setSpliter(",");
    numbers.Parse(word);
    const size_t limit = static_cast<size_t>(clampLimit(maxRights, static_cast<int>(N)));
    count = static_cast<uint32_t>(numbers.Size() < limit ? numbers.Size() : limit);
    for (uint32_t i = 0; i < count; ++i) rights[i] = static_cast<uint32_t>(numbers.getValue(static_cast<int>(i)));
}

} // namespace

int ParseRightCode(char* text, int length, unsigned int* codes, unsigned int* count)
{
    if (!text || !codes || length < 0) return -1;
    if (length == 0) return 0;
    FieldWalker walker(text, length, ",");
    Field field;
    unsigned int stored = 0;
    while (walker.next(field)) {
        if (!field.last && stored + 1 >= 100) return -1;
        if (field.length > 7) return -1;
        char digits[8] = {};
        memcpy(digits, field.data, static_cast<size_t>(field.length));
        codes[stored++] = CheckedText::CastWhole<unsigned int>(digits);
    }
    if (count) *count = stored;
    return 0;
}

int ParseRightItem(char* text, int length, _OPR_RIGHT* right)
{
    if (!text || !right) {
        USER_LOG(static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                 "ParseRightItem: invalid parameter, input buf = %p, rItem = %p", static_cast<void*>(text),
                 static_cast<void*>(right));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (length < 0) {
        USER_LOG(static_cast<int>(CLIENT_ERR_BAD_REPLY), "ParseRightItem: parse data error!");
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    if (length == 0) return 0;
    FieldWalker walker(text, length, ":");
    Field field;
    for (int index = 0; walker.next(field); ++index) {
        if (index == 0) {
            if (field.length > 31) {
                USER_LOG(static_cast<int>(CLIENT_ERR_BAD_REPLY), "ParseRightItem: return id length is max than %d", 32);
                return static_cast<int>(CLIENT_ERR_BAD_REPLY);
            }
            int id = 0;
            fieldNumber(field, id);
            right->dwID = static_cast<uint32_t>(id);
        } else if (index == 1) {
            if (field.length > 32) {
                USER_LOG(static_cast<int>(CLIENT_ERR_BAD_REPLY), "ParseRightItem: name's length is max then %d!", 32);
                return static_cast<int>(CLIENT_ERR_BAD_REPLY);
            }
            memcpy(right->name, field.data, static_cast<size_t>(field.length));
        } else if (index == 2 && field.last) {
            if (field.length > 32) {
                USER_LOG(static_cast<int>(CLIENT_ERR_BAD_REPLY), "ParseRightItem: memo's length is max then %d!", 32);
                return static_cast<int>(CLIENT_ERR_BAD_REPLY);
            }
            memcpy(right->memo, field.data, static_cast<size_t>(field.length));
            return 0;
        } else {
            USER_LOG(static_cast<int>(CLIENT_ERR_BAD_REPLY), "ParseRightItem: unkonw item index %d", index + 1);
            return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        }
        if (field.last) break;
    }
    USER_LOG(static_cast<int>(CLIENT_ERR_BAD_REPLY), "ParseRightItem: parse data error!");
    return static_cast<int>(CLIENT_ERR_BAD_REPLY);
}

int ParseGroupItem(char* text, int length, _USER_GROUP_INFO* group)
{
    if (!text || !group || length < 0) return -1;
    if (length == 0) return 0;
    FieldWalker walker(text, length, ":");
    Field field;
    for (int index = 0; walker.next(field); ++index) {
        switch (index) {
        case 0:
            if (field.last || !numberOfAtMost32(field, group->dwID)) return -1;
            break;
        case 1:
            if (field.last || field.length > 8) return -1;
            copyConverted(field, group->name);
            break;
        case 2: {
            if (field.last) return -1;
            std::string rights = fieldString(field);
            if (ParseRightCode(&rights[0], field.length, group->rights, &group->dwRightNum) != 0) return -1;
            break;
        }
        case 3:
            if (!field.last || field.length > 32) return -1;
            copyConverted(field, group->memo);
            return 0;
        default:
            return -1;
        }
    }
    return -1;
}

int ParseUserItem(char* text, int length, _USER_INFO* user, void* special)
{
    if (!text || !user || !special || length < 0) return -1;
    if (length == 0) return 0;
    auto* specialFlag = static_cast<int*>(special);
    FieldWalker walker(text, length, ":");
    Field field;
    int index = 0;
    for (; walker.next(field); ++index) {
        switch (index) {
        case 0:
            if (!numberOfAtMost32(field, user->dwID)) return -1;
            break;
        case 1:
            if (field.length > 8) return -1;
            copyConverted(field, user->name);
            break;
        case 2:
            if (field.length > 8) return -1;
            memcpy(user->passWord, field.data, static_cast<size_t>(field.length));
            break;
        case 3:
            if (!numberOfAtMost32(field, user->dwGroupID)) return -1;
            break;
        case 4: {
            if (field.length > 800) return -1;
            std::string rights = fieldString(field);
            if (ParseRightCode(&rights[0], field.length, user->rights, &user->dwRightNum) != 0) return -1;
            break;
        }
        case 5:
            if (field.length > 32) return -1;
            copyConverted(field, user->memo);
            user->memo[31] = '\0';
            break;
        case 6:
            if (!field.last || field.length > 1) return -1;
            user->dwReusable = !(field.length == 1 && field.data[0] == '0');
            *specialFlag = 1;
            return 0;
        default:
            return -1;
        }
        if (field.last) break;
    }
    if (index != 5) return -1;
    user->dwReusable = 0;
    *specialFlag = 0;
    return 0;
}

int ParseListInfo(int type, char* text, int length, void* records, unsigned int* count, void* special)
{
    static const int kMaxEntries[] = {100, 20, 200};
    if (!text || !records || length < 0 || type < 0 || type > 2) return -1;
    if (length == 0) return 0;
    FieldWalker walker(text, length, "&&");
    Field entry;
    int result = 0;
    int entries = 0;
    while (walker.next(entry)) {
        if (!entry.last && entries == kMaxEntries[type] - 1) return -1;
        if (entries >= kMaxEntries[type] || entry.length > kListEntryLimit) return -1;
        char work[kListEntryLimit + 1] = {};
        memcpy(work, entry.data, static_cast<size_t>(entry.length));
        switch (type) {
        case 0:
            result = ParseRightItem(work, entry.length, static_cast<_OPR_RIGHT*>(records) + entries);
            break;
        case 1:
            result = ParseGroupItem(work, entry.length, static_cast<_USER_GROUP_INFO*>(records) + entries);
            break;
        default:
            result = ParseUserItem(work, entry.length, static_cast<_USER_INFO*>(records) + entries, special);
        }
        if (result != 0) return -1;
        ++entries;
    }
    if (count) *count = static_cast<unsigned int>(entries);
    return result;
}

int ParseRightItemEx(char* text, int length, _OPR_RIGHT_NEW* rights, unsigned int* count, int, int maxCount)
{
    if (!text || !rights || !count) {
        USER_LOG(static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                 "ParseRightItemEx: invalid parameter, input buf = %p, rItem = %p, dwListLength = %p",
                 static_cast<void*>(text), static_cast<void*>(rights), static_cast<void*>(count));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (length == 0) return 0;
    CStrParse entries;
    entries.setSpliter("&&");
    if (length < 0 || !entries.Parse(std::string(text, static_cast<size_t>(length)))) {
        USER_LOG(static_cast<int>(CLIENT_ERR_BAD_REPLY), "ParseRightItemEx: parse data error!");
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    const size_t n = entries.Size() < static_cast<size_t>(maxCount < 0 ? 0 : maxCount) ? entries.Size()
                                                                                        : static_cast<size_t>(maxCount < 0 ? 0 : maxCount);
    *count = static_cast<unsigned int>(n);
    for (size_t i = 0; i < n; ++i) {
        CStrParse words;
        if (!words.Parse(entries.getWord(static_cast<int>(i)))) {
            USER_LOG(static_cast<int>(CLIENT_ERR_BAD_REPLY), "ParseRightItemEx: parse %dth element failed!",
                     static_cast<int>(i));
            return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        }
        _OPR_RIGHT_NEW& right = rights[i];
        right.dwID = static_cast<uint32_t>(words.getValue(0));
        const std::string name = words.getWord(1);
        if (name.size() > 32) {
            USER_LOG(static_cast<int>(CLIENT_ERR_BAD_REPLY), "ParseRightItemEx: name's length is max then %d!", 32);
            return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        }
        memcpy(right.name, name.data(), name.size());
        right.name[31] = '\0';
        const std::string memo = words.getWord(2);
        if (memo.size() > 32) {
            USER_LOG(static_cast<int>(CLIENT_ERR_BAD_REPLY), "ParseRightItemEx: MEMO's length is max then %d!", 32);
            return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        }
        copyConverted(memo, right.memo, sizeof right.memo);
        right.dwSize = sizeof right;
    }
    return 0;
}

namespace {

// Splits an extended list at "&&" after the shared argument checks; false
// (with `result` set) when the reading ends here.
bool splitExtendedList(char* text, int length, bool pointersValid, CStrParse& entries, int& result,
                       const char* emptyMessage, const char* nullMessage, const char* splitMessage)
{
    result = 0;
    if (length == 0) {
        USER_LOG(0x90000001, "%s", emptyMessage);
        return false;
    }
    result = -1;
    if (!text || !pointersValid) {
        USER_LOG(0x90000001, "%s", nullMessage);
        return false;
    }
    entries.setSpliter("&&");
    if (length < 0 || !entries.Parse(std::string(text, static_cast<size_t>(length)))) {
        USER_LOG(0x90000000, "%s", splitMessage);
        return false;
    }
    return true;
}

template <class Group, size_t Rights>
int parseGroupsEx(char* text, int length, Group* groups, unsigned int* count, int maxNameLength, int maxRights,
                  const char* nameMessage)
{
    CStrParse entries;
    int result = 0;
    if (!splitExtendedList(text, length, groups && count, entries, result, "bufLen 0 invalid", "gpIterm or buf is null",
                           "parse buf failed"))
        return result;
    const size_t n = entries.Size() < 20 ? entries.Size() : 20;
    *count = static_cast<unsigned int>(n);
    const int nameLimit = clampLimit(maxNameLength, 127);
    for (size_t i = 0; i < n; ++i) {
        CStrParse words;
        if (!words.Parse(entries.getWord(static_cast<int>(i)))) {
            USER_LOG(0x90000000, "parse string(%d) failed", static_cast<int>(i));
            return -1;
        }
        Group& group = groups[i];
        group.dwID = static_cast<uint32_t>(words.getValue(0));
        const std::string name = words.getWord(1);
        if (static_cast<int>(name.size()) > nameLimit) {
            USER_LOG(0x90000000, nameMessage, static_cast<int>(name.size()), maxNameLength);
            return -1;
        }
        copyConverted(name, group.name, nameLimit + 1);
        readRights(words.getWord(2), group.rights, group.dwRightNum, maxRights);
        const std::string memo = words.getWord(3);
        if (memo.size() > 32) {
            USER_LOG(0x90000000, "parse memo failed, string length is %d, memo length is %d",
                     static_cast<int>(memo.size()), 32);
            return -1;
        }
        copyConverted(memo, group.memo, sizeof group.memo);
        group.dwSize = sizeof group;
    }
    return 0;
}

// The messages of the current and the older user layout.
struct UserMessages {
    unsigned int code;
    const char* name;
    const char* password;
    const char* memo;
    bool nameShowsPasswordLimit;
};

const UserMessages kNewUserMessages = {
    0x90004004, "parse string(1) failed, string length is %d, nMaxPWLen is %d",
    "parse string(2) failed, string length is %d, nMaxPWLen is %d",
    "parse string(5) failed, string length is %d, momo length is 32", true};
const UserMessages kOldUserMessages = {
    0x90000000, "parse name failed, string length is %d, nMaxLength is %d",
    "parse password failed, string length is %d, nMaxPWLen is %d",
    "parse memo failed, string length is %d, momo length is 32", false};

template <class User>
int parseUsersEx(char* text, int length, User* users, unsigned int* count, void* special, int maxNameLength,
                 int maxPasswordLength, int maxRights, const UserMessages& messages)
{
    CStrParse entries;
    int result = 0;
    if (!splitExtendedList(text, length, users && count && special, entries, result, "bufLen 0",
                           "buf or urItem or dwListLength or special is null!", "parse buf failed "))
        return result;
    const size_t n = entries.Size() < 200 ? entries.Size() : 200;
    *count = static_cast<unsigned int>(n);
    const int nameLimit = clampLimit(maxNameLength, 127);
    const int passwordLimit = clampLimit(maxPasswordLength, 127);
    for (size_t i = 0; i < n; ++i) {
        CStrParse words;
        if (!words.Parse(entries.getWord(static_cast<int>(i)))) {
            USER_LOG(0x90000000, "parse string(%d) failed", static_cast<int>(i));
            return -1;
        }
        User& user = users[i];
        user.dwID = static_cast<uint32_t>(words.getValue(0));
        const std::string name = words.getWord(1);
        if (static_cast<int>(name.size()) > nameLimit) {
            USER_LOG(messages.code, messages.name, static_cast<int>(name.size()),
                     messages.nameShowsPasswordLimit ? maxPasswordLength : maxNameLength);
            return -1;
        }
        copyConverted(name, user.name, nameLimit + 1);
        const std::string password = words.getWord(2);
        if (static_cast<int>(password.size()) > passwordLimit) {
            USER_LOG(messages.code, messages.password, static_cast<int>(password.size()), maxPasswordLength);
            return -1;
        }
        memcpy(user.passWord, password.data(), password.size());
        user.dwGroupID = static_cast<uint32_t>(words.getValue(3));
        readRights(words.getWord(4), user.rights, user.dwRightNum, maxRights);
        const std::string memo = words.getWord(5);
        if (memo.size() > 32) {
            USER_LOG(messages.code, messages.memo, static_cast<int>(memo.size()));
            return -1;
        }
        copyConverted(memo, user.memo, sizeof user.memo);
        user.dwFouctionMask = words.Size() > 6 ? static_cast<uint32_t>(words.getValue(6)) : 0;
        user.dwSize = sizeof user;
        *static_cast<int*>(special) = 1;
    }
    return 0;
}

template <class Group>
void convertGroup(const Group* from, Group* to)
{
    if (!from || !to || from->dwSize == 0 || to->dwSize == 0) return;
    auto reaches = [](const Group* record, size_t end) { return record->dwSize >= end; };
    const size_t idEnd = offsetof(Group, dwID) + sizeof from->dwID;
    const size_t nameEnd = offsetof(Group, name) + sizeof from->name;
    const size_t countEnd = offsetof(Group, dwRightNum) + sizeof from->dwRightNum;
    const size_t rightsEnd = offsetof(Group, rights) + sizeof from->rights;
    const size_t memoEnd = offsetof(Group, memo) + sizeof from->memo;
    if (!reaches(from, idEnd)) return;
    if (reaches(to, idEnd)) to->dwID = from->dwID;
    if (!reaches(from, nameEnd)) return;
    if (reaches(to, nameEnd)) snprintf(to->name, sizeof to->name, "%.127s", from->name);
    if (!reaches(from, countEnd)) return;
    if (reaches(to, countEnd)) to->dwRightNum = from->dwRightNum;
    if (!reaches(from, rightsEnd)) return;
    if (reaches(to, rightsEnd)) memcpy(to->rights, from->rights, sizeof to->rights);
    if (!reaches(from, memoEnd)) return;
    if (reaches(to, memoEnd)) snprintf(to->memo, sizeof to->memo, "%.31s", from->memo);
}

} // namespace

int ParseGroupItemEx(char* text, int length, _USER_GROUP_INFO_EX2* groups, unsigned int* count, int maxNameLength,
                     int maxRights)
{
    return parseGroupsEx<_USER_GROUP_INFO_EX2, 1024>(text, length, groups, count, maxNameLength, maxRights,
                                                     "parse name failed, string length is %d, nMaxPWLen is %d");
}

int ParseGroupItemEx(char* text, int length, USER_GROUP_INFO_EX2_BAK* groups, unsigned int* count, int maxNameLength,
                     int maxRights)
{
    return parseGroupsEx<USER_GROUP_INFO_EX2_BAK, 320>(text, length, groups, count, maxNameLength, maxRights,
                                                       "parse name failed, nstrLen = %d nMaxLength = %d");
}

int ParseUserItemEx(char* text, int length, _USER_INFO_NEW* users, unsigned int* count, void* special,
                    int maxNameLength, int maxPasswordLength, int maxRights)
{
    return parseUsersEx(text, length, users, count, special, maxNameLength, maxPasswordLength, maxRights,
                        kNewUserMessages);
}

int ParseUserItemEx(char* text, int length, USER_INFO_NEW_BAK* users, unsigned int* count, void* special,
                    int maxNameLength, int maxPasswordLength, int maxRights)
{
    return parseUsersEx(text, length, users, count, special, maxNameLength, maxPasswordLength, maxRights,
                        kOldUserMessages);
}

void InterfaceParamConvert(const _USER_GROUP_INFO_EX2* from, _USER_GROUP_INFO_EX2* to)
{
    convertGroup(from, to);
}

void InterfaceParamConvert(const USER_GROUP_INFO_EX2_BAK* from, USER_GROUP_INFO_EX2_BAK* to)
{
    convertGroup(from, to);
}
