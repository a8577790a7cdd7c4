// The configurations whose records are too large for the general targets'
// size encodings: the two video-analyse capability replies (1.2 and 29.6 MB)
// and the traffic snapshot (one record, the group of eight, the caller's
// array), parsed into buffers of exactly their size or one byte short, and
// the snapshot packed from records made of the input.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "SnapshotForms.h"
#include "codec/ConfigCodec.h"
#include "codec/TrafficSnapshot.h"
#include "codec/VideoAnalyseCaps.h"

namespace {

struct Form {
    const char* name;
    unsigned int size;
};

const Form kParsed[] = {
    {"devVideoAnalyse.getCaps", sizeof(CFG_VIDEOANALYSE_CAPS_INFO)},
    {"devVideoAnalyse.getCapsEx", sizeof(CFG_VIDEOANALYSE_CAPS_EX_INFO)},
    {"TrafficSnapshot", sizeof(tagCFG_TRAFFICSNAPSHOT_INFO)},
    {"TrafficSnapshotNew", sizeof(CFG_TRAFFICSNAPSHOT_GROUP_INFO)},
};
const Form kPacked[] = {
    {"TrafficSnapshot", sizeof(tagCFG_TRAFFICSNAPSHOT_INFO)},
    {"TrafficSnapshotNew", sizeof(CFG_TRAFFICSNAPSHOT_GROUP_INFO)},
};
constexpr size_t kForms = sizeof kParsed / sizeof kParsed[0] + sizeof kPacked / sizeof kPacked[0] + 2;

// Input: form, shape (bit 0: one byte short; the rest the array's shape),
// then the reply text or the record bytes.
void parse(const Form& form, uint8_t shape, const std::string& text)
{
    const unsigned int size = form.size - (shape & 1);
    std::unique_ptr<unsigned char[]> out(new unsigned char[size]());
    unsigned int retLen = 0;
    CLIENT_ParseData(form.name, const_cast<char*>(text.c_str()), out.get(), size, &retLen);
}

void pack(const Form& form, uint8_t shape, const uint8_t* bytes, size_t length)
{
    const unsigned int size = form.size - (shape & 1);
    std::unique_ptr<unsigned char[]> in(new unsigned char[size]());
    memcpy(in.get(), bytes, length < size ? length : size);
    std::vector<char> out(1 << 20);
    CLIENT_PacketData(form.name, in.get(), size, out.data(), static_cast<unsigned int>(out.size()) >> (shape >> 5));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const size_t form = data[0] % kForms;
    const uint8_t shape = data[1];
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    // Record bytes cut to their lowest bit: a caller's bool holds 0 or 1.
    std::vector<uint8_t> record(size - 2 + 1, 0);
    for (size_t i = 2; i < size; ++i) record[i - 2] = data[i] & 1;
    const size_t parsed = sizeof kParsed / sizeof kParsed[0];
    const size_t packed = sizeof kPacked / sizeof kPacked[0];
    if (form < parsed) {
        parse(kParsed[form], shape, text);
    } else if (form < parsed + packed) {
        pack(kPacked[form - parsed], shape, record.data(), size - 2);
    } else {
        snapshotforms::ArrayCaller caller(shape, record.data(), size - 2);
        if (form == parsed + packed) {
            CLIENT_ParseData("TrafficSnapshotNew", const_cast<char*>(text.c_str()), &caller.header,
                             sizeof caller.header, nullptr);
        } else {
            std::vector<char> out(1 << 21);
            CLIENT_PacketData("TrafficSnapshotNew", &caller.header, sizeof caller.header, out.data(),
                              static_cast<unsigned int>(out.size()));
        }
    }
    return 0;
}
