// What video-wall controllers hand the wall requests: scenes and walls,
// collections and their names and schedules, tour status and pushes, the
// wall manager's answers, output capabilities and modes, and stitching
// points, display modes, screen control, power schedules and TV
// information; each read from a buffer of its own size, scenes also copied into
// a small caller's arrays and written back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rpc/ParamConvert.h"
#include "display/MonitorWallCollection.h"
#include "display/MonitorWallDisplay.h"
#include "display/MonitorWallManager.h"
#include "display/MonitorWallScene.h"
#include "display/ReqMonitorWall.h"
#include "display/VideoJoin.h"
#include "display/VideoOutput.h"

namespace {

template <class Request>
void read(const std::string& text)
{
    Request request;
    request.Deserialize(text.data(), static_cast<int>(text.size()));
}

// The scene read, copied into a caller holding two of everything, and
// written again from the reader's own arrays.
void scene(const std::string& text)
{
    CReqMonitorWallGetScene request;
    if (request.Deserialize(text.data(), static_cast<int>(text.size())) != 0) return;
    std::vector<tagQX_MONITORWALL_OUTPUT> outputs(2, CurrentVersion<tagQX_MONITORWALL_OUTPUT>());
    std::vector<tagQX_MONITORWALL_BLOCK> blocks(2, CurrentVersion<tagQX_MONITORWALL_BLOCK>());
    for (auto& block : blocks) {
        block.pstuOutputs = outputs.data();
        block.nMaxOutputCount = 2;
    }
    std::vector<tagQX_SPLIT_WINDOW> windows(2, CurrentVersion<tagQX_SPLIT_WINDOW>());
    std::vector<tagQX_SPLIT_SCENE> splits(2, CurrentVersion<tagQX_SPLIT_SCENE>());
    for (auto& split : splits) {
        split.pstuWnds = windows.data();
        split.nMaxWndCount = 2;
    }
    auto out = CurrentVersion<tagQX_OUT_MONITORWALL_GET_SCENE>();
    out.stuScene.dwSize = sizeof out.stuScene;
    out.stuScene.stuMonitorWall.dwSize = sizeof out.stuScene.stuMonitorWall;
    out.stuScene.stuMonitorWall.pstuBlocks = blocks.data();
    out.stuScene.stuMonitorWall.nMaxBlockCount = 2;
    out.stuScene.pstuSplitScenes = splits.data();
    out.stuScene.nMaxSplitSceneCount = 2;
    CReqMonitorWallGetScene::InterfaceParamConvert(&request.GetResult(), &out);
    DuzADE::Json::Value written;
    CReqMonitorWallSetScene::PacketMonitorWallScene(written, request.GetResult().stuScene);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 18) {
    case 0: scene(text); break;
    case 1: read<CReqMonitorWallGetCollection>(text); break;
    case 2: read<CReqMonitorWallGetCollectionNames>(text); break;
    case 3: read<CReqMonitorWallCollectionGetSchedule>(text); break;
    case 4: read<CReqMonitorWallGetStatus>(text); break;
    case 5: read<CReqMonitorWallNotifyTourStatus>(text); break;
    case 6: read<CReqMonitorWallGetAttrCaps>(text); break;
    case 7: read<CReqMonitorWallGetBackgroundColor>(text); break;
    case 8: read<CReqMonitorWallManagerGetEnable>(text); break;
    case 9: read<CReqMonitorWallManagerGetCompositeCaps>(text); break;
    case 10: read<CReqVideoOutputGetCaps>(text); break;
    case 11: read<CReqVideoOutputEnumModes>(text); break;
    case 12: read<CReqVideoJoinServerGetCalibratePoints>(text); break;
    case 13: read<CReqVideoOutputInstance>(text); break;
    case 14: {
        CReqMonitorWallGetDispMode modes;
        if (modes.Deserialize(text.data(), static_cast<int>(text.size())) != 0) break;
        int values[2] = {};
        tagQX_BLOCK_DISPLAY_MODE blocks[2] = {{sizeof(tagQX_BLOCK_DISPLAY_MODE), values, 2, 0},
                                              {sizeof(tagQX_BLOCK_DISPLAY_MODE), nullptr, 0, 0}};
        tagQX_OUT_WM_GET_DISPLAY_MODE out{sizeof out, blocks, 2, 0};
        modes.GetDisplayMode(out);
        break;
    }
    case 15: read<CReqMonitorWallGetScreenControlParams>(text); break;
    case 16: read<CReqMonitorWallGetPowerSchedule>(text); break;
    default: read<CReqMonitorWallGetTVInfo>(text); break;
    }
    return 0;
}
