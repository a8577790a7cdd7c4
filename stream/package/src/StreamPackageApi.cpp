#include "StreamPackage/StreamPackageApi.h"

#include "KavPacket.h"
#include "Mp4Packet.h"
#include "PsPacket.h"

#include "Infra/PrintLog.h"
#include "Infra/Thread.h"

#include <new>

using namespace Velkor::StreamPackage;

namespace {

CPackage* AsPackage(void* handle)
{
    return static_cast<CPackage*>(handle);
}

const unsigned int kRtpType = 9;

} // namespace

extern "C" {

void* SG_CreateHandle(unsigned int type, SGCreateParam* param)
{
    switch (type) {
    case 0: case 6: case 12: case 14: case 15:
        return static_cast<CPackage*>(new (std::nothrow) CMp4Packet(type, param));
    case 3:
        return static_cast<CPackage*>(new (std::nothrow) CKavPacket(type, param));
    case 11: case 17: case 18:
        return static_cast<CPackage*>(new (std::nothrow) CPsPacket(type, param));
    default:
        return nullptr;
    }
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
    if (package->Init() != 0 || package->CreateHeader(info, 0) != 0)
        return SG_ERR_REFUSED;
    return SG_OK;
}

int SG_InputFrame(void* handle, SGFrameInfo* frame)
{
    if (!handle)
        return SG_ERR_HANDLE;
    if (!frame)
        return SG_ERR_REFUSED;
    if (frame->dwSize != sizeof(SGFrameInfo)) {
        Velkor::Infra::logError("[%s:%d] tid:%d, <StreamPackageAPI> not match! May cause unknown exception, Please update!\n",
                                "Src/StreamPackage", __LINE__, Velkor::Infra::CThread::getCurrentThreadID());
        return SG_ERR_REFUSED;
    }
    return AsPackage(handle)->InputData(frame, 0u);
}

int SG_CreateTailer(void* handle, void*)
{
    if (!handle)
        return SG_ERR_HANDLE;
    CPackage* package = AsPackage(handle);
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
    if (kind != 0 || AsPackage(handle)->GetType() != kRtpType)
        return SG_OK;
    if (size < sizeof(SGRtpPackageParam))
        return SG_ERR_REFUSED;
    return SG_ERR_REFUSED; // no RTP packer is built yet
}

int SG_GetParam(void* handle, int kind, SGRtpPackageParam* param, unsigned int* size)
{
    if (!handle)
        return SG_ERR_HANDLE;
    if (!param || !size)
        return SG_ERR_REFUSED;
    if (kind != 0 || AsPackage(handle)->GetType() != kRtpType) {
        *size = 0;
        return SG_OK;
    }
    return SG_ERR_REFUSED; // no RTP packer is built yet
}

} // extern "C"
