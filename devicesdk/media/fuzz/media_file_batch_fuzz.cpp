// A device's answers to a media-file search: the plain reply and the result
// batches, read by the search request and copied into a caller's array of
// three elements by the reply callback.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "media/record/FileOPerate.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    CReqSearch search;
    search.m_nRequestType = kMediaFileQueryCode;
    search.Deserialize(text, static_cast<int>(size), size % 2);
    search.DeletFileInfo();

    std::vector<NET_OUT_MEDIA_QUERY_FILE> out(3);
    out[0].dwSize = sizeof out[0];
    int returned = 0;
    st_QueryPic_Info context{};
    context.pOutBuffer = reinterpret_cast<unsigned char*>(out.data());
    context.nOutCapacity = static_cast<uint32_t>(out.size() * sizeof out[0]);
    context.pReturnedCount = &returned;
    context.nQueryCode = kMediaFileQueryCode;
    afk_json_channel_param param{};
    CFileOPerate::QueryMediaFileFunc(reinterpret_cast<afk_channel_s*>(&param), text, static_cast<unsigned int>(size),
                                     &param, &context);
    return 0;
}
