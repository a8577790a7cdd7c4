// One blocking JSON-RPC exchange of a request on a device object through the
// matrix module's channel (kind 43, replies up to 10240 bytes).
#pragma once

class CManager;
class IREQ;
class CMatrixFunMdl;

namespace ctlrpc {

CMatrixFunMdl* Matrix(CManager* manager);
// 0 or more on success, else an SDK error (CLIENT_ERR_NOT_SUPPORTED without the matrix module).
int Exchange(CManager* manager, long login, IREQ& request, unsigned int object, int waitMs);

} // namespace ctlrpc
