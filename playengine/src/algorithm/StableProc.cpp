// Video stabilisation over the optional stabilisation library.
#include "OptionalLibrary.h"
#include "SizedAlgorithm.h"
#include "algorithm/OptionalAlgorithms.h"

namespace qxplay {

namespace {

// The order must match the enum below, whose values index the bound entries; a name moved alone
// would call a function through the wrong signature.
const char* const kStableEntries[] = {"EIS_CreateHandle", "EIS_DeleteHandle", "EIS"};
enum { EIS_CREATE, EIS_DELETE, EIS_PROCESS };
typedef int (*EisCreateFn)(void**, int, int, int, int);
typedef int (*EisDeleteFn)(void*);
typedef int (*EisProcessFn)(void*, DEC_OUTPUT_PARAM*, DEC_OUTPUT_PARAM*);

OptionalLibrary<3> s_stableLibrary(kStableEntries);

}  // namespace

const char* CStableProc::s_libraryName = "libqxeis.so";

int CStableProc::LoadLibrary()
{
    return s_stableLibrary.Bind(s_libraryName) ? 1 : 0;
}

// Refuses a second start while a handle exists. A size below 1 is replaced by 352 x 288 in the
// caller's structure too, and m_size then records what the handle was made for.
int CStableProc::Start(void* wParam, void*)
{
    auto* size = static_cast<ALGORITHM_SIZE*>(wParam);
    if (size == nullptr || m_handle != nullptr || LoadLibrary() == 0) return -1;
    if (size->width < 1 || size->height < 1) {
        size->width = 352;
        size->height = 288;
        size->stride = 352;
    }
    const int result =
        s_stableLibrary.Entry<EisCreateFn>(EIS_CREATE)(&m_handle, size->width, size->height, size->stride, 0);
    if (result == 0) m_size = *size;
    else m_handle = nullptr;
    return result;
}

int CStableProc::Process(DEC_OUTPUT_PARAM* in, DEC_OUTPUT_PARAM* out)
{
    if (in == nullptr || out == nullptr || m_handle == nullptr) return -1;
    return s_stableLibrary.Entry<EisProcessFn>(EIS_PROCESS)(m_handle, in, out) == 0 ? 0 : -1;
}

int CStableProc::Stop()
{
    if (m_handle == nullptr) return -1;
    const int result = s_stableLibrary.Entry<EisDeleteFn>(EIS_DELETE)(m_handle);
    m_handle = nullptr;
    return result;
}

// Stop has to precede the new Start inside the helper, because Start refuses while m_handle is
// set. A new size of 0 x 0 therefore restarts at 352 x 288.
int CStableProc::Reset(int width, int height, int stride)
{
    return RestartForSize(*this, m_size, {width, height, stride});
}

}  // namespace qxplay
