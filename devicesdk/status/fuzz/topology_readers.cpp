// Every reply reader of the arming, cascade, power-sequencer, course and
// smart-home requests over arbitrary text: the blocking lists, the device lists and the tree (with the result
// copied into callers' arrays of odd strides).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "StatusFuzzFamilies.h"
#include <vector>

#include "status/CascadeRequests.h"
#include "status/CourseRequests.h"
#include "status/SequencePowerRequests.h"
#include "status/SmartHomeRequests.h"
#include "status/SubregionArmRequests.h"

namespace {

// Four caller records of `stride` bytes with a video-input array each.
struct CallerArray {
    // The vector zero-fills its bytes, so apart from the size fields written below a record starts
    // as all zeros. The eight inputs allow two for each of the four records.
    explicit CallerArray(size_t recordSize, size_t stride) : bytes(stride * 4), inputs(8)
    {
        for (auto& input : inputs) input.dwSize = sizeof input;
        for (size_t i = 0; i < 4; ++i) {
            // Steps by stride and not by a sizeof, so records shorter than the current type still
            // lie back to back. The first four bytes of each are its dwSize.
            auto* size = reinterpret_cast<uint32_t*>(bytes.data() + i * stride);
            *size = static_cast<uint32_t>(recordSize);
        }
    }
    std::vector<char> bytes;
    std::vector<tagQX_VIDEO_INPUTS> inputs;
};

} // namespace

void topologyReaders(const uint8_t* data, size_t size)
{
    if (size == 0) return;
    const uint8_t selector = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    // The nine labels cover every remainder, so there is no default; a tenth case needs a larger
    // modulus.
    switch (selector % 9) {
    case 0: {
        CReqSetSubsystemArmMode request;
        feed(request, text);
        break;
    }
    case 1: {
        CReqSetArmModeDestroy destroy;
        feed(destroy, text);
        CReqCascadeInstance instance;
        feed(instance, text);
        break;
    }
    case 2: {
        CReqCascadeSearch search;
        feed(search, text);
        // The mask keeps bits 3 and 4, so records are 0, 8, 16 or 24 bytes short of the full type:
        // selector 2 gives 0 and selector 11 gives 8. Cutting by multiples of 8 keeps pointer
        // members aligned in every record.
        const size_t stride = sizeof(tagQX_REMOTE_DEVICE) - (selector & 0x18);
        CallerArray array(stride, stride);
        for (size_t i = 0; i < 4; ++i) {
            auto* device = reinterpret_cast<tagQX_REMOTE_DEVICE*>(array.bytes.data() + i * stride);
            device->nMaxVideoInputs = 2;
            // Gives each record its own pair, matching nMaxVideoInputs: record 0 gets inputs 0 and
            // 1, record 3 gets 6 and 7.
            device->pstuVideoInputs = array.inputs.data() + 2 * i;
        }
        tagQX_OUT_MATRIX_SEARCH out{sizeof out, reinterpret_cast<tagQX_REMOTE_DEVICE*>(array.bytes.data()), 4, 0};
        search.GetDeviceList(out);
        break;
    }
    case 3: {
        CReqCascadeGetMatrixTree tree;
        feed(tree, text);
        // Shortened in the same way as the search records: selector 12 takes off 8 bytes and
        // selector 21 takes off 16.
        const size_t stride = sizeof(tagQX_CASCADE_DEVICE_INFO) - (selector & 0x18);
        CallerArray array(stride, stride);
        tagQX_OUT_GET_MATRIX_TREE out{sizeof out, reinterpret_cast<tagQX_CASCADE_DEVICE_INFO*>(array.bytes.data()), 4,
                                      0};
        tree.GetDeviceList(&out);
        break;
    }
    case 4: {
        CReqCascadeGetSuperiorList superior;
        feed(superior, text);
        // Full-size records this time, with no video inputs attached: their pointer and maximum
        // stay zero, so the copy meets callers that offer no room for inputs.
        CallerArray array(sizeof(tagQX_REMOTE_DEVICE), sizeof(tagQX_REMOTE_DEVICE));
        tagQX_OUT_GET_SUPERIOR_MATRIX_LIST out{sizeof out, reinterpret_cast<tagQX_REMOTE_DEVICE*>(array.bytes.data()),
                                               4, 0};
        superior.GetDeviceList(&out);
        break;
    }
    case 5: {
        CReqSequencePowerGetCaps caps;
        feed(caps, text);
        // Keeps bits 2 and 3, so the caller's size is 0, 4, 8 or 12: selector 5 gives 4, 14 gives
        // 12 and 32 gives 0.
        tagNET_OUT_CAP_SEQPOWER caller{static_cast<uint32_t>(selector & 0xc), 0};
        InterfaceParamConvert(&caps.GetCaps(), &caller);
        break;
    }
    case 6: {
        ReqGetCourseRecordMode mode;
        feed(mode, text);
        break;
    }
    case 7: {
        // Two readers share this case and the same text, each with its own object, so neither sees
        // what the other parsed.
        ReqGetRealPreviewChannel real;
        feed(real, text);
        ReqGetDefultRealChannel byDefault;
        feed(byDefault, text);
        break;
    }
    case 8: {
        CReqSmartHomeGetDeviceList list;
        feed(list, text);
        break;
    }
    }
}
