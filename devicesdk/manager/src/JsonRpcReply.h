// The last step of an awaited JSON-RPC call: the reply buffer (JSON text,
// then the binary part) handed to the request, and the binary part copied
// out when it lies inside the reply and fits the caller's buffer.
#pragma once

class IREQ;
struct tagNET_JSON_PRC_BIN_OUT;

// The request's parse result (0 without a request).
int JsonRpcCompleteReply(IREQ* request, const char* reply, int replySize, int jsonLength, int binaryLength,
                         tagNET_JSON_PRC_BIN_OUT* binOut);
