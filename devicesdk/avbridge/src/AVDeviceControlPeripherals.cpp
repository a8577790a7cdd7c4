// Door, talk, audio, configuration and peripheral controls of a library
// device: doors opened and closed or set to a work mode, talks refused,
// audio files played and updated, configurations restored, fingerprints
// captured, the low-rate wireless pairing table edited and files delivered.
// Where the SDK's record and the library's block share their layout the
// caller's record is read through the block's type.
#include <algorithm>
#include <vector>

#include "AVBridgeErrors.h"
#include "AVDeviceControl.h"
#include "AVRecordKinds.h"
#include "AVVersionedCopy.h"
#include "rpc/AlarmRecords.h"

using namespace avbridge;
using namespace AV_DUZADE;

namespace {

const avbridge::Field kValue[] = {AV_PLAIN(tagAV_Ctrl_Value, nValue)};
const avbridge::Field kRestore[] = {AV_PLAIN(tagAV_Ctrl_Restore, szCfgNames)};
const avbridge::Field kFingerPrint[] = {AV_PLAIN(tagAV_Ctrl_FingerPrint, nChannelID),
                                        AV_TEXT(tagAV_Ctrl_FingerPrint, szReaderID)};
const avbridge::Field kWirelessId[] = {AV_PLAIN(tagAV_Ctrl_WPANRemove, nWirelessId)};
const avbridge::Field kSpeakFile[] = {AV_TEXT(tagAV_Ctrl_SpeakFile, szFilePath),
                                      AV_PLAIN(tagAV_Ctrl_SpeakFile, emAction),
                                      AV_PLAIN(tagAV_Ctrl_SpeakFile, nSaveFlag)};
const avbridge::Field kFileCount[] = {AV_PLAIN(tagAV_Ctrl_UpdateFiles, nFileCount)};

// The caller's record through its block's layout, and a zeroed block of the
// current size holding what both sizes cover.
template <class Block, size_t N>
Block converted(const void* caller, const avbridge::Field (&fields)[N])
{
    Block block = avcontrol::Zeroed<Block>();
    copyVersioned(caller, &block, fields);
    return block;
}

} // namespace

namespace avcontrol {

int PlayAudioStart(const Command& command)
{
    const auto* caller = static_cast<const tagAV_Ctrl_PlayAudio*>(command.param);
    if (!caller || !caller->dwSize || !caller->szAudioPath[0]) return Fail(CLIENT_ERR_INVALID_PARAM);
    tagAV_Ctrl_PlayAudio block = Zeroed<tagAV_Ctrl_PlayAudio>();
    BoundedCopy(block.szAudioPath, caller->szAudioPath, sizeof(block.szAudioPath));
    return command.Send(&block);
}

// Doors opened and closed: the caller's channel, the first field of its record.
static int sendChannel(const Command& command)
{
    const auto* caller = static_cast<const tagAV_Ctrl_Value*>(command.param);
    if (!caller || !caller->dwSize) return Fail(CLIENT_ERR_INVALID_PARAM);
    tagAV_Ctrl_Value block = Zeroed<tagAV_Ctrl_Value>();
    block.nValue = caller->nValue;
    return command.Send(&block);
}

int AccessControlOpen(const Command& command) { return sendChannel(command); }
int AccessControlClose(const Command& command) { return sendChannel(command); }

int TalkRefuse(const Command& command)
{
    if (!command.param) return Fail(CLIENT_ERR_INVALID_PARAM);
    const tagAV_Ctrl_Value block = converted<tagAV_Ctrl_Value>(command.param, kValue);
    return command.Send(&block);
}

int RemoteTalkControl(const Command& command)
{
    if (!command.param) return Fail(CLIENT_ERR_INVALID_PARAM);
    return command.Send(command.param);
}

int RestoreConfig(const Command& command)
{
    if (!command.param || !command.CallerSize()) return Fail(CLIENT_ERR_INVALID_PARAM);
    const tagAV_Ctrl_Restore block = converted<tagAV_Ctrl_Restore>(command.param, kRestore);
    return command.Send(&block);
}

int CaptureFingerPrint(const Command& command)
{
    if (!command.param) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!command.CallerSize()) return Fail(CLIENT_ERR_BAD_SIZE);
    const tagAV_Ctrl_FingerPrint block = converted<tagAV_Ctrl_FingerPrint>(command.param, kFingerPrint);
    return command.Send(&block);
}

// The wireless edits' common refusals: an unknown login, no record, a
// record of size 0.
static bool wirelessRefused(const Command& command)
{
    unsigned int refusal = 0;
    if (!command.bridge.GetDeviceInfo(command.login)) refusal = CLIENT_ERR_INVALID_HANDLE;
    else if (!command.param) refusal = CLIENT_ERR_INVALID_PARAM;
    else if (!command.CallerSize()) refusal = CLIENT_ERR_BAD_SIZE;
    if (refusal) Fail(refusal);
    return refusal != 0;
}

int LowRateWPANRemove(const Command& command)
{
    if (wirelessRefused(command)) return 0;
    const tagAV_Ctrl_WPANRemove block = converted<tagAV_Ctrl_WPANRemove>(command.param, kWirelessId);
    return command.Send(&block);
}

int LowRateWPANRemoveAll(const Command& command)
{
    if (wirelessRefused(command)) return 0;
    const tagAV_Small block{sizeof(block)};
    return command.Send(&block);
}

// The code-id record a pairing edit names, in the current version; false,
// with the error stored, for a record that has none.
static bool pairedCodeId(const Command& command, tagNET_CODEID_INFO& codeId)
{
    if (wirelessRefused(command)) return false;
    const auto* caller = static_cast<const tagNET_CTRL_LOWRATEWPAN_ADD*>(command.param);
    const size_t at = offsetof(tagNET_CTRL_LOWRATEWPAN_ADD, stuCodeIDInfo);
    const uint32_t nested = caller->dwSize >= at + sizeof(uint32_t) ? caller->stuCodeIDInfo.dwSize : 0;
    if (!nested) {
        Fail(CLIENT_ERR_BAD_SIZE);
        return false;
    }
    codeId = {};
    codeId.dwSize = sizeof(codeId);
    if (caller->dwSize >= at + nested) CAVDuzADEMgr::ConvertParam(&caller->stuCodeIDInfo, &codeId);
    return true;
}

// A pairing edit's block: a code-id record holding the fields `take` copies
// from the caller's, the rest zero.
template <class Take>
static int sendCodeId(const Command& command, Take take)
{
    tagNET_CODEID_INFO codeId;
    if (!pairedCodeId(command, codeId)) return 0;
    tagAV_Ctrl_WPANCodeID block = Zeroed<tagAV_Ctrl_WPANCodeID>();
    block.stuCodeID.dwSize = sizeof(block.stuCodeID);
    block.stuCodeID.nWirelessId = codeId.nWirelessId;
    take(codeId, block.stuCodeID);
    return command.Send(&block);
}

int LowRateWPANModify(const Command& command)
{
    return sendCodeId(command, [](const tagNET_CODEID_INFO& from, tagAV_CodeID_Info& to) {
        to.emType = from.emType;
        BoundedCopy(to.szUserName, from.szUser, sizeof(to.szUserName));
        to.bEnable = from.bEnable;
    });
}

int LowRateWPANAdd(const Command& command)
{
    return sendCodeId(command, [](const tagNET_CODEID_INFO& from, tagAV_CodeID_Info& to) {
        BoundedCopy(to.szCustomName, from.szName, sizeof(to.szCustomName));
        to.nChannel = from.nChannelID;
    });
}

int SpeakUpdateFiles(const Command& command)
{
    if (!command.bridge.GetDeviceInfo(command.login)) return Fail(CLIENT_ERR_INVALID_HANDLE);
    const auto* caller = static_cast<const tagAV_Ctrl_UpdateFiles*>(command.param); // the SDK's layout
    if (!caller) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!caller->dwSize) return Fail(CLIENT_ERR_BAD_SIZE);
    const tagAV_Ctrl_UpdateFiles head = converted<tagAV_Ctrl_UpdateFiles>(caller, kFileCount);
    const int count = std::clamp(head.nFileCount, 0, kAVSpeakFilesMax);
    for (int i = 0; i < count; ++i)
        if (!caller->stuFiles[i].dwSize) return Fail(CLIENT_ERR_BAD_SIZE);
    // The block is large: it lives on the heap.
    auto block = std::make_unique<tagAV_Ctrl_UpdateFiles>(Zeroed<tagAV_Ctrl_UpdateFiles>());
    block->nFileCount = count;
    for (int i = 0; i < count; ++i) {
        block->stuFiles[i].dwSize = sizeof(block->stuFiles[i]);
        copyVersioned(&caller->stuFiles[i], &block->stuFiles[i], kSpeakFile);
    }
    return command.Send(block.get());
}

int AccessControlSetDoorWorkMode(const Command& command)
{
    if (!command.param) {
        AV_BRIDGE_LOG(LOG_LEVEL_ERROR, 0x90000001, "Parameter is null, pParam = %p", command.param);
        return Fail(CLIENT_ERR_INVALID_PARAM);
    }
    tagAV_Ctrl_Value block = Zeroed<tagAV_Ctrl_Value>();
    CopyCoveredRecord(command.param, &block);
    return command.Send(&block);
}

int DeliveryFile(const Command& command)
{
    if (!command.param) {
        AV_BRIDGE_LOG(LOG_LEVEL_ERROR, CLIENT_ERR_INVALID_PARAM, "pParam is null");
        return Fail(CLIENT_ERR_INVALID_PARAM);
    }
    if (command.CallerSize() < sizeof(uint32_t)) {
        AV_BRIDGE_LOG(LOG_LEVEL_ERROR, CLIENT_ERR_INVALID_PARAM, "ParamConvert failed");
        return Fail(CLIENT_ERR_INVALID_PARAM);
    }
    // The library takes the SDK's own record, passed on unread.
    std::vector<char> block(kAVDeliveryFileSize, 0);
    memcpy(block.data(), &kAVDeliveryFileSize, sizeof(kAVDeliveryFileSize));
    CopyCoveredRecord(command.param, block.data());
    return command.Send(block.data());
}

} // namespace avcontrol
