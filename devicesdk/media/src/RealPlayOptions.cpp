// Per-view data options (saving, callbacks, byte counts, connection id,
// buffering policy), the picture watermark check and the display operations.
#include <cstring>

#include "Platform/SdkLog.h"
#include "manager/DecoderDevice.h"
#include "manager/QXVideoRender.h"
#include "manager/TransferSessions.h"
#include "media/RealPlay.h"
#include "RealPlayRecords.h"
#include "qxdvr/dvrdevice/dvrpacket_text.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/ParamConvert.h"

// Attaches a file to a running view. fileLock guards saveFile and packetCount together, so the two
// change as one step for anyone else who takes that lock.
int CRealPlay::StartSaveRealData(long lRealHandle, const char* pchFileName)
{
    if (!pchFileName) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return withRecord(lRealHandle, [&](tag_st_Monitor_Info& info) {
        info.fileLock.Lock();
        int result = 0;
        // Checked before fopen, because opening for writing empties an existing file. A second
        // start must not truncate the recording in progress.
        if (info.saveFile) {
            result = static_cast<int>(CLIENT_ERR_ALREADY_SAVING);
        } else if (FILE* file = fopen(pchFileName, "wbe")) {
            info.saveFile = file;
            info.packetCount = 0;
        } else {
            result = static_cast<int>(CLIENT_ERR_FILE_OPEN_FAILED);
        }
        info.fileLock.UnLock();
        return result;
    });
}

// Detaches and closes the file under the same lock as the start. Without an open file the answer
// is CLIENT_ERR_NOT_SAVING.
int CRealPlay::StopSaveRealData(long lRealHandle)
{
    return withRecord(lRealHandle, [&](tag_st_Monitor_Info& info) {
        info.fileLock.Lock();
        int result = static_cast<int>(CLIENT_ERR_NOT_SAVING);
        if (info.saveFile) {
            fclose(info.saveFile);
            // Cleared before the lock is released, so the closed file can be neither written nor
            // closed again through this pointer, and StartSaveRealData accepts a new file.
            info.saveFile = nullptr;
            info.packetCount = 0;
            result = 0;
        }
        info.fileLock.UnLock();
        return result;
    });
}

// Shares info.user with SetRealDataCallBackEx: whichever setter ran last decides the user value,
// although the two callback pointers are stored separately.
int CRealPlay::SetRealDataCallBack(long lRealHandle, fRealDataCallBack cbRealData, long dwUser)
{
    return withRecord(lRealHandle, [&](tag_st_Monitor_Info& info) {
        info.dataCallback = cbRealData;
        info.user = dwUser;
        return 0;
    });
}

// Leaves dataCallback as it is, so installing this callback does not remove one set by
// SetRealDataCallBack.
int CRealPlay::SetRealDataCallBackEx(long lRealHandle, fRealDataCallBackEx cbRealData, long dwUser,
                                     unsigned int dwFlag)
{
    return withRecord(lRealHandle, [&](tag_st_Monitor_Info& info) {
        info.dataFlag = dwFlag;
        info.user = dwUser;
        info.dataCallbackEx = cbRealData;
        return 0;
    });
}

// Opens a short-lived statistics channel on the device, asks it about the view's media channel and
// closes it again. The one return value carries either the byte count or an error code.
int CRealPlay::GetStatiscFlux(long lLoginID, long lPlayHandle)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    return withRecord(lPlayHandle, [&](tag_st_Monitor_Info& info) {
        int error = 0;
        afk_channel_s* statistics = device->open_channel(device, 9, nullptr, &error);
        // Without a statistics channel there is nothing to close, and the error filled in by
        // open_channel becomes the answer.
        if (!statistics) return error;
        // The count restarts with every query.
        const int bytes = statistics->get_info(statistics, 0, info.channel);
        // A failed close replaces the count that was just read, so those bytes are not reported.
        if (!statistics->close(statistics)) return static_cast<int>(CLIENT_ERR_CHANNEL_CLOSE_FAILED);
        return bytes;
    });
}

// Moves a view to another connection id and keeps three places in step: the media channel, the
// device and the record. An unknown handle is ignored, as the method has no way to report it.
void CRealPlay::SetMonitorConnectID(long lRealHandle, unsigned int newId, unsigned int destroyFlag)
{
    withRecord(lRealHandle, [&](tag_st_Monitor_Info& info) {
        const unsigned int oldId = static_cast<unsigned int>(info.connectionId);
        afk_channel_s* channel = info.channel;
        // Nothing is sent when the id is unchanged or the view has no channel, and the record then
        // keeps its old id.
        if (oldId == newId || !channel) return 0;
        afk_device_s* device = channel->get_device(channel);
        // Only the low 24 bits decide whether the session differs. From 0x01000005 to 0x02000005
        // the session is kept, since both end in 0x000005; from 0x01000005 to 0x01000006 the old
        // one is destroyed, provided destroyFlag is 1.
        if (destroyFlag == 1 && (oldId & 0xFFFFFF) != (newId & 0xFFFFFF))
            if (ITransferSessions* config = sessions())
                config->DestroySession(reinterpret_cast<long>(device), static_cast<int>(oldId));
        channel->set_info(channel, 1, &newId);
        // The device gets both ids in the order old, new. That is why oldId was read before
        // anything was changed.
        unsigned int pair[2] = {oldId, newId};
        if (device) device->set_info(device, 40, pair);
        info.connectionId = static_cast<int>(newId);
        return 0;
    });
}

// Runs in two steps: copy what is needed out of the view's record, then send the request and wait.
// Errors found in the arguments are both returned and stored as last error.
int CRealPlay::SetRealplayBufferPolicy(long lPlayHandle, tagNET_IN_BUFFER_POLICY* pInBuf, int nWaitTime)
{
    unsigned int refused = 0;
    if (!lPlayHandle) refused = CLIENT_ERR_INVALID_HANDLE;
    else if (!pInBuf) refused = CLIENT_ERR_INVALID_PARAM;
    else if (!SizeCovers(pInBuf, &tagNET_IN_BUFFER_POLICY::nStreamType, &tagNET_IN_BUFFER_POLICY::nPolicy))
        refused = CLIENT_ERR_BAD_SIZE;
    if (refused) {
        m_pManager->SetLastError(refused);
        return static_cast<int>(refused);
    }
    // Zero or a negative wait time selects the configured nGetDevInfoTime.
    if (nWaitTime <= 0) {
        NET_PARAM net{};
        m_pManager->GetNetParameter(&net);
        nWaitTime = net.nGetDevInfoTime;
    }
    afk_monitor_policy_s request{};
    afk_device_s* device = nullptr;
    // The lambda copies values into request and device, so that nothing from the record is used
    // once withRecord has returned.
    const int found = withRecord(lPlayHandle, [&](tag_st_Monitor_Info& info) {
        request.nChannel = info.channelNumber;
        request.nConnectionID = static_cast<uint32_t>(info.connectionId);
        request.nStream = pInBuf->nStreamType;
        request.nPolicy = pInBuf->nPolicy;
        afk_channel_s* channel = info.channel;
        device = channel ? channel->get_device(channel) : nullptr;
        return 0;
    });
    if (found != 0) return found;
    // The module is looked up by slot and its type is checked at run time; a null result from the
    // cast is answered with CLIENT_ERR_NOT_SUPPORTED.
    auto* decoder = dynamic_cast<CDecoderDevice*>(m_pManager->Module(ModuleSlot::DecoderDevice));
    if (!decoder) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    // The live-view lock is not held while the device answers.
    return static_cast<int>(decoder->SysSetupInfo(reinterpret_cast<long>(device), 351, &request, nWaitTime));
}

namespace {

// Builds the number byte by byte, so the result does not depend on the byte order of the host. The
// bytes 9A 07 00 00 give 0x079A, which is 1946. On a failed seek or a short read, value is left
// untouched.
bool readLe32(FILE* file, long offset, uint32_t& value)
{
    unsigned char bytes[4];
    if (fseek(file, offset, SEEK_SET) != 0 || fread(bytes, 1, 4, file) != 4) return false;
    // The top byte is widened to unsigned first, since shifting an int of 128 or more by 24 would
    // run into the sign bit.
    value = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    return true;
}

// 0 when the two watermark copies agree; 1 for any field out of range.
int watermarkVerdict(FILE* file)
{
    // Start of the header: three little-endian fields at +0, +4 and +8 give the offset of the
    // first copy, the offset of the second and their common length. The first offset counts from
    // 1946, the second from 1946 + 256 = 2202.
    const long kBase = 1946;
    const long kSecond = kBase + 256;
    const uint32_t kCopyRoom = 1024;
    if (fseek(file, 0, SEEK_END) != 0) return 1;
    // A failing ftell is turned into size 0, which the next test rejects.
    const long size = ftell(file) < 0 ? 0 : ftell(file);
    uint32_t a = 0, b = 0, l = 0, unused = 0;
    // The checks run in file order, and the first bad field ends the work with 1. A file must have
    // at least 1946 bytes before the first field is tried, and that field must lie between 1 and
    // 2047.
    if (size <= kBase - 1 || !readLe32(file, kBase, a) || a == 0 || a >= 2048) return 1;
    if (!readLe32(file, kBase + 4, b) || b == 0 || b >= static_cast<uint32_t>(size)) return 1;
    if (!readLe32(file, kBase + 8, l) || l == 0 || l >= static_cast<uint32_t>(size)) return 1;
    readLe32(file, kBase + 12, unused);
    // The copy buffers hold 1024 bytes: a longer copy cannot be compared.
    if (l > kCopyRoom) return 1;
    unsigned char first[1024] = {}, second[1024] = {};
    // With a = 16, b = 300 and l = 64, the first copy is read from 1946 + 16 = 1962 and the second
    // from 2202 + 300 = 2502, 64 bytes each.
    if (fseek(file, kBase + static_cast<long>(a), SEEK_SET) == 0) (void)fread(first, 1, l, file);
    if (fseek(file, kSecond + static_cast<long>(b), SEEK_SET) == 0) (void)fread(second, 1, l, file);
    return memcmp(first, second, l) == 0 ? 0 : 1;
}

} // namespace

// The return value tells only whether the check could be run. The verdict goes to nResult, which
// stays unwritten when the arguments are refused or the file does not open.
int CRealPlay::WatermarkVerifyForPicture(const char* szFilePath, int* nResult)
{
    if (!szFilePath || !nResult) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    FILE* file = fopen(szFilePath, "rbe");
    if (!file) return static_cast<int>(CLIENT_ERR_FILE_OPEN_FAILED);
    *nResult = watermarkVerdict(file);
    fclose(file);
    return 0;
}

// Display operations: the render object's answer turned into a code.
int CRealPlay::AdjustFluency(long lRealHandle, int nLevel)
{
    // The cast folds the lower bound into one comparison: -1 becomes a very large unsigned number
    // and is refused, so 0 to 6 remain.
    if (static_cast<unsigned int>(nLevel) > 6) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // The lambda uses info.render without a check of its own and relies on withRender to call it
    // only for a view that has one. The other operations built on withRender do the same.
    return withRender(lRealHandle, CLIENT_ERR_NO_MEMORY, [&](tag_st_Monitor_Info& info) {
        return info.render->AdjustFluency(nLevel) ? 0 : static_cast<int>(CLIENT_ERR_PICTURE_ADJUST_REFUSED);
    });
}

int CRealPlay::Decoder_OpenSound(long hPlayHandle)
{
    return withRender(hPlayHandle, CLIENT_ERR_NO_MEMORY, [&](tag_st_Monitor_Info& info) {
        if (!info.render->OpenAudio()) return static_cast<int>(CLIENT_ERR_SOUND_OPEN_FAILED);
        // Set only after the audio has really opened, because Decoder_CloseSound uses this flag to
        // find the view to close.
        info.soundFlag = 1;
        return 0;
    });
}

// Takes no handle: it walks the views and closes the first flagged one that agrees. Views after
// that one are not touched. With no views at all the answer is CLIENT_ERR_NO_SOUND_OPEN.
int CRealPlay::Decoder_CloseSound()
{
    int result = static_cast<int>(CLIENT_ERR_NO_SOUND_OPEN);
    m_csMonitors.Lock();
    for (tag_st_Monitor_Info* info : m_lstMonitors) {
        if (!info || !info->render) {
            // Remembered but not final. If a later view closes its sound the result becomes 0; if
            // the later views have no sound flag, this code is what the caller sees.
            result = static_cast<int>(CLIENT_ERR_NO_MEMORY);
            continue;
        }
        if (!info->soundFlag) continue;
        if (info->render->CloseAudio()) {
            info->soundFlag = 0;
            result = 0;
            break;
        }
        // The flag stays set after a refusal, so a later call tries this view again, and the walk
        // goes on to the next one.
        result = static_cast<int>(CLIENT_ERR_SOUND_CLOSE_FAILED);
    }
    m_csMonitors.UnLock();
    return result;
}

// The volume is passed on without a range check here; the render object decides, and a false
// answer becomes CLIENT_ERR_VOLUME_REFUSED.
int CRealPlay::SetVolume(long lPlayHandle, int nVolume)
{
    return withRender(lPlayHandle, CLIENT_ERR_NO_MEMORY, [&](tag_st_Monitor_Info& info) {
        return info.render->SetAudioVolume(nVolume) ? 0 : static_cast<int>(CLIENT_ERR_VOLUME_REFUSED);
    });
}

int CRealPlay::PlayEnableLargePicAdjustment(long lPlayHandle, unsigned int bEnable)
{
    return withRender(lPlayHandle, CLIENT_ERR_NO_MEMORY, [&](tag_st_Monitor_Info& info) {
        return info.render->PlayEnableLargePicAdjustment(bEnable) ? 0
                                                                  : static_cast<int>(CLIENT_ERR_LARGE_PICTURE_REFUSED);
    });
}

// All four outputs are required. They are zeroed before the view is looked up, so after a failed
// lookup the caller reads zeros and not leftovers.
int CRealPlay::GetDecoderVideoEffect(long lPlayHandle, unsigned char* brightness, unsigned char* contrast,
                                     unsigned char* hue, unsigned char* saturation)
{
    if (!brightness || !contrast || !hue || !saturation) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    *brightness = *contrast = *hue = *saturation = 0;
    return withRender(lPlayHandle, CLIENT_ERR_NO_MEMORY, [&](tag_st_Monitor_Info& info) {
        info.render->GetColorParam(brightness, contrast, hue, saturation);
        return 0;
    });
}

// A refusal gives the same code as in AdjustFluency and SetPlayMethod, so the code alone does not
// tell which of these settings was refused.
int CRealPlay::SetDecoderVideoEffect(long lPlayHandle, unsigned char brightness, unsigned char contrast,
                                     unsigned char hue, unsigned char saturation)
{
    return withRender(lPlayHandle, CLIENT_ERR_NO_MEMORY, [&](tag_st_Monitor_Info& info) {
        return info.render->AdjustColor(brightness, contrast, hue, saturation)
                   ? 0
                   : static_cast<int>(CLIENT_ERR_PICTURE_ADJUST_REFUSED);
    });
}

// Only the file name is checked for null; eFormat goes to the render object as given.
int CRealPlay::CapturePicture(long hPlayHandle, const char* pchPicFileName, int eFormat)
{
    if (!pchPicFileName) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return withRender(hPlayHandle, CLIENT_ERR_NO_MEMORY, [&](tag_st_Monitor_Info& info) {
        return info.render->SnapPicture(pchPicFileName, eFormat) ? 0 : static_cast<int>(CLIENT_ERR_SNAPSHOT_REFUSED);
    });
}

// The two answers that are a value rather than a code: the failure code
// goes to the last error.
int CRealPlay::GetPlayPort(long hRealPlayHandle)
{
    // The port and the failure codes share one int. This works because the codes are negative once
    // cast, so anything from 0 upwards is taken as a port.
    const int result = withRender(hRealPlayHandle, CLIENT_ERR_NO_MEMORY,
                                  [](tag_st_Monitor_Info& info) { return info.render->GetPlayPort(); });
    if (result >= 0) return result;
    // A negative answer from the render object itself takes this path too, so the caller sees
    // plain -1 in both cases and finds the detail in the last error.
    m_pManager->SetLastError(static_cast<unsigned int>(result));
    return -1;
}

int CRealPlay::GetPicJPEG(long hPlayHandle, unsigned char* pJpegBuf, unsigned int dwBufSize, unsigned int* pJpegSize,
                          int quality)
{
    // Kept apart from result, so that the render object's own answer reaches the caller unchanged.
    // Only a failed lookup sets the last error and is reported as 0.
    int answer = 0;
    const int result = withRender(hPlayHandle, CLIENT_ERR_NO_MEMORY, [&](tag_st_Monitor_Info& info) {
        answer = info.render->GetPicJPEG(pJpegBuf, dwBufSize, pJpegSize, quality);
        return 0;
    });
    if (result < 0) m_pManager->SetLastError(static_cast<unsigned int>(result));
    return result < 0 ? 0 : answer;
}

// The second parameter is ignored and never written. The rate is preset to -1, so that is what the
// caller finds when the lookup fails.
int CRealPlay::GetFrameRealPlay(long lPlayHandle, int*, int* frameRate)
{
    if (!frameRate) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    *frameRate = -1;
    return withRender(lPlayHandle, CLIENT_ERR_INVALID_HANDLE, [&](tag_st_Monitor_Info& info) {
        *frameRate = info.render->GetFrameRate();
        return 0;
    });
}

int CRealPlay::SetSecurityKey(long lPlayHandle, char* key, unsigned int length)
{
    if (!key) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // The render object's answer is returned as it is, not turned into a code of this module as in
    // the neighbouring operations.
    return withRender(lPlayHandle, CLIENT_ERR_INVALID_HANDLE,
                      [&](tag_st_Monitor_Info& info) { return info.render->SetSecurityKey(key, length); });
}

// Rectangle and window are passed through as untyped pointers and are not checked here, null
// included.
int CRealPlay::SetDisplayRegion(long lPlayHandle, unsigned int nRegionNum, void* pSrcRect, void* hDestWnd,
                                unsigned int bEnable)
{
    return withRender(lPlayHandle, CLIENT_ERR_NO_MEMORY, [&](tag_st_Monitor_Info& info) {
        return info.render->SetDisplayRegion(nRegionNum, pSrcRect, hDestWnd, bEnable)
                   ? 0
                   : static_cast<int>(CLIENT_ERR_DISPLAY_REGION_REFUSED);
    });
}

// The four times are handed over in the caller's order and with no check among them.
int CRealPlay::SetPlayMethod(long lRealHandle, int nStartTime, int nSlowTime, int nFastTime, int nFailedTime)
{
    return withRender(lRealHandle, CLIENT_ERR_NO_MEMORY, [&](tag_st_Monitor_Info& info) {
        return info.render->SetPlayMethod(nStartTime, nSlowTime, nFastTime, nFailedTime)
                   ? 0
                   : static_cast<int>(CLIENT_ERR_PICTURE_ADJUST_REFUSED);
    });
}
