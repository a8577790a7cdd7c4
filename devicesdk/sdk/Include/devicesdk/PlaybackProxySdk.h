/* The inputs of playback by time and by file through a proxy. Each begins
 * with its dwSize: the library copies the members both sizes cover, and a
 * card text at most 127 characters long. The outputs carry only their
 * dwSize and are not written. Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_PLAYBACKPROXYSDK_H
#define STROVIN_DEVICESDK_PLAYBACKPROXYSDK_H

#include "devicesdk/PlaybackProxyRecordsSdk.h"

CLIENT_SDK_ASSERT(sizeof(tagNET_IN_PLAYBACK_BYTIME_PROXY) == 192, "tagNET_IN_PLAYBACK_BYTIME_PROXY");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_PLAYBACK_BYFILE_PROXY) == 184, "tagNET_IN_PLAYBACK_BYFILE_PROXY");

#endif /* STROVIN_DEVICESDK_PLAYBACKPROXYSDK_H */
