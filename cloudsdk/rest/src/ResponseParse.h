#pragma once
// Splits a received reply (status line, header lines of every hop, body) into
// the response record and lets the record parse its body.
#include <cstdint>

#include "TrelviClient/TrelviClientSdk.h"

namespace Velkor {
namespace KQSDK {
namespace TrelviClientApi {

// `bytes` holds `received` bytes followed by a zero byte (or is null when
// nothing arrived); the first `headerSize` of them are the header block.
// -1 when the header size does not fit the bytes received; 1 when the
// record's own parse refused the body; 0 otherwise.
int parse_reply(TrelviResponse* response, const char* bytes, uint64_t received, long headerSize, long status);

}  // namespace TrelviClientApi
}  // namespace KQSDK
}  // namespace Velkor
