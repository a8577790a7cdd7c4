// The record kinds of the access-control record sets, by the library's
// type number: the sizes of both forms, how a fresh record of each form is
// preset, and the conversions between the two forms.
#pragma once

#include <cstddef>

struct AVRecordKind {
    int libType;
    size_t libSize;
    size_t sdkSize;
    // Zeroed records get their dwSize and the dwSize of every embedded time
    // and block.
    void (*presetLibrary)(void* record);
    void (*presetSdk)(void* record);
    int (*toSdk)(void* sdk, void* lib);
    int (*toLibrary)(void* sdk, void* lib);
};

// Null for a type that is not served.
const AVRecordKind* FindAVRecordKind(int libType);

// The bytes after dwSize both records' dwSize values cover; nothing when a
// pointer is null or a dwSize is 0.
void CopyCoveredRecord(const void* from, void* to);
