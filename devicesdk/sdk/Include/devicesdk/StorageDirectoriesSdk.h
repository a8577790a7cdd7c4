/* Records of the configurations "SpecialDirectoryDefine",
 * "FileManager.getCaps", "log.getCaps", which CLIENT_ParseData fills and
 * CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_STORAGEDIRECTORIESSDK_H
#define STROVIN_DEVICESDK_STORAGEDIRECTORIESSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_SPECIAL_DIR_INFO {
    char szBackgroudImageDirectory[260];
    char szWindowIconDirectory[260];
    char szEventVoiceDirectory[260];
} tagCFG_SPECIAL_DIR_INFO;

typedef struct tagCFG_CAP_FILEMANAGER {
    int nMaxUploadFileSize;
} tagCFG_CAP_FILEMANAGER;

typedef struct tagCFG_CAP_LOG {
    int nMaxSize;
    int nMaxPageSize;
    int bSupportStartNo;
    int bSupportTypeFilter;
    int bSupportTimeFilter;
} tagCFG_CAP_LOG;

#endif /* STROVIN_DEVICESDK_STORAGEDIRECTORIESSDK_H */
