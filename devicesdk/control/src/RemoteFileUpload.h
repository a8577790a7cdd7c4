// The asynchronous upload of a local file to the device: the caller's input
// as this module reads it, and the record of one running upload.
#pragma once

#include <cstdint>
#include <cstdio>

#include "Platform/osIndependent.h"
#include "control/DevControl.h"

// The caller's versioned upload input; the exported interface hands it
// untyped, with this layout.
struct UploadRemoteFileInput {
    uint32_t dwSize;
    const char* pszFileSrc;
    const char* pszFileDst;
    const char* pszFolderDst; // may be null
    uint32_t nPacketLen;      // 0: the whole file in one request
};
struct UploadRemoteFileOutput {
    uint32_t dwSize;
};

struct st_RemoteFileUpload_Info {
    afk_device_s* device = nullptr;
    fUploadFileCallBack cbUploadFile = nullptr;
    long dwUser = 0;
    char szFileDst[260] = {};
    char szFolderDst[260] = {};
    bool hasFolder = false;
    uint64_t packetLen = 0;
    FILE* file = nullptr;
    int64_t fileSize = 0;
    int64_t sent = 0;
    COSThread thread;
    COSEvent stopEvent;
    CManager* manager = nullptr;
    // The storage family's request sender, as registered when the upload began.
    decltype(DevControlSeams::UploadFilePart) sendPart = nullptr;
};
