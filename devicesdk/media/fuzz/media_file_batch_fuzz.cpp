// A device's answers to a media-file search of every kind: the plain reply
// and the result batches, read by the search request and copied into a
// caller's array of three elements by the reply callback. The first byte
// picks the kind.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "media/record/FileOPerate.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"

namespace {

const int kKinds[] = {kTrafficCarQueryCode,    kSynopsisFileQueryCode,  kShortSynopsisFileQueryCode,
                      kMediaFileQueryCode,     kTrafficCarExQueryCode,  kFaceRecognitionQueryCode,
                      kFaceDetectionQueryCode, kIvsEventQueryCode,      kAnalyseObjectQueryCode,
                      kMptRecordFileQueryCode};
const size_t kKindCount = sizeof kKinds / sizeof kKinds[0];

// A caller's array of three of the largest record, each element claiming
// the record's full size.
const size_t kElement = sizeof(__MEDIAFILE_FACERECOGNITION_INFO);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const int kind = kKinds[data[0] % kKindCount];
    const std::vector<char> text(data + 1, data + size);
    const int length = static_cast<int>(text.size());
    CReqSearch search;
    search.m_nRequestType = kind;
    search.Deserialize(text.data(), length, size % 2);
    search.DeletFileInfo();

    // Every word of the caller's elements holds the last byte times four,
    // so the nested records claim small sizes of their own.
    const uint32_t nestedSize = data[size - 1] * 4u;
    std::vector<unsigned char> out(3 * kElement);
    // Filled by doubling copies: a loop over each word of these large records
    // took most of every run.
    memcpy(out.data(), &nestedSize, sizeof nestedSize);
    for (size_t filled = sizeof nestedSize; filled < out.size(); filled *= 2)
        memcpy(out.data() + filled, out.data(), std::min(filled, out.size() - filled));
    const uint32_t stride = static_cast<uint32_t>(kElement);
    for (size_t i = 0; i < 3; ++i) memcpy(&out[i * kElement], &stride, sizeof stride);
    int returned = 0;
    st_QueryPic_Info context{};
    context.pOutBuffer = out.data();
    context.nOutCapacity = static_cast<uint32_t>(out.size());
    context.pReturnedCount = &returned;
    context.nQueryCode = kind;
    afk_json_channel_param param{};
    CFileOPerate::QueryMediaFileFunc(reinterpret_cast<afk_channel_s*>(&param), text.data(),
                                     static_cast<unsigned int>(text.size()), &param, &context);
    return 0;
}
