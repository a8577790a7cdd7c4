// The parsers of the pushed and queried analysis data that the request
// framework's holder reads for this family.
#include "intelligent/IntelligentDevice.h"
#include "intelligent/ReqTrafficFluxStat.h"
#include "intelligent/ReqVideoDiagnosis.h"
#include "rpc/Operation.h"

#include <new>

namespace {

template <class Parser>
IPDU* make()
{
    return new (std::nothrow) Parser;
}

} // namespace

void CIntelligentDevice::RegisterOperationParsers()
{
    COperation::RegisterParser(diagnosis::kPushedData, &make<CReqVideoDiagnosis>);
    COperation::RegisterParser(fluxstat::kPushedData, &make<CReqTrafficFluxStat>);
}
