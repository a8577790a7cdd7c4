// The play engine's use of the scaler front end: its binding and the
// whole-picture rectangle map the play graph reduces pictures with.
#include <atomic>

#include "Logger.h"
#include "ScaleFrontEnd.h"
#include "play/RecordServices.h"

namespace qxplay {

namespace {


std::atomic<decltype(&SCALE_open)> _fpSCALE_open{nullptr};
std::atomic<decltype(&SCALE_start)> _fpSCALE_start{nullptr};
std::atomic<decltype(&SCALE_close)> _fpSCALE_close{nullptr};
std::atomic<int> s_bModuleLoad{-1};  // -1 not tried, 1 bound, 0 failed

// Only pointers and strides are carried over, so the record is valid no longer than the picture's
// planes; the fourth plane is unused.
SCALE_PICTURE ScaleRecord(const DEC_OUTPUT_PARAM* p)
{
    return SCALE_PICTURE{{p->pY, p->pU, p->pV, nullptr}, {p->nStrideY, p->nStrideU, p->nStrideV, 0}};
}

}  // namespace

int InitScalerLibrary()
{
    const int state = s_bModuleLoad;
    // The outcome is final either way: a failed binding is not tried again.
    if (state == 0 || state == 1)
        return state;
    _fpSCALE_open = SCALE_open;
    _fpSCALE_start = SCALE_start;
    _fpSCALE_close = SCALE_close;
    const bool bound = _fpSCALE_open && _fpSCALE_start && _fpSCALE_close;
    QXPLAY_LOG(5, bound ? "Init Scale success" : "Init Scale fail");
    // The state is stored after the pointers, so a thread that reads 1 also finds them set.
    // Threads that arrive together store the same addresses.
    s_bModuleLoad = bound ? 1 : 0;
    return s_bModuleLoad;
}

long RectMapInit(int srcWidth, int srcHeight, int, int dstWidth, int dstHeight, int, int srcFormat, int dstFormat,
                 void** handle)
{
    if (InitScalerLibrary() == 0 || !handle)
        return 0;
    // The unnamed parameters are ignored; each width is passed a second time after its height.
    const SCALE_PARAM param{srcWidth, srcHeight, srcWidth, dstWidth, dstHeight, dstWidth, SCALE_FLAG_AREA,
                            srcFormat, dstFormat, 0};
    *handle = _fpSCALE_open.load()(&param);
    // The handle doubles as the result, so 0 means failure here, while RectMapConvert reports
    // failure of its own checks as -1.
    return reinterpret_cast<long>(*handle);
}

long RectMapConvert(void* handle, DEC_OUTPUT_PARAM* dst, DEC_OUTPUT_PARAM* src)
{
    if (InitScalerLibrary() == 0 || !dst || !src)
        return -1;
    const SCALE_PICTURE in = ScaleRecord(src);
    SCALE_PICTURE out = ScaleRecord(dst);
    return _fpSCALE_start.load()(static_cast<SCALE_HANDLE*>(handle), &in, &out);
}

long RectMapDeInit(void* handle)
{
    // The close call is made only through a bound pointer; the result is 0 in either case.
    if (InitScalerLibrary() == 1)
        _fpSCALE_close.load()(static_cast<SCALE_HANDLE*>(handle));
    return 0;
}

}  // namespace qxplay
