/* A C caller that sends the device SDK's own log to the console (standard
 * error) and then makes it write: a failed start-up of its log with a bad
 * record, and stops of searches that do not run. The SDK's log keeps its own
 * level, and the caller's console level still holds over it. It exits 0 when
 * each call answers as the header says. */
#include <stdio.h>
#include <string.h>

#include "devicesdk/ClientSdk.h"

int main(void)
{
    if (!CLIENT_Init(NULL, 0)) {
        fprintf(stderr, "sdk_log_console: CLIENT_Init failed (0x%x)\n", CLIENT_GetLastError());
        return 1;
    }
    int failed = 0;
    tagLogSetPrintInfo console;
    memset(&console, 0, sizeof console);
    console.dwSize = sizeof console;
    console.bSetPrintStrategy = 1;
    console.nPrintStrategy = 1;
    if (!CLIENT_LogOpen(&console)) {
        fprintf(stderr, "sdk_log_console: CLIENT_LogOpen to the console failed (0x%x)\n", CLIENT_GetLastError());
        failed = 1;
    }
    tagLogSetPrintInfo bad = console;
    bad.nPrintStrategy = 7;
    if (CLIENT_LogOpen(&bad)) {
        fputs("sdk_log_console: CLIENT_LogOpen took print strategy 7\n", stderr);
        failed = 1;
    }
    const LLONG handles[] = {0, 0x1234, -1};
    for (unsigned i = 0; i < sizeof handles / sizeof handles[0]; ++i) {
        if (CLIENT_StopSearchDevices(handles[i])) {
            fprintf(stderr, "sdk_log_console: handle %lld without a search was stopped\n", (long long)handles[i]);
            failed = 1;
        }
    }
    CLIENT_LogClose();
    CLIENT_Cleanup();
    return failed;
}
