// Operations of the extended configuration, which lies above this module:
// each answers CLIENT_ERR_NOT_SUPPORTED ("not supported here") until that module
// registers its bridge, reader and writer as the SDK starts.
#pragma once

// Legacy binary bridge (the extended configuration's once it registered
// it): 1, or 0 with the thread's last error set.
int StandInBinaryGet(long login, const char* name, int channel, char* reply, unsigned int replySize, int waitTime);
int StandInBinarySet(long login, const char* name, int channel, const char* table, unsigned int length, int waitTime);
// The legacy snapshot-upload record (command 98): read 1 / write 1 on success;
// both reach the extended configuration once it registered its reader and writer.
int StandInLegacyConfig98(long login, bool write, int channel, void* record, unsigned int size, int waitTime);
