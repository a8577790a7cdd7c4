// "system.multicall": several requests in one exchange. Each sub-request's
// whole envelope becomes one element of "params", and each element of the
// reply's "params" goes back to the sub-request it belongs to, which keeps
// its own outcome. The sub-requests are not owned.
#pragma once

#include <vector>

#include "manager/Ipdu.h"

class CReqMulticall : public IREQ {
public:
    CReqMulticall() : IREQ("system.multicall") {}
    bool AddRequest(IREQ* request);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    std::vector<IREQ*> m_lstRequests;
    // Those whose text went into the batch, in its order.
    std::vector<IREQ*> m_lstSent;
};
