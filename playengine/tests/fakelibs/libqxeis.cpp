// Test stand-in for the optional video-stabilisation library: logs its calls
// and copies the picture.
#include "FakeAlgorithmLog.h"

using fake_algorithm::Picture;
using fake_algorithm::Record;

namespace {
int s_handle;
}

FAKE_EXPORT int EIS_CreateHandle(void** handle, int width, int height, int stride, int zero)
{
    Record("EIS_CreateHandle %d %d %d %d", width, height, stride, zero);
    *handle = &s_handle;
    return 0;
}

FAKE_EXPORT int EIS_DeleteHandle(void*)
{
    Record("EIS_DeleteHandle");
    return 0;
}

FAKE_EXPORT int EIS(void*, Picture* in, Picture* out)
{
    Record("EIS %dx%d", in->width[0], in->height[0]);
    fake_algorithm::CopyShifted(in, out, 0);
    return 0;
}
