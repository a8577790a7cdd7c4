#include "storage/FileUploadPart.h"

#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "rpc/ReqPublicParam.h"
#include "storage/FileManagerRequests.h"

int UploadFilePartRequest(CManager& manager, afk_device_s* device, const char* fileName, const char* folder,
                          const unsigned char* data, int length, int status, int waitMs)
{
    if (!device || length < 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    QX_FILE_UPLOAD file{fileName, reinterpret_cast<const char*>(data), static_cast<uint32_t>(length), folder};
    const tagReqPublicParam param = GetReqPublicParam(reinterpret_cast<long>(device), 0, kJsonRpcChannelKind);
    CReqFileManagerUpload request;
    request.SetRequestInfo(param, file, static_cast<EM_UPLOAD_STATUS>(status));
    afk_json_channel_param channel{};
    channel.nKind = static_cast<int>(kJsonRpcChannelKind);
    channel.nSequence = static_cast<int>(static_cast<unsigned int>(param.nRequestId) >> 8);
    if (data && length > 0) {
        channel.pBinary = const_cast<unsigned char*>(data);
        channel.nBinaryLength = length;
    }
    return manager.JsonCommunicate(device, &request, &channel, waitMs, 1024, nullptr);
}
