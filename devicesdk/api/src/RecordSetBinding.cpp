#include "RecordSetBinding.h"

#include "ControlBindingSupport.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Platform/SdkLog.h"
#include "manager/Manager.h"
#include "peripheral/AccessControlRequests.h"
#include "rpc/ParamConvert.h"
#include "rpc/RpcObject.h"
#include "storage/AccessControlRecords.h"
#include "storage/ReqRecordUpdater.h"

namespace {

using namespace ctlbind;

// A binary part sent beside a request, and one received into the caller's buffer.
struct Binary {
    const unsigned char* bytes = nullptr;
    unsigned int length = 0;
};

int sendOn(CManager& manager, long login, IREQ& request, unsigned int object, int waitMs, Binary out = {},
           tagNET_JSON_PRC_BIN_OUT* in = nullptr)
{
    request.IREQ::SetRequestInfo(header(login, object));
    const int result = manager.JsonRpcCall(deviceOf(login), &request, waitMs, const_cast<unsigned char*>(out.bytes),
                                           out.length, in, 0);
    return result < 0 ? result : 0;
}

// One method on an updater object made for the record type: the method must
// be listed and the type named; the object is destroyed whatever the result.
// The type is the caller's int; the enum has int beneath it, so any number is
// one of its values.
int onUpdater(CManager& manager, long login, int emType, IREQ& command, int waitMs, Binary out = {},
              tagNET_JSON_PRC_BIN_OUT* in = nullptr)
{
    const auto type = static_cast<_EM_NET_RECORD_TYPE>(emType);
    if (!manager.IsMethodSupported(login, command.GetMethod().c_str(), waitMs, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    if (CReqRecordUpdaterInstance::GetRecordNameByType(type).empty()) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    CReqRecordUpdaterInstance instance(type);
    CReqRecordUpdaterDestroy destroy;
    CRpcObject object(login, &manager, &instance, &destroy, waitMs, false, nullptr);
    if (object.GetObjectId() == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    return sendOn(manager, login, command, object.GetObjectId(), waitMs, out, in);
}

// Whether the device keeps fingerprints apart from its cards; a failed
// question counts as no.
bool fingerprintsApart(CManager& manager, long login, int waitMs)
{
    CReqFingerPrintGetCaps caps;
    return sendOn(manager, login, caps, 0, waitMs) == 0 && *caps.GetResult() == 1;
}

// The caller's card as far as its buffer reaches, in a zeroed full-size copy.
tagNET_RECORDSET_ACCESS_CTL_CARD cardOf(const void* buffer, int length)
{
    tagNET_RECORDSET_ACCESS_CTL_CARD card;
    memset(static_cast<void*>(&card), 0, sizeof card);
    if (buffer && length > 0)
        memcpy(static_cast<void*>(&card), buffer, std::min<size_t>(static_cast<size_t>(length), sizeof card));
    return card;
}

// The card's fingerprint packet is nLength x nCount bytes, counted in 64
// bits so no product wraps; a negative length or count is no packet.
int64_t packetBytes(const tagNET_RECORDSET_ACCESS_CTL_CARD& card)
{
    const auto& packet = card.stuFingerPrintInfoEx;
    if (packet.nLength < 0 || packet.nCount < 0) return -1;
    return static_cast<int64_t>(packet.nLength) * packet.nCount;
}

bool packetConsistent(const tagNET_RECORDSET_ACCESS_CTL_CARD& card)
{
    const auto& packet = card.stuFingerPrintInfoEx;
    const int64_t bytes = packetBytes(card);
    if (packet.pPacketData && packet.nPacketLen > 0 && bytes > 0 && bytes <= packet.nPacketLen) return true;
    SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
            "param invalid, pPacketData = %p nPacketLen = %d nCount = %d nLength = %d",
            static_cast<void*>(packet.pPacketData), packet.nPacketLen, packet.nCount, packet.nLength);
    return false;
}

// The packet to send beside a card: none without data.
Binary packetOf(const tagNET_RECORDSET_ACCESS_CTL_CARD& card)
{
    const int64_t bytes = packetBytes(card);
    if (!card.stuFingerPrintInfoEx.pPacketData || bytes <= 0) return {};
    return {reinterpret_cast<const unsigned char*>(card.stuFingerPrintInfoEx.pPacketData),
            static_cast<unsigned int>(bytes)};
}

int badLogin(long login)
{
    SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_HANDLE), "login handle invalid, lLoginID = %ld",
            login);
    return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
}

int refused(const char* text)
{
    SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "%s", text);
    return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
}

// The insert record's three sizes all set, else the refusal logged. The
// record must reach past both inner records, what goes in and where the
// number comes back, before their sizes are read.
int insertSizes(const tagNET_CTRL_RECORDSET_INSERT_PARAM& in)
{
    if (in.dwSize < sizeof(tagNET_CTRL_RECORDSET_INSERT_PARAM)) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "dwsize invalid, pInParam->dwSize = %d",
                static_cast<int>(in.dwSize));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (in.dwSize && in.stuCtrlRecordSetInfo.dwSize && in.stuCtrlRecordSetResult.dwSize) return 0;
    SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
            "dwsize invalid, pInParam->dwSize = %d stuCtrlRecordSetInfo.dwSize = %d stuCtrlRecordSetResult.dwSize = %d",
            static_cast<int>(in.dwSize), static_cast<int>(in.stuCtrlRecordSetInfo.dwSize),
            static_cast<int>(in.stuCtrlRecordSetResult.dwSize));
    return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
}

tagNET_CTRL_RECORDSET_INSERT_PARAM currentInsert(const tagNET_CTRL_RECORDSET_INSERT_PARAM* caller)
{
    tagNET_CTRL_RECORDSET_INSERT_PARAM in{};
    in.dwSize = sizeof in;
    in.stuCtrlRecordSetInfo.dwSize = sizeof in.stuCtrlRecordSetInfo;
    in.stuCtrlRecordSetResult.dwSize = sizeof in.stuCtrlRecordSetResult;
    InterfaceParamConvert(caller, &in);
    return in;
}

tagNET_CTRL_RECORDSET_PARAM currentRecordSet(const tagNET_CTRL_RECORDSET_PARAM* caller)
{
    tagNET_CTRL_RECORDSET_PARAM in{};
    in.dwSize = sizeof in;
    InterfaceParamConvert(caller, &in);
    return in;
}

// An insert, with the device's new record number handed back to the caller.
int insertRecord(CManager& manager, long login, tagNET_CTRL_RECORDSET_INSERT_PARAM* caller,
                 const tagNET_CTRL_RECORDSET_INSERT_PARAM& in, const char* method, Binary packet, int waitMs)
{
    CReqRcordUpdaterInsert command;
    command.SetMethodName(method);
    command.SetRequestInfo(header(login), in);
    const int result = onUpdater(manager, login, in.stuCtrlRecordSetInfo.emType, command, waitMs, packet);
    if (result >= 0) InterfaceParamConvert(&command.GetParam(), caller);
    return result;
}

int recordSetInsert(CManager& manager, long login, void* param, int waitMs)
{
    if (!login) return badLogin(login);
    auto* caller = static_cast<tagNET_CTRL_RECORDSET_INSERT_PARAM*>(param);
    if (!caller) return refused("param null, param = NULL");
    if (const int bad = insertSizes(*caller)) return bad;
    return insertRecord(manager, login, caller, currentInsert(caller), "RecordUpdater.insert", {}, waitMs);
}

// Update, remove, clear: a missing record, or one of size 0, is refused.
int recordSetChecks(long login, const void* param)
{
    if (!login) return badLogin(login);
    if (!param) return refused("param invalid, param = NULL");
    if (sizeOf(param) == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "dwsize invalid, pInParam->dwSize = %d",
                0);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    return 0;
}

int recordSetUpdate(CManager& manager, long login, void* param, int waitMs)
{
    if (const int bad = recordSetChecks(login, param)) return bad;
    const auto in = currentRecordSet(static_cast<tagNET_CTRL_RECORDSET_PARAM*>(param));
    CReqRecordUpdaterUpdate command;
    command.SetRequestInfo(header(login), in);
    return onUpdater(manager, login, in.emType, command, waitMs);
}

int recordSetRemove(CManager& manager, long login, void* param, int waitMs)
{
    if (const int bad = recordSetChecks(login, param)) return bad;
    const auto in = currentRecordSet(static_cast<tagNET_CTRL_RECORDSET_PARAM*>(param));
    if (!in.pBuf) return refused("param invalid, stuInParam.pBuf null");
    int number = 0;
    memcpy(&number, in.pBuf, sizeof number);
    if (in.emType == EM_RECORD_ACCESS_CONTROL_CARD && fingerprintsApart(manager, login, waitMs)) {
        tagNET_IN_FINGERPRINT_REMOVE_BYRECNO byNumber{number};
        CReqFingerPrintRemoveByRecNo command;
        command.SetRequestInfo(header(login), byNumber);
        return sendOn(manager, login, command, 0, waitMs);
    }
    CReqRecordUpdaterRemove command;
    command.SetRequestInfo(header(login), in);
    return onUpdater(manager, login, in.emType, command, waitMs);
}

int recordSetClear(CManager& manager, long login, void* param, int waitMs)
{
    if (const int bad = recordSetChecks(login, param)) return bad;
    const auto in = currentRecordSet(static_cast<tagNET_CTRL_RECORDSET_PARAM*>(param));
    if (in.emType == EM_RECORD_ACCESS_CONTROL_CARD && fingerprintsApart(manager, login, waitMs)) {
        CReqFingerPrintClear command;
        return sendOn(manager, login, command, 0, waitMs);
    }
    CReqRecordUpdaterClear command;
    command.SetRequestInfo(header(login), in);
    return onUpdater(manager, login, in.emType, command, waitMs);
}

int recordSetImport(CManager& manager, long login, void* param, int waitMs)
{
    if (!login) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!param || sizeOf(param) == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const auto in = currentRecordSet(static_cast<tagNET_CTRL_RECORDSET_PARAM*>(param));
    CReqRcordUpdaterImport command;
    command.SetRequestInfo(header(login), in);
    return onUpdater(manager, login, in.emType, command, waitMs);
}

// The card's texts, each cut to 31 characters.
template <size_t N, size_t M>
void copyText(char (&to)[N], const char (&from)[M])
{
    const size_t length = strnlen(from, std::min(M, N - 1));
    memcpy(to, from, length);
    to[length] = '\0';
}

// One card and its packet: on a device keeping fingerprints apart, the old
// ones go by card number, the card is inserted bare and the packet follows
// through the fingerprint manager; else both go in one extended insert.
int insertCard(CManager& manager, long login, tagNET_CTRL_RECORDSET_INSERT_PARAM* caller,
               const tagNET_CTRL_RECORDSET_INSERT_PARAM& in, bool apart, int waitMs)
{
    const auto card = cardOf(in.stuCtrlRecordSetInfo.pBuf, in.stuCtrlRecordSetInfo.nBufLen);
    const Binary packet = packetOf(card);
    if (!apart) return insertRecord(manager, login, caller, in, "RecordUpdater.insertEx", packet, waitMs);
    tagNET_IN_FINGERPRINT_REMOVE_BYCARDNO byCard{};
    copyText(byCard.szCardNo, card.szCardNo);
    CReqFingerPrintRemoveByCardNo remove;
    remove.SetRequestInfo(header(login), byCard);
    sendOn(manager, login, remove, 0, waitMs);
    const int inserted = insertRecord(manager, login, caller, in, "RecordUpdater.insert", {}, waitMs);
    if (inserted == static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT) ||
        (inserted < 0 && inserted != static_cast<int>(CLIENT_ERR_NOT_OFFERED)))
        return inserted;
    if (!packet.length) return inserted;
    tagNET_IN_FINGERPRINT_INSERT prints{};
    copyText(prints.szFingerPrintName, card.szCardName);
    copyText(prints.szUserID, card.szUserID);
    copyText(prints.szCardNo, card.szCardNo);
    prints.nLength = card.stuFingerPrintInfoEx.nLength;
    prints.nCount = card.stuFingerPrintInfoEx.nCount;
    CReqFingerPrintInsert command;
    command.SetRequestInfo(header(login), prints);
    return sendOn(manager, login, command, 0, waitMs, packet);
}

// The card a record-set record points to, when it is one: 0, or the refusal.
int cardChecks(const void* buffer, int length, int type, bool extendedOnly)
{
    if (!buffer) return refused("param invalid, pBuf NULL");
    if (type != EM_RECORD_ACCESS_CONTROL_CARD) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "param invalid, emType = %d", type);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const auto card = cardOf(buffer, length);
    if (extendedOnly && card.bEnableExtended != 1) return 0;
    return packetConsistent(card) ? 0 : static_cast<int>(CLIENT_ERR_INVALID_PARAM);
}

int recordSetInsertEx(CManager& manager, long login, void* param, int waitMs)
{
    if (!login) return badLogin(login);
    auto* caller = static_cast<tagNET_CTRL_RECORDSET_INSERT_PARAM*>(param);
    if (!caller) return refused("param null, param = NULL");
    if (const int bad = insertSizes(*caller)) return bad;
    const auto in = currentInsert(caller);
    const auto& info = in.stuCtrlRecordSetInfo;
    if (const int bad = cardChecks(info.pBuf, info.nBufLen, info.emType, true)) return bad;
    return insertCard(manager, login, caller, in, fingerprintsApart(manager, login, waitMs), waitMs);
}

int recordSetUpdateEx(CManager& manager, long login, void* param, int waitMs)
{
    if (const int bad = recordSetChecks(login, param)) return bad;
    const auto in = currentRecordSet(static_cast<tagNET_CTRL_RECORDSET_PARAM*>(param));
    if (const int bad = cardChecks(in.pBuf, in.nBufLen, in.emType, false)) return bad;
    if (fingerprintsApart(manager, login, waitMs)) {
        // The card goes in again as a new record; the caller's card learns its number.
        tagNET_CTRL_RECORDSET_INSERT_PARAM insert = currentInsert(nullptr);
        insert.stuCtrlRecordSetInfo.emType = EM_RECORD_ACCESS_CONTROL_CARD;
        insert.stuCtrlRecordSetInfo.pBuf = in.pBuf;
        insert.stuCtrlRecordSetInfo.nBufLen = std::min<int>(in.nBufLen, sizeof(tagNET_RECORDSET_ACCESS_CTL_CARD));
        const int result = insertCard(manager, login, &insert, insert, true, waitMs);
        if (result >= 0 && in.nBufLen >= static_cast<int>(2 * sizeof(int32_t)))
            memcpy(static_cast<char*>(in.pBuf) + offsetof(tagNET_RECORDSET_ACCESS_CTL_CARD, nRecNo),
                   &insert.stuCtrlRecordSetResult.nRecNo, sizeof(int32_t));
        return result;
    }
    const auto card = cardOf(in.pBuf, in.nBufLen);
    CReqRecordUpdaterUpdate command;
    command.SetMethodName("RecordUpdater.updateEx");
    command.SetRequestInfo(header(login), in);
    return onUpdater(manager, login, in.emType, command, waitMs, packetOf(card));
}

// The record read back into the caller's record-set record.
void handBack(const tagNET_CTRL_RECORDSET_PARAM& in, char* buffer, int* returned)
{
    InterfaceParamConvert(&in, reinterpret_cast<tagNET_CTRL_RECORDSET_PARAM*>(buffer));
    if (returned) *returned = sizeof(tagNET_CTRL_RECORDSET_PARAM);
}

int recordSetGet(CManager& manager, long login, char* buffer, int* returned, int waitMs)
{
    if (const int bad = recordSetChecks(login, buffer)) return bad;
    const auto in = currentRecordSet(reinterpret_cast<tagNET_CTRL_RECORDSET_PARAM*>(buffer));
    CReqRcordUpdaterGet command;
    command.SetRequestInfo(header(login), in);
    const int result = onUpdater(manager, login, in.emType, command, waitMs);
    if (result >= 0) handBack(in, buffer, returned);
    return result;
}

// A card with its fingerprints: the packet lands in the card's own buffer
// only when it fits, and the card always learns how long it was.
int recordSetGetEx(CManager& manager, long login, char* buffer, int* returned, int waitMs)
{
    if (!login) return badLogin(login);
    if (!buffer) return refused("param invalid, param = NULL");
    // The members are read through the size-tolerant copy, so a record
    // shorter than the current one is read only as far as its size reaches.
    const auto in = currentRecordSet(reinterpret_cast<const tagNET_CTRL_RECORDSET_PARAM*>(buffer));
    const uint32_t size = sizeOf(buffer);
    if (size == 0 || !in.pBuf || in.nBufLen == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                "param invalid, pInParam->dwSize = %d pBuf = %p nBufLen = %d", static_cast<int>(size), in.pBuf,
                in.nBufLen);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (in.emType != EM_RECORD_ACCESS_CONTROL_CARD) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "param invalid, emType = %d",
                static_cast<int>(in.emType));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const auto card = cardOf(in.pBuf, in.nBufLen);
    tagNET_JSON_PRC_BIN_OUT packet{};
    packet.pBuf = reinterpret_cast<unsigned char*>(card.stuFingerPrintInfoEx.pPacketData);
    packet.nBufSize = static_cast<unsigned int>(std::max(0, card.stuFingerPrintInfoEx.nPacketLen));
    int result = 0;
    if (fingerprintsApart(manager, login, waitMs)) {
        CReqFingerPrintGet command;
        command.SetRequestInfo(header(login), in);
        result = sendOn(manager, login, command, 0, waitMs, {}, &packet);
        if (result >= 0) command.SetRealRetLen(static_cast<int>(packet.nBinLen));
    } else {
        CReqRcordUpdaterGet command;
        command.SetMethodName("RecordUpdater.getEx");
        command.SetRequestInfo(header(login), in);
        result = onUpdater(manager, login, in.emType, command, waitMs, {}, &packet);
        if (result >= 0) command.SetRealRetLen(static_cast<int>(packet.nBinLen));
    }
    if (result >= 0) handBack(in, buffer, returned);
    return result;
}

} // namespace

int RecordSetControl(CManager& manager, long login, int type, void* param, int waitMs)
{
    switch (type) {
    case 256: return recordSetInsert(manager, login, param, waitMs);
    case 257: return recordSetUpdate(manager, login, param, waitMs);
    case 258: return recordSetRemove(manager, login, param, waitMs);
    case 259: return recordSetClear(manager, login, param, waitMs);
    case 432: return recordSetImport(manager, login, param, waitMs);
    case 414: return recordSetInsertEx(manager, login, param, waitMs);
    case 415: return recordSetUpdateEx(manager, login, param, waitMs);
    default: return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
}

int RecordSetState(CManager& manager, afk_device_s* device, int type, char* buffer, int, int* returned, int waitMs)
{
    const long login = reinterpret_cast<long>(device);
    switch (type) {
    case 0x158: return recordSetGet(manager, login, buffer, returned, waitMs);
    case 0x1572: return recordSetGetEx(manager, login, buffer, returned, waitMs);
    default: return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    }
}

int InsertAccessControlCards(CManager& manager, long login, int count, const tagNET_RECORDSET_ACCESS_CTL_CARD* cards,
                             int* recordNumbers, int waitMs)
{
    if (count < 1 || count > 20 || !cards || !recordNumbers) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                "Parameter error, nInsertCount = %d pInsertCards = %p pRecNo = %p", count,
                static_cast<const void*>(cards), static_cast<void*>(recordNumbers));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    std::vector<tagNET_RECORDSET_ACCESS_CTL_CARD> current(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        memset(static_cast<void*>(&current[i]), 0, sizeof current[i]);
        current[i].dwSize = sizeof current[i];
        _ParamConvert(cards[i], current[i]);
    }
    tagNET_IN_INSERTCARDS in{count, 0, current.data()};
    std::vector<unsigned char> packets;
    // A negative length or count, or a total past 32 bits, sends nothing.
    if (!CReqAccessCardManager::CollectFingerprints(in, packets)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    in.nDataLength = static_cast<unsigned int>(packets.size());
    CReqAccessCardManager command;
    command.SetRequestInfo(header(login), in);
    command.SetResponseInfo({count, recordNumbers});
    return sendOn(manager, login, command, 0, waitMs,
                  {packets.empty() ? nullptr : packets.data(), static_cast<unsigned int>(packets.size())});
}

int ClearRepeatEnter(CManager& manager, long login, const tagNET_IN_CLEAR_REPEAT_ENTER* in,
                     tagNET_OUT_CLEAR_REPEAT_ENTER* out, int waitMs)
{
    if (!login) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_HANDLE), "Login handle null");
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (!in || !out) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "Param null, pInParam = %p pOutParam = %p",
                static_cast<const void*>(in), static_cast<void*>(out));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    CReqClearRepeatEnter command;
    command.SetRequestInfo(header(login), *in);
    return sendOn(manager, login, command, 0, waitMs);
}
