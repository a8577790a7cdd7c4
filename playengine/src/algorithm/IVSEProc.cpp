// IVS image enhancement over the optional enhancement library: the enabled
// functions are kept here, outside the library's handle, so they survive a
// size change.
#include <cstring>

#include "OptionalLibrary.h"
#include "SizedAlgorithm.h"
#include "algorithm/OptionalAlgorithms.h"

namespace qxplay {

namespace {

const char* const kIvseEntries[] = {"IVSE_Init", "IVSE_Process", "IVSE_Release"};
// The order must match the name table, since Entry picks an address by index and trusts the
// caller's type.
enum { IVSE_INIT, IVSE_PROCESS, IVSE_RELEASE };
typedef int (*IvseInitFn)(void**, IVSE_GEOMETRY*);
typedef int (*IvseProcessFn)(void*, _IVSE_ParamIn*, IVSE_IMAGE*);
typedef int (*IvseReleaseFn)(void**);

OptionalLibrary<3> s_ivseLibrary(kIvseEntries);

// Copies whole rows, padding included: stride 352 and height 288 move 101376 bytes. The source's
// stride and height are used for both sides, so the target plane needs the same layout. Identical
// pointers are skipped, which allows in-place use.
void CopyPlane(const uint8_t* from, uint8_t* to, int stride, int height)
{
    if (from == nullptr || to == nullptr || stride <= 0 || height <= 0 || from == to) return;
    std::memcpy(to, from, static_cast<size_t>(stride) * height);
}

}  // namespace

const char* CIVSEProc::s_libraryName = "libqxivse.so";

int CIVSEProc::LoadLibrary()
{
    return s_ivseLibrary.Bind(s_libraryName) ? 1 : 0;
}

int CIVSEProc::Start(void* wParam, void*)
{
    const auto* size = static_cast<const ALGORITHM_SIZE*>(wParam);
    if (size == nullptr || m_handle != nullptr || LoadLibrary() == 0) return -1;
    const int w = size->width, h = size->height, s = size->stride;
    // Each triple is luma followed by the two chroma planes at half size, so a width of 352 gives
    // 352, 176, 176.
    IVSE_GEOMETRY geometry = {{s, s / 2, s / 2}, {w, w / 2, w / 2}, {h, h / 2, h / 2}};
    const int result = s_ivseLibrary.Entry<IvseInitFn>(IVSE_INIT)(&m_handle, &geometry);
    // The size is recorded only for a handle that was created; Reset hands it to RestartForSize.
    if (result == 0) m_size = *size;
    else m_handle = nullptr;
    return result;
}

int CIVSEProc::Process(DEC_OUTPUT_PARAM* in, DEC_OUTPUT_PARAM* out)
{
    if (m_handle == nullptr || in == nullptr || out == nullptr) return -1;
    // The functions work in place, so the picture is copied first.
    CopyPlane(in->pY, out->pY, in->nStrideY, in->nHeightY);
    CopyPlane(in->pU, out->pU, in->nStrideU, in->nHeightU);
    CopyPlane(in->pV, out->pV, in->nStrideV, in->nHeightV);
    IVSE_IMAGE image = {0,
                        {out->pY, out->pU, out->pV},
                        {out->nStrideY, out->nStrideU, out->nStrideV},
                        {out->nWidthY, out->nWidthU, out->nWidthV},
                        {out->nHeightY, out->nHeightU, out->nHeightV}};
    // Each enabled function works on the result of the one before. The first failure ends the loop
    // with the earlier changes left in the output; with none enabled the output is a plain copy.
    for (auto& function : m_functions)
        if (s_ivseLibrary.Entry<IvseProcessFn>(IVSE_PROCESS)(m_handle, &function.second, &image) != 0) return -1;
    return 0;
}

int CIVSEProc::Stop()
{
    if (m_handle == nullptr) return -1;
    const int result = s_ivseLibrary.Entry<IvseReleaseFn>(IVSE_RELEASE)(&m_handle);
    // The handle is cleared here as well, whatever the library did through the pointer it was
    // given.
    m_handle = nullptr;
    return result;
}

int CIVSEProc::SetParams(int, void* wParam, void* lParam)
{
    const auto* params = static_cast<const IVSEPARAMS*>(wParam);
    const auto* enable = static_cast<const int32_t*>(lParam);
    if (m_handle == nullptr || params == nullptr || enable == nullptr) return -1;
    // Enabling stores the parameters under their type, replacing earlier ones; the library first
    // sees them in the next Process. Disabling a type that is not enabled returns -1.
    if (*enable != 0) {
        m_functions[params->type] = *params;
        return 0;
    }
    return m_functions.erase(params->type) ? 0 : -1;
}

int CIVSEProc::Reset(int width, int height, int stride)
{
    // No replay is needed after a restart, because Process passes the stored parameters on each
    // call.
    return RestartForSize(*this, m_size, {width, height, stride});
}

}  // namespace qxplay
