/* A C caller of the container writer that sees only the installed headers:
 * the answers for a missing creation or header record and for handles that
 * are not writers, as the header gives them. It exits 0 when each answer is
 * the one expected. */
#include <stdio.h>

#include "StreamPackage/StreamPackageApi.h"

static int expect(int ok, const char* what)
{
    if (!ok) fprintf(stderr, "package_answers: %s\n", what);
    return ok ? 0 : 1;
}

int main(void)
{
    int failed = 0;
    /* No creation record: every default, the bytes go nowhere. */
    void* asf = SG_CreateHandle(1, NULL);
    failed += expect(asf != NULL, "SG_CreateHandle(1, NULL) gives an ASF writer");
    /* No header record: a file writer declares its streams from the frames. */
    failed += expect(SG_CreateHeader(asf, NULL) == SG_OK, "SG_CreateHeader(asf, NULL) is SG_OK");
    failed += expect(SG_CreateTailer(asf, NULL) == SG_OK, "SG_CreateTailer(asf, NULL) is SG_OK");
    failed += expect(SG_DestroyHandle(asf) == SG_OK, "SG_DestroyHandle");

    /* The RTP writer has nothing to write without the records. */
    void* rtp = SG_CreateHandle(9, NULL);
    failed += expect(rtp != NULL, "SG_CreateHandle(9, NULL) gives an RTP writer");
    failed += expect(SG_CreateHeader(rtp, NULL) == SG_ERR_REFUSED, "SG_CreateHeader(rtp, NULL) is SG_ERR_REFUSED");
    failed += expect(SG_DestroyHandle(rtp) == SG_OK, "SG_DestroyHandle(rtp)");

    /* Types without a writer, and calls without a handle. */
    failed += expect(SG_CreateHandle(7, NULL) == NULL && SG_CreateHandle(10, NULL) == NULL &&
                         SG_CreateHandle(19, NULL) == NULL, "types 7, 10 and 19 give no writer");
    failed += expect(SG_CreateHeader(NULL, NULL) == SG_ERR_HANDLE && SG_InputFrame(NULL, NULL) == SG_ERR_HANDLE &&
                         SG_CreateTailer(NULL, NULL) == SG_ERR_HANDLE && SG_DestroyHandle(NULL) == SG_ERR_HANDLE,
                     "a null handle is SG_ERR_HANDLE");
    return failed == 0 ? 0 : 1;
}
