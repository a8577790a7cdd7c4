// Edge enhancement over the optional edge-enhancement library.
#include <algorithm>

#include "OptionalLibrary.h"
#include "algorithm/OptionalAlgorithms.h"

namespace qxplay {

namespace {

const char* const kEdgeEntries[] = {"ISP_EdgeEnhance"};
typedef int (*EdgeEnhanceFn)(DEC_OUTPUT_PARAM*, DEC_OUTPUT_PARAM*, int, int);

OptionalLibrary<1> s_edgeLibrary(kEdgeEntries);

}  // namespace

const char* CEdgeEnhanceProc::s_libraryName = "libqxedge.so";

int CEdgeEnhanceProc::LoadLibrary()
{
    return s_edgeLibrary.Bind(s_libraryName) ? 1 : 0;
}

int CEdgeEnhanceProc::Start(void* wParam, void* lParam)
{
    if (wParam == nullptr || lParam == nullptr || LoadLibrary() == 0) return -1;
    // The level is limited to 0 through 6, so 9 becomes 6 and -2 becomes 0; the mode goes through
    // as given.
    m_level = std::clamp(*static_cast<const int32_t*>(wParam), 0, 6);
    m_algMode = *static_cast<const int32_t*>(lParam);
    m_bStart = 1;
    return 0;
}

int CEdgeEnhanceProc::Process(DEC_OUTPUT_PARAM* in, DEC_OUTPUT_PARAM* out)
{
    // There is no library handle here, so the flag alone marks a started instance. Once bound, the
    // repeated LoadLibrary call costs just an atomic read.
    if (!m_bStart || LoadLibrary() == 0) return -1;
    return s_edgeLibrary.Entry<EdgeEnhanceFn>(0)(in, out, m_level, m_algMode);
}

int CEdgeEnhanceProc::Stop()
{
    // The library stays bound, and the next Start replaces level and mode.
    m_bStart = 0;
    return 0;
}

}  // namespace qxplay
