// The caller's records of the device's "FileManager" service: listing,
// creating, removing and renaming remote files, setting an attribute, and
// moving a file's contents either way.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "devicesdk/FilesSdk.h"

static_assert(sizeof(tagQX_REMOTE_FILE_INFO) == 392, "caller layout");

// 1 marks the file; other values send an empty action.
enum tagNET_SET_FILEATTR_ACTION { NET_SET_FILEATTR_ACTION_UNKNOWN = 0, NET_SET_FILEATTR_ACTION_MARK = 1 };

// 1 begin, 2 uploading, 3 end; any other value sends no "Status".
enum EM_UPLOAD_STATUS {
    EM_UPLOAD_STATUS_NONE = 0,
    EM_UPLOAD_STATUS_BEGIN = 1,
    EM_UPLOAD_STATUS_UPLOADING = 2,
    EM_UPLOAD_STATUS_END = 3
};
