/* Records of the configuration "CustomAudio", which CLIENT_ParseData fills
 * and CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_CUSTOMAUDIOCONFIGSDK_H
#define STROVIN_DEVICESDK_CUSTOMAUDIOCONFIGSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_CUSTOM_AUDIO {
    /* The audio file played for a plate not in the database. */
    char szPlateNotInDB[260];
} tagCFG_CUSTOM_AUDIO;

#endif /* STROVIN_DEVICESDK_CUSTOMAUDIOCONFIGSDK_H */
