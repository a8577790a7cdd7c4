// The decoder's video information is read by a request of the decoder
// family, which registers how it is made; until then the query answers
// CLIENT_ERR_NOT_SUPPORTED.
#pragma once

#include <memory>

class IREQ;
struct tagNET_OUT_GET_VIDEOINFO;

// A request that fills `out` (which it borrows) from its reply.
using VideoInfoRequestMaker = std::unique_ptr<IREQ> (*)(tagNET_OUT_GET_VIDEOINFO& out);
// A null maker restores the unregistered state.
void SetVideoInfoRequestMaker(VideoInfoRequestMaker maker);
