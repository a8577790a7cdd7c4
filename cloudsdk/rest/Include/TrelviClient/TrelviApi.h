#pragma once
// The three cloud calls: which servers to use, a playable address for a
// cloud recording, and a relayed stream address of a device. Each
// constructor returns a ready record; destroy it through its own destroy.
#include <cstdint>

#include "TrelviClient/TrelviClientSdk.h"

namespace Velkor {
namespace KQSDK {
namespace TrelviClientApi {

template <class Data>
struct TrelviRequestOf : TrelviRequest {
    Data data;
};
template <class Data>
struct TrelviResponseOf : TrelviResponse {
    Data data;
};

struct GetServerConfigRequestData {
    const_string_t type;  // none asks for every server
};
struct ServerInfo {
    const_string_t host;
    const_string_t type;  // "p2p", "pss", ...
    int32_t port;
};
struct GetServerConfigResponseData {
    free_buffer_t servers;  // of ServerInfo
};

struct GenerateRecordUrlByIdRequestData {
    int64_t recordId;
    const_string_t type;  // the recording type number in decimal
};
struct GenerateRecordUrlByIdResponseData {
    const_string_t url;
};

struct TransferStreamBody {
    int32_t _nouse;
};
struct GetTransferStreamRequestData {
    const_string_t devId;
    const_string_t optional;  // e.g. real/<channel>/<subtype>
    TransferStreamBody body;
};
struct GetTransferStreamResponseData {
    const_string_t Resource;
};

typedef TrelviRequestOf<GetServerConfigRequestData> GetServerConfigRequest;
typedef TrelviResponseOf<GetServerConfigResponseData> GetServerConfigResponse;
typedef TrelviRequestOf<GenerateRecordUrlByIdRequestData> GenerateRecordUrlByIdRequest;
typedef TrelviResponseOf<GenerateRecordUrlByIdResponseData> GenerateRecordUrlByIdResponse;
typedef TrelviRequestOf<GetTransferStreamRequestData> GetTransferStreamRequest;
typedef TrelviResponseOf<GetTransferStreamResponseData> GetTransferStreamResponse;

GetServerConfigRequest* trelvi_api_init_GetServerConfigRequest();
GetServerConfigResponse* trelvi_api_init_GetServerConfigResponse();
GenerateRecordUrlByIdRequest* trelvi_api_init_GenerateRecordUrlByIdRequest();
GenerateRecordUrlByIdResponse* trelvi_api_init_GenerateRecordUrlByIdResponse();
GetTransferStreamRequest* trelvi_api_init_GetTransferStreamRequest();
GetTransferStreamResponse* trelvi_api_init_GetTransferStreamResponse();

}  // namespace TrelviClientApi
}  // namespace KQSDK
}  // namespace Velkor
