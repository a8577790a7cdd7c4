// The three public values of every JSON-RPC request of a login: its session,
// a process-wide request id (packet sequence << 8 | channel kind) and the
// addressed device object.
#pragma once

#include "manager/Ipdu.h"

// Ordinary JSON-RPC calls travel on channel kind 43.
const unsigned int kJsonRpcChannelKind = 43;

tagReqPublicParam GetReqPublicParam(long lLoginID, unsigned int objectId, unsigned int kind);
