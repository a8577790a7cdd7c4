/* A C caller of the fisheye library that sees only the installed header: it
 * sizes a handle for a 1920x1080 circle, creates it in memory of its own and
 * deletes it. It exits 0 when each call succeeds. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "fisheye.h"

int main(void)
{
    if (Fisheye_GetVersion() == NULL) return 1;
    FISHEYE_CreatParam param;
    memset(&param, 0, sizeof param);
    param.platform = FISHEYE_PLATFORM_GENERAL;
    param.yuvFormat = FISHEYE_YUV_PLANAR420;
    param.srcWidth = 1920;
    param.srcHeight = 1080;
    param.maxOutWidth = 1280;
    param.maxOutHeight = 1024;
    if (Fisheye_GetMemSize(&param) != 0 || param.memTabNum < 1 || param.memTabNum > 5) {
        fprintf(stderr, "fisheye_handle: Fisheye_GetMemSize\n");
        return 1;
    }
    for (int i = 0; i < param.memTabNum; ++i) {
        FISHEYE_MemTab* tab = &param.memTab[i];
        const size_t alignment = (size_t)tab->alignment;
        tab->base = aligned_alloc(alignment, ((size_t)tab->size + alignment - 1) / alignment * alignment);
        if (tab->base == NULL) return 1;
    }
    void* handle = NULL;
    const int created = Fisheye_CreateHandle(&handle, &param);
    const int deleted = created == 0 ? Fisheye_DeleteHandle(handle) : -1;
    for (int i = 0; i < param.memTabNum; ++i) free(param.memTab[i].base);
    if (created != 0 || deleted != 0) {
        fprintf(stderr, "fisheye_handle: created %d, deleted %d\n", created, deleted);
        return 1;
    }
    return 0;
}
