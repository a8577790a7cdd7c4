// What devices hand the display requests: matrix cards and logical cameras
// with their users, window-manager answers, the video-out windows text, the
// decoder's video information and the test OSD and course mode replies,
// each read from a buffer of its own size.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/DecoderDisplay.h"
#include "display/ReqMatrix.h"
#include "display/ReqWindowManager.h"
#include "display/TestOsdSerializers.h"
#include "rpc/ReqRes.h"

namespace {

template <class Request>
void read(const std::string& text)
{
    // Made with its default constructor and given no parameters, so the reply meets a request in
    // its initial state; whatever was parsed is released on return.
    Request request;
    request.Deserialize(text.data(), static_cast<int>(text.size()));
}

// A typed request whose input counts as many entries as the output's arrays
// hold.
template <class In, class Out>
void readOsd(const std::string& text, In in, Out out)
{
    CReqRes<In, Out> request("DrivingTestOSD.fuzz");
    // The callers below pass 0 as the size of both records, so the real sizes must be set before
    // the records are copied into the request. The arrays they point to stay the caller's and
    // outlive this call.
    in.dwSize = sizeof in;
    out.dwSize = sizeof out;
    request.input() = in;
    request.output() = out;
    request.Deserialize(text.data(), static_cast<int>(text.size()));
}

} // namespace

// libFuzzer calls this once per input. The first byte picks the reader, the second a count, and
// the rest is the reply text: bytes 15 and 10 give mode 1 (15 % 14) and a count of 2 (10 % 8).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Without both control bytes, size - 2 below would wrap round to a huge length. Exactly two
    // bytes are accepted and give an empty reply.
    if (size < 2) return 0;
    // The divisor must equal the number of cases, 0 to 13; a new case stays unreachable until it
    // is raised.
    const int mode = data[0] % 14;
    const int asked = data[1] % 8;
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
    // These arrays have exactly as many entries as the request counts, 0 to 7, so writing one
    // entry more leaves the array.
    std::vector<int> ids(static_cast<size_t>(asked)), codes(static_cast<size_t>(asked));
    std::vector<tagNET_TEXT_OSD> texts(static_cast<size_t>(asked));
    std::vector<OsdFileName> names(static_cast<size_t>(asked));
    std::vector<tagNET_PICTURE_OSD_INFO> pictures(static_cast<size_t>(asked));
    switch (mode) {
    case 0: read<CReqMatrixGetCardCount>(text); break;
    case 1: read<CReqMatrixGetCardInfo>(text); break;
    case 2: {
        CReqMatrixGetCameraAll cameras;
        cameras.Deserialize(text.data(), static_cast<int>(text.size()));
        // One array of two inputs serves all the cameras below, so a later camera may overwrite
        // what an earlier one received.
        std::vector<tagQX_VIDEO_INPUTS> inputs(2, tagQX_VIDEO_INPUTS{});
        for (auto& input : inputs) input.dwSize = sizeof input;
        // One more than asked, so the array is never empty: 1 to 8 cameras.
        std::vector<tagQX_MATRIX_CAMERA_INFO> callers(static_cast<size_t>(asked) + 1, tagQX_MATRIX_CAMERA_INFO{});
        for (auto& camera : callers) {
            camera.dwSize = sizeof camera;
            camera.stuRemoteDevice.dwSize = sizeof camera.stuRemoteDevice;
            camera.stuRemoteDevice.pstuVideoInputs = inputs.data();
            camera.stuRemoteDevice.nMaxVideoInputs = 2;
        }
        tagQX_OUT_MATRIX_GET_CAMERAS out{sizeof out, callers.data(), static_cast<int>(callers.size()), 0};
        // Runs whatever Deserialize returned, so the copy is also tried after a reply that failed
        // to parse.
        cameras.GetCameras(out);
        break;
    }
    case 3: {
        CReqMatrixGetCameraUsers users;
        // The count has to be set before the reply is read. The caller's array is one longer:
        // asked 3 gives 4 records.
        users.SetParam(1, static_cast<unsigned int>(asked));
        users.Deserialize(text.data(), static_cast<int>(text.size()));
        std::vector<tagMATRIX_CAMERA_USERS_INFO> callers(static_cast<size_t>(asked) + 1);
        tagNET_OUT_MATRIX_GET_CAMERA_USERS out{sizeof out, callers.data(), 0};
        users.GetUsers(out);
        break;
    }
    case 4: read<CReqWindowManagerSetZOrder>(text); break;
    case 5: read<CReqWindowManagerGetTourStatus>(text); break;
    case 6:
        read<CReqWindowManagerGetWorkMode>(text);
        read<CReqWindowManagerGetCorridorMode>(text);
        read<CReqWindowManagerGetVolumeColumnMode>(text);
        read<CReqWmGetBackground>(text);
        break;
    case 7: {
        CA4VideoOutWindows windows;
        windows.Deserialize(text.data(), static_cast<int>(text.size()));
        // The fill value puts the size into each record, not just the first.
        std::vector<tagQX_VIDEO_OUT_WINDOW> callers(static_cast<size_t>(asked) + 1, {sizeof(tagQX_VIDEO_OUT_WINDOW), 0, 0, 0});
        windows.CopyTo(callers.data(), static_cast<int>(callers.size()));
        break;
    }
    case 8: {
        std::vector<tagNET_VIDEOINFO_CHANNEL> channels(static_cast<size_t>(asked) + 1);
        tagNET_OUT_GET_VIDEOINFO out{sizeof out, static_cast<int>(channels.size()), channels.data(), 0};
        CReqDecodeManager request;
        // The request is given the output record before it reads the reply; out and channels are
        // declared first and so outlive it.
        request.SetRequestInfo({1, 0x100 | 43, 0}, &out);
        request.Deserialize(text.data(), static_cast<int>(text.size()));
        break;
    }
    // ids and codes receive results here and hold as many entries as the input counts; cases 10
    // and 11 pass ids as input instead.
    case 9: readOsd(text, tagNET_IN_TESTOSD_ADD_TEXT{0, asked, texts.data()},
                    tagNET_OUT_TESTOSD_ADD_TEXT{0, 0, ids.data(), codes.data()}); break;
    case 10: readOsd(text, tagNET_IN_TESTOSD_GET_TEXT{0, asked, ids.data()},
                     tagNET_OUT_TESTOSD_GET_TEXT{0, 0, texts.data()}); break;
    case 11: readOsd(text, tagNET_IN_TESTOSD_MODIFY_TEXT{0, asked, ids.data(), texts.data()},
                     tagNET_OUT_TESTOSD_MODIFY_TEXT{0, 0, codes.data()}); break;
    case 12: readOsd(text, tagNET_IN_TESTOSD_GET_PIC{0, asked},
                     tagNET_OUT_TESTOSD_GET_PIC{0, 0, names.data(), pictures.data()}); break;
    case 13: readOsd(text, tagNET_IN_TESTOSD_DELETE_PIC{0, asked, names.data()},
                     tagNET_OUT_TESTOSD_DELETE_PIC{0, 0, codes.data()}); break;
    // Not reached while the divisor of mode matches the cases.
    default: break;
    }
    return 0;
}
