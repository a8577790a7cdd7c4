// Recorded files opened as the device's "fileStream" objects: frame
// information in batches, user tags, and motion matching.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "../MediaLocked.h"
#include "FileStreamRequests.h"
#include "Platform/SdkLog.h"
#include "RecordInternal.h"
#include "manager/Manager.h"
#include "media/record/FileOPerate.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"

namespace {
const int kRequestKind = 43;
const int kStreamReplyBuffer = 10240;
const int kDestroyWaitMs = 500;
using recordmdl::code;

// A request on `object` through the matrix module's blocking call, when the
// device lists its method.
int send(afk_device_s* device, IREQ& request, uint32_t object, int waitMs)
{
    const long login = reinterpret_cast<long>(device);
    if (!MatrixFunMdl().IsMethodSupported(login, request.GetMethod().c_str(), waitMs)) {
        SDK_LOG(LOG_LEVEL_ERROR, CLIENT_ERR_NOT_OFFERED, "device is not supported");
        return code(CLIENT_ERR_NOT_OFFERED);
    }
    const tagReqPublicParam envelope = GetReqPublicParam(login, object, kRequestKind);
    request.SetRequestInfo(envelope);
    return MatrixFunMdl().BlockCommunicate(device, &request, envelope.nRequestId >> 8, waitMs, kStreamReplyBuffer, nullptr, 0,
                                           1);
}

bool invalid(const void* in, const void* out, uint32_t inSize, uint32_t outSize)
{
    if (in && out && inSize && outSize) return false;
    SDK_LOG(LOG_LEVEL_ERROR, CLIENT_ERR_INVALID_PARAM, "Parameter is invalid, pointer is null or dwSize is 0");
    return true;
}

// A tag array must be there, hold at least one record, and have no record
// of size 0; 0 when it does.
template <class Tag>
int checkTags(const Tag* tags, int count, const char* missing)
{
    if (!tags || count <= 0) {
        SDK_LOG(LOG_LEVEL_ERROR, CLIENT_ERR_INVALID_PARAM, "%s", missing);
        return code(CLIENT_ERR_INVALID_PARAM);
    }
    for (int i = 0; i < count; ++i)
        if (tags[i].dwSize == 0) {
            SDK_LOG(LOG_LEVEL_ERROR, CLIENT_ERR_BAD_SIZE, "dwSize is 0");
            return code(CLIENT_ERR_BAD_SIZE);
        }
    return 0;
}

} // namespace

// A stream object of a device; its address is the find handle.
struct FileStreamRecord {
    afk_device_s* device;
    uint32_t objectId;
    uint32_t frameTypes;
};

bool CFileOPerate::lookUpStream(long handle, FileStreamRecord& copy, bool remove)
{
    Locked lock(m_csStreams);
    auto it = std::find(m_lstStreams.begin(), m_lstStreams.end(), reinterpret_cast<FileStreamRecord*>(handle));
    if (it == m_lstStreams.end()) {
        SDK_LOG(LOG_LEVEL_ERROR, CLIENT_ERR_INVALID_HANDLE, "lFindHandle is invalid");
        return false;
    }
    copy = **it;
    if (remove) {
        delete *it;
        m_lstStreams.erase(it);
    }
    return true;
}

void CFileOPerate::dropStreamsOf(afk_device_s* device)
{
    Locked lock(m_csStreams);
    for (auto it = m_lstStreams.begin(); it != m_lstStreams.end();) {
        if (device && (*it)->device != device) {
            ++it;
            continue;
        }
        delete *it;
        it = m_lstStreams.erase(it);
    }
}

int CFileOPerate::FindFramInfo(long lLoginID, const __NET_IN_FIND_FRAMEINFO_PRAM* pInParam,
                               __NET_OUT_FIND_FRAMEINFO_PRAM* pOutParam, int nWaitTime)
{
    if (!lLoginID || !pInParam || !pOutParam || !pInParam->dwSize || !pOutParam->dwSize)
        return code(CLIENT_ERR_INVALID_PARAM);
    __NET_IN_FIND_FRAMEINFO_PRAM in{};
    in.dwSize = sizeof in;
    _ParamConvert(*pInParam, in);
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    CReqFileStreamFactory factory(in);
    const int result = send(device, factory, 0, nWaitTime);
    if (result < 0) return result;
    auto* record = new (std::nothrow) FileStreamRecord{device, factory.GetRequestInfo().nObjectId, in.dwFrameTypeMask};
    if (!record) return code(CLIENT_ERR_NO_MEMORY);
    {
        Locked lock(m_csStreams);
        m_lstStreams.push_back(record);
    }
    __NET_OUT_FIND_FRAMEINFO_PRAM out{sizeof out, reinterpret_cast<long>(record)};
    _ParamConvert(out, *pOutParam);
    return 0;
}

int CFileOPerate::FindNextFramInfo(long lFindHandle, const __NET_IN_FINDNEXT_FRAMEINFO_PRAM* pInParam,
                                   __NET_OUT_FINDNEXT_FRAMEINFO_PRAM* pOutParam, int nWaitTime)
{
    if (!lFindHandle || !pInParam || !pOutParam || !pInParam->dwSize || !pOutParam->dwSize)
        return code(CLIENT_ERR_INVALID_PARAM);
    __NET_IN_FINDNEXT_FRAMEINFO_PRAM in{sizeof in, 0};
    _ParamConvert(*pInParam, in);
    __NET_OUT_FINDNEXT_FRAMEINFO_PRAM out{};
    out.dwSize = sizeof out;
    _ParamConvert(*pOutParam, out);
    FileStreamRecord stream{};
    if (!lookUpStream(lFindHandle, stream, false)) return code(CLIENT_ERR_INVALID_HANDLE);
    if (!stream.device) return 0;
    CReqFileStreamGetFrameInfo request(stream.frameTypes, in.nFramesCount);
    const int result = send(stream.device, request, stream.objectId, nWaitTime);
    if (result < 0) return result;
    const auto& frames = request.Frames();
    const int copied = out.pstuFrameInfo ? std::min(static_cast<int>(frames.size()), std::max(out.nMaxFrameInfoNum, 0)) : 0;
    uint32_t stride = 0;
    if (copied > 0) memcpy(&stride, out.pstuFrameInfo, sizeof stride);
    if (copied > 0 && stride < 4) return code(CLIENT_ERR_BAD_SIZE);
    auto* bytes = reinterpret_cast<unsigned char*>(out.pstuFrameInfo);
    for (int i = 0; i < copied; ++i) {
        // Copied bytewise: the caller's stride need not align its records.
        __NET_FILE_FRAME_INFO mine{};
        memcpy(&mine, bytes + static_cast<size_t>(i) * stride, std::min<size_t>(stride, sizeof mine));
        __NET_MOTION_FRAME_INFO* callerMotion = stride >= sizeof mine ? mine.pstuMotionFrame : nullptr;
        __NET_FILE_FRAME_INFO read = frames[static_cast<size_t>(i)].frame;
        read.pstuMotionFrame = callerMotion;
        if (read.bMotionFrame == 1 && callerMotion) _ParamConvert(frames[static_cast<size_t>(i)].motion, *callerMotion);
        read.dwSize = stride;
        memcpy(bytes + static_cast<size_t>(i) * stride, &read, std::min<size_t>(stride, sizeof read));
    }
    out.nRetFrameInfoNum = copied;
    _ParamConvert(out, *pOutParam);
    return result;
}

int CFileOPerate::FindFramInfoClose(long lFindHandle)
{
    if (!lFindHandle) return code(CLIENT_ERR_INVALID_PARAM);
    FileStreamRecord stream{};
    if (!lookUpStream(lFindHandle, stream, true)) return code(CLIENT_ERR_INVALID_HANDLE);
    CReqFileStreamDestroy destroy;
    return send(stream.device, destroy, stream.objectId, kDestroyWaitMs);
}

int CFileOPerate::fileStreamTags(long lFindHandle, const tagNET_IN_FILE_STREAM_TAGS_INFO* pInParam,
                                 const tagNET_OUT_FILE_STREAM_TAGS_INFO* pOutParam, int nWaitTime, bool set)
{
    if (invalid(pInParam, pOutParam, pInParam ? pInParam->dwSize : 0, pOutParam ? pOutParam->dwSize : 0))
        return code(CLIENT_ERR_INVALID_PARAM);
    tagNET_IN_FILE_STREAM_TAGS_INFO in{};
    in.dwSize = sizeof in;
    _ParamConvert(*pInParam, in);
    if (const int bad = checkTags(in.pstuTagInfo, in.nArrayCount, "Parameter is invalid, pointer is null or dwSize is 0"))
        return bad;
    FileStreamRecord stream{};
    if (!lookUpStream(lFindHandle, stream, false)) return code(CLIENT_ERR_INVALID_HANDLE);
    if (set) {
        CReqFileStreamSetTags request(in);
        return send(stream.device, request, stream.objectId, nWaitTime);
    }
    CReqFileStreamClearTags request(in);
    return send(stream.device, request, stream.objectId, nWaitTime);
}

int CFileOPerate::FileStreamSetTags(long lFindHandle, const tagNET_IN_FILE_STREAM_TAGS_INFO* pInParam,
                                    tagNET_OUT_FILE_STREAM_TAGS_INFO* pOutParam, int nWaitTime)
{
    return fileStreamTags(lFindHandle, pInParam, pOutParam, nWaitTime, true);
}

int CFileOPerate::FileStreamClearTags(long lFindHandle, const tagNET_IN_FILE_STREAM_TAGS_INFO* pInParam,
                                      tagNET_OUT_FILE_STREAM_TAGS_INFO* pOutParam, int nWaitTime)
{
    return fileStreamTags(lFindHandle, pInParam, pOutParam, nWaitTime, false);
}

int CFileOPerate::readTags(long lFindHandle, const tagNET_IN_FILE_STREAM_FILTER_TAGS_INFO* filter,
                           tagNET_OUT_FILE_STREAM_GET_TAGS_INFO* pOutParam, int nWaitTime)
{
    tagNET_OUT_FILE_STREAM_GET_TAGS_INFO out{};
    out.dwSize = sizeof out;
    _ParamConvert(*pOutParam, out);
    if (const int bad = checkTags(out.pstuTagInfoEx, out.nMaxNumber,
                                  "Parameter is invalid, pointer is null or dwSize is 0 or nMaxNumber is 0"))
        return bad;
    FileStreamRecord stream{};
    if (!lookUpStream(lFindHandle, stream, false)) return code(CLIENT_ERR_INVALID_HANDLE);
    int result;
    if (filter) {
        tagNET_IN_FILE_STREAM_FILTER_TAGS_INFO in{};
        in.dwSize = sizeof in;
        _ParamConvert(*filter, in);
        CReqFileStreamFilterTags request(in, out);
        result = send(stream.device, request, stream.objectId, nWaitTime);
    } else {
        CReqFileStreamGetTags request(out);
        result = send(stream.device, request, stream.objectId, nWaitTime);
    }
    _ParamConvert(out, *pOutParam);
    return result;
}

int CFileOPerate::FileStreamGetTags(long lFindHandle, const tagNET_IN_FILE_STREAM_GET_TAGS_INFO* pInParam,
                                    tagNET_OUT_FILE_STREAM_GET_TAGS_INFO* pOutParam, int nWaitTime)
{
    if (invalid(pInParam, pOutParam, pInParam ? pInParam->dwSize : 0, pOutParam ? pOutParam->dwSize : 0))
        return code(CLIENT_ERR_INVALID_PARAM);
    return readTags(lFindHandle, nullptr, pOutParam, nWaitTime);
}

int CFileOPerate::FileStreamFilterTags(long lFindHandle, const tagNET_IN_FILE_STREAM_FILTER_TAGS_INFO* pInParam,
                                       tagNET_OUT_FILE_STREAM_GET_TAGS_INFO* pOutParam, int nWaitTime)
{
    if (invalid(pInParam, pOutParam, pInParam ? pInParam->dwSize : 0, pOutParam ? pOutParam->dwSize : 0))
        return code(CLIENT_ERR_INVALID_PARAM);
    return readTags(lFindHandle, pInParam, pOutParam, nWaitTime);
}

int CFileOPerate::FileStreamMotionMatch(long lLoginID, const tagNET_IN_MOTIONMATCH_PARAM* pInParam,
                                        tagNET_OUT_MOTIONMATCH_PARAM* pOutParam, int nWaitTime)
{
    if (!lLoginID || invalid(pInParam, pOutParam, pInParam ? pInParam->dwSize : 0, pOutParam ? pOutParam->dwSize : 0))
        return code(CLIENT_ERR_INVALID_PARAM);
    auto in = std::make_unique<tagNET_IN_MOTIONMATCH_PARAM>();
    auto out = std::make_unique<tagNET_OUT_MOTIONMATCH_PARAM>();
    in->dwSize = sizeof *in;
    out->dwSize = sizeof *out;
    _ParamConvert(*pInParam, *in);
    _ParamConvert(*pOutParam, *out);
    if (!m_pManager->IsMethodSupported(lLoginID, "fileStream.motionMatch", nWaitTime, nullptr))
        return code(CLIENT_ERR_NOT_OFFERED);
    CReqFileStreamMotionMatchInstance instance(*in);
    CReqFileStreamMotionMatchDestroy destroy;
    CRpcObject object(lLoginID, m_pManager, &instance, &destroy, nWaitTime);
    // The guard asked for the instance already; asking again would resend it.
    if (object.GetObjectId() == 0) return code(CLIENT_ERR_NO_REMOTE_OBJECT);
    CReqFileStreamMotionMatch match(*in, *out);
    match.SetRequestInfo(GetReqPublicParam(lLoginID, object.GetObjectId(), kRequestKind));
    const int result = m_pManager->JsonRpcCall(reinterpret_cast<afk_device_s*>(lLoginID), &match, nWaitTime, nullptr, 0,
                                               nullptr, 0);
    if (result >= 0) _ParamConvert(*out, *pOutParam);
    return result;
}
