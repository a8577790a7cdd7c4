/* Preloaded into a program under test: the first rename(2) of a path ending
   in "/s" (how Qt names a local server's socket in the temporary folder it
   makes the socket in) first sends the process SIGTERM, as a session's end
   might at that moment. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

__attribute__((visibility("default"))) int rename(const char* from, const char* to) {
    static int sent = 0;
    int (*next)(const char*, const char*) = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    const size_t length = strlen(from);
    if (!sent && length >= 2 && strcmp(from + length - 2, "/s") == 0) {
        sent = 1;
        kill(getpid(), SIGTERM);
    }
    return next(from, to);
}
