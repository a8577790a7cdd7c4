// Record-set controls of a library device: inserting, updating, removing
// and clearing cards, passwords, card-swipe records, holidays and the other
// records it keeps. The SDK's record types map to the library's by one
// table; the records the library takes are converted into its form.
#include <cstdint>

#include "AVBridgeErrors.h"
#include "AVDeviceControl.h"
#include "AVRecordKinds.h"
#include "devicesdk/RecordSearchSdk.h"
#include "rpc/PackedCopy.h"

using namespace avbridge;
using namespace AV_DUZADE;

namespace {

struct RecordRow {
    int sdkType;
    int libType;
    bool insertSends; // the insert carries the converted record
    bool updateSends;
};

// The record sets the library keeps; the others go as type 0.
const RecordRow kRecordRows[] = {
    {4, AV_RECORDSET_CARD, true, true},          {5, AV_RECORDSET_PASSWORD, true, true},
    {6, AV_RECORDSET_CARDREC, true, true},       {7, AV_RECORDSET_HOLIDAY, true, true},
    {9, AV_RECORDSET_VIDEO_TALK_LOG, false, false}, {11, AV_RECORDSET_VIDEO_TALK_CONTACT, false, false},
    {12, AV_RECORDSET_ANNOUNCEMENT, true, false}, {13, AV_RECORDSET_ALARMRECORD, false, false},
    {20, 10, false, false},
};

const RecordRow* findRecordRow(int sdkType)
{
    for (const RecordRow& row : kRecordRows)
        if (row.sdkType == sdkType) return &row;
    return nullptr;
}

int libraryType(int sdkType)
{
    int type = 0;
    CAVDuzADEMgr::TransRecordTypeToAV(sdkType, type);
    return type;
}

// Sends one record of SDK type `sdkType` from the caller's `record`: the
// library's own record when it takes one for this command, else none.
int sendRecord(const avcontrol::Command& command, int sdkType, const void* record, bool insert,
               tagAV_OUT_ControlDevice& reply)
{
    if (!command.bridge.GetDeviceInfo(command.login)) return Fail(CLIENT_ERR_INVALID_HANDLE);
    const RecordRow* row = findRecordRow(sdkType);
    tagAV_RecordSet_Param block{sizeof(block), row ? row->libType : 0, nullptr, 0};
    const bool sends = row && (insert ? row->insertSends : row->updateSends);
    if (!sends) return command.Send(&block, &reply);
    // A record the library must take cannot be made up from nothing.
    if (!record) return Fail(CLIENT_ERR_INVALID_PARAM);
    const AVRecordKind* kind = FindAVRecordKind(row->libType);
    // Card and password records carry passwords: both copies are cleared.
    Scrubbed<char> library(static_cast<int>(kind->libSize)), local(static_cast<int>(kind->sdkSize));
    if (!library.records || !local.records) return Fail(CLIENT_ERR_BUFFER_TOO_SMALL);
    kind->presetLibrary(library.records.get());
    kind->presetSdk(local.records.get());
    CopyCoveredRecord(record, local.records.get());
    kind->toLibrary(local.records.get(), library.records.get());
    block.pRecord = library.records.get();
    block.nBufLen = static_cast<int>(kind->libSize);
    return command.Send(&block, &reply);
}

} // namespace

void CAVDuzADEMgr::TransRecordTypeToAV(int sdkType, int& libType)
{
    if (const RecordRow* row = findRecordRow(sdkType)) libType = row->libType;
}

namespace avcontrol {

int InsertRecord(const Command& command)
{
    using P = tagNET_CTRL_RECORDSET_INSERT_PARAM;
    auto* caller = static_cast<P*>(const_cast<void*>(command.param));
    if (!caller) return Fail(CLIENT_ERR_INVALID_PARAM);
    P converted{};
    converted.dwSize = sizeof(converted);
    converted.stuCtrlRecordSetInfo.dwSize = sizeof(converted.stuCtrlRecordSetInfo);
    converted.stuCtrlRecordSetResult.dwSize = sizeof(converted.stuCtrlRecordSetResult);
    PackedCopy(static_cast<const P*>(caller), &converted, &P::stuCtrlRecordSetInfo, &P::stuCtrlRecordSetResult);
    tagAV_OUT_ControlDevice reply = Zeroed<tagAV_OUT_ControlDevice>();
    const tagNET_CTRL_RECORDSET_INSERT_IN& in = converted.stuCtrlRecordSetInfo;
    if (!sendRecord(command, in.emType, in.pBuf, true, reply)) return 0;
    // The new number goes only where the caller's record has room for it.
    if (caller->dwSize >= sizeof(P)) caller->stuCtrlRecordSetResult.nRecNo = reply.nRecNo;
    return 1;
}

int UpdateRecord(const Command& command)
{
    using P = tagNET_CTRL_RECORDSET_PARAM;
    const auto* caller = static_cast<const P*>(command.param);
    if (!caller) return Fail(CLIENT_ERR_INVALID_PARAM);
    P converted{};
    converted.dwSize = sizeof(converted);
    PackedCopy(caller, &converted, &P::emType, &P::pBuf, &P::nBufLen);
    tagAV_OUT_ControlDevice reply = Zeroed<tagAV_OUT_ControlDevice>();
    return sendRecord(command, converted.emType, converted.pBuf, false, reply);
}

int RecordSetRemove(const Command& command)
{
    const auto* caller = static_cast<const tagNET_CTRL_RECORDSET_PARAM*>(command.param);
    if (!caller || !caller->dwSize || !caller->pBuf) return Fail(CLIENT_ERR_INVALID_PARAM);
    // pBuf holds the number of the record to remove.
    const tagAV_RecordSet_Param block{sizeof(block), libraryType(caller->emType), caller->pBuf, sizeof(int)};
    return command.Send(&block);
}

int RecordSetClear(const Command& command)
{
    const auto* caller = static_cast<const tagNET_CTRL_RECORDSET_PARAM*>(command.param);
    if (!caller || !caller->dwSize) return Fail(CLIENT_ERR_INVALID_PARAM);
    const tagAV_RecordSet_Param block{sizeof(block), libraryType(caller->emType), nullptr, 0};
    return command.Send(&block);
}

} // namespace avcontrol
