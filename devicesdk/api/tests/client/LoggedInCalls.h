/* What the C caller programs share: a failed step named on standard error
 * with the library's last error, and a run of calls on a login to the device
 * given as <address> <port>, logged out and cleaned up after, whatever they
 * returned. */
#ifndef LOGGED_IN_CALLS_H
#define LOGGED_IN_CALLS_H

#include <stdio.h>
#include <stdlib.h>

#include "devicesdk/ClientSdk.h"

static int fail(const char* step)
{
    fprintf(stderr, "%s (last error %#x)\n", step, CLIENT_GetLastError());
    return 1;
}

/* 0 when every call passed; 2 for a wrong command line. */
static inline int runLoggedIn(int argc, char** argv, int (*calls)(LLONG login))
{
    if (argc != 3) return 2;
    if (!CLIENT_Init(NULL, 0)) return fail("init");
    int error = 0;
    const LLONG login = CLIENT_Login(argv[1], atoi(argv[2]), "admin", "secret", NULL, &error);
    int failed = !login ? fail("login") : calls(login);
    if (login && !CLIENT_Logout(login)) failed = fail("logout");
    CLIENT_Cleanup();
    return failed;
}

#endif
