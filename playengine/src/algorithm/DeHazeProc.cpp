// Dehazing over the optional dehazing library.
#include "OptionalLibrary.h"
#include "SizedAlgorithm.h"
#include "algorithm/OptionalAlgorithms.h"

namespace qxplay {

namespace {

const char* const kDeHazeEntries[] = {"DehCreateHandle", "DehDeleteHandle", "Dehazing", "DehSetParameter"};
// These index the name table above and must keep its order: Entry casts the address by index
// alone, so a mismatch would call a function through the wrong type.
enum { DEH_CREATE, DEH_DELETE, DEH_PROCESS, DEH_SET_PARAMETER };
typedef int (*DehCreateFn)(void**, int, int);
typedef int (*DehDeleteFn)(void*);
typedef int (*DehProcessFn)(void*, DEC_OUTPUT_PARAM*, DEC_OUTPUT_PARAM*);
typedef int (*DehSetParameterFn)(void*, int, int, int, int);

// One binding serves all instances in the process, while each instance holds its own handle.
OptionalLibrary<4> s_deHazeLibrary(kDeHazeEntries);

}  // namespace

const char* CDeHazeProc::s_libraryName = "libqxdehaze.so";

int CDeHazeProc::LoadLibrary()
{
    return s_deHazeLibrary.Bind(s_libraryName) ? 1 : 0;
}

int CDeHazeProc::Start(void* wParam, void*)
{
    auto* size = static_cast<ALGORITHM_SIZE*>(wParam);
    // A second Start without a Stop is refused, so a live handle is not overwritten and lost.
    if (size == nullptr || m_handle != nullptr || LoadLibrary() == 0) return -1;
    // One bad dimension replaces both, in the caller's own record: 0 by 1080 becomes 352 by 288.
    // The stride is left alone.
    if (size->width < 1 || size->height < 1) {
        size->width = 352;
        size->height = 288;
    }
    const int result = s_deHazeLibrary.Entry<DehCreateFn>(DEH_CREATE)(&m_handle, size->width, size->height);
    // The size is kept only on success and the handle is cleared on failure, so a non-null handle
    // means started.
    if (result == 0) m_size = *size;
    else m_handle = nullptr;
    return result;
}

int CDeHazeProc::Process(DEC_OUTPUT_PARAM* in, DEC_OUTPUT_PARAM* out)
{
    if (m_handle == nullptr) return -1;
    return s_deHazeLibrary.Entry<DehProcessFn>(DEH_PROCESS)(m_handle, in, out);
}

int CDeHazeProc::Stop()
{
    if (m_handle == nullptr) return -1;
    const int result = s_deHazeLibrary.Entry<DehDeleteFn>(DEH_DELETE)(m_handle);
    // The handle is dropped even when the library reports an error, so a later Start is possible.
    m_handle = nullptr;
    return result;
}

int CDeHazeProc::SetParams(int, void* wParam, void*)
{
    const auto* values = static_cast<const int32_t*>(wParam);
    if (m_handle == nullptr || values == nullptr) return -1;
    const int result =
        s_deHazeLibrary.Entry<DehSetParameterFn>(DEH_SET_PARAMETER)(m_handle, values[0], values[1], values[2], values[3]);
    // Only values the library accepted are remembered, which lets Reset replay them.
    if (result == 0)
        for (int i = 0; i < 4; ++i) m_params[i] = values[i];
    return result;
}

int CDeHazeProc::Reset(int width, int height, int)
{
    // The stride stays as started; the last accepted values are set again.
    const int32_t kept[4] = {m_params[0], m_params[1], m_params[2], m_params[3]};
    bool restarted = false;
    const int result = RestartForSize(*this, m_size, {width, height, m_size.stride}, &restarted);
    // The replay depends on the restart flag, not on the result; without a handle SetParams
    // returns -1 and leaves m_params unchanged.
    if (restarted) {
        int32_t params[4] = {kept[0], kept[1], kept[2], kept[3]};
        SetParams(0, params, nullptr);
    }
    return result;
}

}  // namespace qxplay
