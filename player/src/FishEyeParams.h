#pragma once
// The dewarping options a player hands to its port: the reported geometry
// in the phone layout, with the output format and window records the
// options name (owned here).
#include "KQPlayer/Player.h"
#include "play/PlayFisheyeApi.h"

namespace Velkor {
namespace KQCommon {

struct Player::FishEyeParams {
    FISHEYE_WinInfo windows[9] = {};
    FISHEYE_OutputFormat format{};
    FISHEYE_OPTPARAM options{};
    FishEyeParams()
    {
        format.size = {500, 500};
        format.windows = windows;
        options.calibrateMode = FISHEYE_CALIB_PHONE;
        options.outputFormat = &format;
    }
};

}  // namespace KQCommon
}  // namespace Velkor
