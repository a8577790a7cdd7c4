// One split window's source: the caller's record, its cascade credentials,
// and the record a reply is first read into.
#pragma once

#include <cstdint>

#include "configreq/RemoteDeviceRecords.h"
#include "devicesdk/MatrixSdk.h"

// How a source reached the decoder.
enum { kSourceLocal = 0, kSourceRemote = 1, kSourceUnique = 2 };

// Owns the video inputs of its remote device (the device record frees them).
struct QXSplitInnerSource {
    int bHasDevice = 0;
    int bEnable = 0;
    int emDeviceKind = 0;
    char szDevice[128] = {};
    int nMapChannel = 0;
    int nVideoChannel = 0;
    int nVideoStream = 0;
    int nAudioChannel = 0;
    int nAudioStream = 0;
    int nRemoteChannel = 0;
    QXRemoteDevice stuRemoteDevice;
    int bRemoteDevice = 0;
    int nUniqueChannel = 0;
    tagQX_CASCADE_AUTHENTICATOR stuCascadeAuthenticator{};
    int emConnectingMethod = 0;
    int nInterval = 0;
    int emPushStream = 0;
};
