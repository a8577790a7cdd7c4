// The device information queries whose requests belong to the status family
// (storage devices, a remote device's information, camera states, the disk
// temperature): the family registers them when the SDK starts; until then
// each answers CLIENT_ERR_NOT_SUPPORTED. Each takes the caller's input and output records
// and returns 0 or an SDK error code.
#pragma once

using StatusInfoQuery = int (*)(long login, void* in, void* out, int waitMs);

struct StatusInfoQueries {
    StatusInfoQueries();
    StatusInfoQuery StorageNames;     // type 1
    StatusInfoQuery StorageInfos;     // type 2
    StatusInfoQuery RemoteDeviceInfo; // type 6
    StatusInfoQuery CameraStates;     // type 14
    StatusInfoQuery HddTemperature;   // type 34
    StatusInfoQuery RemoteAudioEncode; // type 15
    StatusInfoQuery CommPorts;        // type 16
};

void SetStatusInfoQueries(const StatusInfoQueries& queries);
StatusInfoQueries StatusInfoQueriesInUse();
