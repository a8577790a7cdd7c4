/*
 * Exposes the packers to C callers through opaque handles, each one a CPackage pointer made by
 * CreatePackage. Every entry point turns away a null handle, except SG_CreateHandle, which makes
 * it, and the rest casts the handle and forwards to the packer. The calls follow the life of a
 * stream: create, header (which also runs Init), frames, tailer (which also runs Deinit), destroy.
 * The parameter calls act on the RTP packer alone and succeed without effect for other packers.
 */
#include "StreamPackage/StreamPackageApi.h"

#include "PackageFactory.h"
#include "RtpPacket.h"

#include "Infra/PrintLog.h"
#include "Infra/Thread.h"

#include <cstring>
#include <new>

using namespace Velkor::StreamPackage;

namespace {

CPackage* AsPackage(void* handle)
{
    return static_cast<CPackage*>(handle);
}

const unsigned int kRtpType = 9;

// The cast has no run-time check, so the type comparison is what makes it valid. The handle is
// dereferenced here, so callers must have ruled out null first.
CRtpPacket* AsRtp(void* handle)
{
    CPackage* package = AsPackage(handle);
    return package->GetType() == kRtpType ? static_cast<CRtpPacket*>(package) : nullptr;
}

// A versioned record read no further than the size its caller declares: the
// members past it count as zero (the defaults). A size of 0 declares the
// whole record, as callers that never set the field leave it.
template <class Record>
const Record* Declared(const Record* given, Record& copy)
{
    if (!given)
        return nullptr;
    // The size is read from the first four bytes, so every Record used here must keep its size
    // member first.
    uint32_t size = 0;
    std::memcpy(&size, given, sizeof(size));
    if (size == 0 || size >= sizeof(Record))
        return given;
    // A caller declaring 8 bytes gets those 8 copied and zeros after them. The result then points
    // into the caller's local copy, which must outlive its use.
    std::memset(&copy, 0, sizeof(copy));
    std::memcpy(&copy, given, size);
    return &copy;
}

} // namespace

extern "C" {

void* SG_CreateHandle(unsigned int type, SGCreateParam* param)
{
    SGCreateParam copy;
    // The trimmed record lives on this stack frame, so the pointer is good only until
    // CreatePackage returns.
    return CreatePackage(type, Declared<SGCreateParam>(param, copy));
}

int SG_DestroyHandle(void* handle)
{
    if (!handle)
        return SG_ERR_HANDLE;
    delete AsPackage(handle);
    return SG_OK;
}

int SG_CreateHeader(void* handle, SGHeaderInfo* info)
{
    if (!handle)
        return SG_ERR_HANDLE;
    CPackage* package = AsPackage(handle);
    SGHeaderInfo copy;
    SGHeaderInfo* declared = const_cast<SGHeaderInfo*>(Declared<SGHeaderInfo>(info, copy));
    // Init has to succeed first; when it fails, CreateHeader is not called.
    if (package->Init() != 0 || package->CreateHeader(declared, 0) != 0)
        return SG_ERR_REFUSED;
    return SG_OK;
}

int SG_InputFrame(void* handle, SGFrameInfo* frame)
{
    if (!handle)
        return SG_ERR_HANDLE;
    if (!frame)
        return SG_ERR_REFUSED;
    // Unlike the versioned records, a frame must declare exactly the known size: 0, smaller and
    // larger values are refused before the packer sees the frame.
    if (frame->dwSize != sizeof(SGFrameInfo)) {
        Velkor::Infra::logError("[%s:%d] tid:%d, <StreamPackageAPI> not match! May cause unknown exception, Please update!\n",
                                "Src/StreamPackage", __LINE__, Velkor::Infra::CThread::getCurrentThreadID());
        return SG_ERR_REFUSED;
    }
    const int result = AsPackage(handle)->InputData(frame, 0u);
    // C callers see a coding the packer doesn't carry as a refusal, whereas the component
    // interface counts it as success.
    return result == SG_NOT_CARRIED ? SG_ERR_REFUSED : result;
}

int SG_CreateTailer(void* handle, void*)
{
    if (!handle)
        return SG_ERR_HANDLE;
    CPackage* package = AsPackage(handle);
    // The tailer comes before Deinit, and a failed tailer leaves Deinit undone. The handle still
    // has to be destroyed afterwards.
    if (package->CreateTailer(nullptr, 0) != 0 || package->Deinit() != 0)
        return SG_ERR_REFUSED;
    return SG_OK;
}

int SG_GetBackup(void* handle, SGOutputData* out)
{
    if (!handle)
        return SG_ERR_HANDLE;
    if (!out)
        return SG_ERR_REFUSED;
    return AsPackage(handle)->GetFileHeader(out);
}

int SG_SetParam(void* handle, int kind, SGRtpPackageParam* param, unsigned int size)
{
    if (!handle)
        return SG_ERR_HANDLE;
    if (!param)
        return SG_ERR_REFUSED;
    CRtpPacket* rtp = AsRtp(handle);
    // This test precedes the size check, so another kind or packer gets SG_OK whatever size is
    // passed.
    if (kind != SG_PARAM_RTP || !rtp)
        return SG_OK;
    if (size < sizeof(SGRtpPackageParam))
        return SG_ERR_REFUSED;
    rtp->SetMaxPacketLength(param->nMaxPacketLength);
    rtp->SetNextSequenceNumber(param->wSequenceNumber);
    rtp->SetTimestampBase(param->nTimestamp);
    rtp->SetSsrc(param->nSsrc);
    rtp->SetAudioSample(param->nAudioSample);
    rtp->SetPayloadTypeEx(param->nPayloadType);
    rtp->SetParam(param->pExtensionData, static_cast<int>(param->nExtensionLen));
    if (param->pCustomData)
        rtp->AppendHeader(param->pCustomData, param->cCustomLen);
    rtp->SetOutputAll(param->nOutputAllFlag);
    return SG_OK;
}

int SG_GetParam(void* handle, int kind, SGRtpPackageParam* param, unsigned int* size)
{
    if (!handle)
        return SG_ERR_HANDLE;
    if (!param || !size)
        return SG_ERR_REFUSED;
    CRtpPacket* rtp = AsRtp(handle);
    // A size of 0 tells the caller that nothing was written to the record.
    if (kind != SG_PARAM_RTP || !rtp) {
        *size = 0;
        return SG_OK;
    }
    // On entry the size is the room the caller offers, on success the bytes filled in.
    if (*size < sizeof(SGRtpPackageParam))
        return SG_ERR_REFUSED;
    std::memset(param, 0, sizeof(*param));
    param->dwSize = sizeof(SGRtpPackageParam);
    param->nMaxPacketLength = rtp->GetMaxPacketLength();
    param->wSequenceNumber = rtp->GetLastSequenceNumber();
    param->nTimestamp = rtp->GetTimestampBase();
    param->nSsrc = rtp->GetSsrc();
    param->nAudioSample = rtp->GetAudioSample();
    param->nPayloadType = rtp->GetPayloadTypeEx();
    param->nOutputAllFlag = rtp->GetOutputAll();
    void* data = nullptr;
    // The same two variables serve both queries, so the extension data must be stored before
    // GetHeader overwrites them.
    int length = 0;
    rtp->GetParam(data, length);
    param->pExtensionData = static_cast<unsigned char*>(data);
    param->nExtensionLen = static_cast<uint32_t>(length);
    rtp->GetHeader(data, length);
    param->pCustomData = static_cast<unsigned char*>(data);
    param->cCustomLen = static_cast<int8_t>(length);
    *size = sizeof(SGRtpPackageParam);
    return SG_OK;
}

} // extern "C"
