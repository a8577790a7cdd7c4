#pragma once
// The library's own users of the function interface of RtspClientApi.h (the
// cloud SDK's player and talker) start what its sessions run on through a
// start-up count of their own, apart from the C callers' count of
// stream_start_up: a caller's clean-up never takes theirs, nor theirs a
// caller's. Their handles come from createLibraryHandler while a library
// start-up is in force; every other call of the interface takes them as it
// takes a caller's. The same rules hold as for the callers' count: a failed
// start-up counts nothing, and the clean-up of the last library start-up is
// refused while a library handle is not yet closed.
#include "StreamApp/RtspClientApi.h"

namespace Velkor {
namespace StreamApp {

// Each answers an rtsp_client_result.
int startUpForLibrary();
int cleanUpForLibrary();
// NULL for NULL callbacks, or without a library start-up in force.
rtsp_client_handle* createLibraryHandler(const rtsp_client_cb* callbacks, void* user);

} // namespace StreamApp
} // namespace Velkor
