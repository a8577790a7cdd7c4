/* A C caller of the device search that sees only the installed headers:
 * stopping a search that does not run leaves a last error the header names.
 * It exits 0 when each answer is the one expected. */
#include <stdio.h>

#include "devicesdk/ClientSdk.h"

int main(void)
{
    if (!CLIENT_Init(NULL, 0)) {
        fprintf(stderr, "stop_search_answers: CLIENT_Init failed (0x%x)\n", CLIENT_GetLastError());
        return 1;
    }
    int failed = 0;
    const LLONG handles[] = {0, 0x1234, -1};
    for (unsigned i = 0; i < sizeof handles / sizeof handles[0]; ++i) {
        const BOOL stopped = CLIENT_StopSearchDevices(handles[i]);
        const unsigned int error = CLIENT_GetLastError();
        if (stopped || error != CLIENT_ERR_UNSPECIFIED) {
            fprintf(stderr, "stop_search_answers: handle %lld without a search: %d, last error 0x%x\n",
                    (long long)handles[i], stopped, error);
            failed = 1;
        }
    }
    CLIENT_Cleanup();
    return failed;
}
