#pragma once
// What the test stand-in of the key-management library (libqxkmc.so) records
// of the calls it gets, and how a test gives it the SM4 key. Tests reach these
// two functions by dlsym on the loaded stand-in.
#include <cstdint>

extern "C" {

struct FakeKmcRecord {
    int initCalls;
    char address[256];  // the texts as KT_KMC_Init received them
    unsigned short port;
    char mac[256];
    int uninitCalls;
    int openCalls;
    int closeCalls;
    void* lastClosedPipe;
    int decryptCalls;
};

typedef void (*FakeKmcSnapshotFn)(FakeKmcRecord* out);
typedef void (*FakeKmcSetKeyFn)(const unsigned char key[16], const unsigned char iv[16]);
}

#define FAKE_KMC_SNAPSHOT "FakeKmc_Snapshot"
#define FAKE_KMC_SET_KEY "FakeKmc_SetKey"
