// Test stand-in for the optional dehazing library: logs its calls and
// brightens the luma by 10.
#include "FakeAlgorithmLog.h"

using fake_algorithm::Picture;
using fake_algorithm::Record;

namespace {
int s_handle;
}

FAKE_EXPORT int DehCreateHandle(void** handle, int width, int height)
{
    Record("DehCreateHandle %d %d", width, height);
    *handle = &s_handle;
    return 0;
}

FAKE_EXPORT int DehDeleteHandle(void*)
{
    Record("DehDeleteHandle");
    return 0;
}

FAKE_EXPORT int Dehazing(void*, Picture* in, Picture* out)
{
    Record("Dehazing %dx%d", in->width[0], in->height[0]);
    fake_algorithm::CopyShifted(in, out, 10);
    return 0;
}

FAKE_EXPORT int DehSetParameter(void*, int v0, int v1, int v2, int v3)
{
    Record("DehSetParameter %d %d %d %d", v0, v1, v2, v3);
    return 0;
}
