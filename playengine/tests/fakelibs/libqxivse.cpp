// Test stand-in for the optional IVS enhancement library: logs its calls;
// each function adds the first byte of its parameters to the luma in place.
#include "FakeAlgorithmLog.h"

using fake_algorithm::Record;

namespace {
int s_handle;

struct Geometry {
    int stride[3], width[3], height[3];
};

struct Params {
    int type;
    unsigned char data[44];
};

struct Image {
    int format;
    unsigned char* plane[3];
    int stride[3], width[3], height[3];
};
}  // namespace

FAKE_EXPORT int IVSE_Init(void** handle, Geometry* g)
{
    Record("IVSE_Init %d %d %d %d %d %d %d %d %d", g->stride[0], g->stride[1], g->stride[2], g->width[0], g->width[1],
           g->width[2], g->height[0], g->height[1], g->height[2]);
    *handle = &s_handle;
    return 0;
}

FAKE_EXPORT int IVSE_Process(void*, Params* params, Image* image)
{
    Record("IVSE_Process %d %d", params->type, params->data[0]);
    if (image->format != 0) return -1;
    for (int y = 0; y < image->height[0]; ++y)
        for (int x = 0; x < image->width[0]; ++x) image->plane[0][y * image->stride[0] + x] += params->data[0];
    return 0;
}

FAKE_EXPORT int IVSE_Release(void** handle)
{
    Record("IVSE_Release");
    *handle = nullptr;
    return 0;
}
