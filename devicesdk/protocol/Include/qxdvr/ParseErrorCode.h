// The device's own error codes in JSON-RPC replies, translated to the SDK's
// error codes through one fixed table that every reply reader shares.
#pragma once

namespace DuzADE {
namespace Json {
class Value;
}
} // namespace DuzADE

// The SDK code for the reply's "error"."code"; CLIENT_ERR_BAD_REPLY when it is absent
// or not in the table.
unsigned int ParseErrorCode(const DuzADE::Json::Value& reply);
// True with `sdkCode` set when the device code is in the table.
bool ParseErrorCode(unsigned int deviceCode, unsigned int& sdkCode);
