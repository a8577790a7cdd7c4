// The port's picture processors switched on and off by the play API:
// fisheye dewarping with its electronic PTZ and second region, de-haze,
// IVSE enhancement, edge enhancement and stabilisation.
#include "algorithm/FisheyeProc.h"
#include "algorithm/OptionalAlgorithms.h"
#include "play/PlayFisheyeApi.h"
#include "play/PlayGraph.h"

namespace qxplay {

namespace {

// Used as the output limit wherever the caller gives none: always by StartFisheye and the second
// region, and by StartFisheyeEx when maxOutput is null.
constexpr int kDefaultMaxWidth = 1280, kDefaultMaxHeight = 1024;

// The algorithm chain answers 0 for success, the play API 1; a chain error such as -1 becomes 0.
int Answer(int chainResult) { return chainResult == 0 ? 1 : 0; }

// Calibrate modes the render would draw itself.
bool RenderSide(int calibrateMode)
{
    return calibrateMode == FISHEYE_CALIB_ORIGINAL || calibrateMode == PLAY_FISHEYE_CALIB_RENDER_A ||
           calibrateMode == PLAY_FISHEYE_CALIB_RENDER_B || calibrateMode == PLAY_FISHEYE_CALIB_RENDER_C;
}

}  // namespace

int CPlayGraph::StartFisheye()
{
    // Held over both reads and the Start call, so that width and height are taken as one pair.
    std::lock_guard<std::mutex> sized(m_pictureSizeLock);
    FISHEYE_STARTPARAM start = {m_nLastWidth, m_nLastHeight, 0, 0, nullptr, 0, kDefaultMaxWidth, kDefaultMaxHeight};
    return Answer(m_videoAlgorithm.Start(ALGORITHM_FISHEYE, &start, nullptr));
}

int CPlayGraph::StartFisheyeEx(int startType, int funcType, MHFPTZ_INITPARAM* initParam, int channelCount,
                               const FISHEYE_Size* maxOutput)
{
    std::lock_guard<std::mutex> sized(m_pictureSizeLock);
    // Kept for FisheyeSecondRegion, which starts its own chain with the same types; StopFisheye
    // sets both back to 0.
    m_nFishEyeStartType = startType;
    m_nFishEyeFuncType = funcType;
    FISHEYE_STARTPARAM start = {m_nLastWidth,
                                m_nLastHeight,
                                startType,
                                funcType,
                                initParam,
                                channelCount,
                                maxOutput ? maxOutput->width : kDefaultMaxWidth,
                                maxOutput ? maxOutput->height : kDefaultMaxHeight};
    return Answer(m_videoAlgorithm.Start(ALGORITHM_FISHEYE, &start, nullptr));
}

int CPlayGraph::OptFisheyeParams(int operation, FISHEYE_OptParam* options)
{
    // Modes 29 and 30 are refused for every operation, not only when parameters are set.
    if (options == nullptr || options->calibrateMode == 29 || options->calibrateMode == 30) return 0;
    // This platform's render draws no fisheye of its own (it has no 3-D
    // interface): the render-side modes are accepted and change nothing.
    if (operation == PLAY_FISHEYE_OPT_SET && RenderSide(options->calibrateMode)) return 1;
    return Answer(m_videoAlgorithm.SetParams(ALGORITHM_FISHEYE, operation, options, nullptr));
}

int CPlayGraph::FisheyeEptzUpdate(FISHEYE_EPtzParam* command, int secondRegion)
{
    // The second chain may not exist yet. The command is then refused, not sent to the main view.
    CVideoAlgorithmProc* chain = secondRegion ? m_pSecondAlgorithm.load() : &m_videoAlgorithm;
    if (chain == nullptr) return 0;
    return Answer(chain->SetParams(ALGORITHM_FISHEYE, PLAY_FISHEYE_OPT_EPTZ, command, nullptr));
}

// The second view has its own algorithm chain, which RenderPicture feeds with the same decoded
// picture. The chain is made ready first and the window attached after it; if either step fails,
// the chain's fisheye is stopped again.
int CPlayGraph::FisheyeSecondRegion(void* window, FISHEYE_OptParam* options, int enable)
{
    if (enable) {
        CVideoAlgorithmProc& second = SecondVideoAlgorithm();
        std::lock_guard<std::mutex> sized(m_pictureSizeLock);
        FISHEYE_STARTPARAM start = {m_nLastWidth, m_nLastHeight, m_nFishEyeStartType, m_nFishEyeFuncType,
                                    nullptr,      0,             kDefaultMaxWidth,    kDefaultMaxHeight};
        // The options are set only if Start succeeded. A failure of either one leaves before the
        // window is touched.
        if (second.Start(ALGORITHM_FISHEYE, &start, nullptr) != 0 ||
            second.SetParams(ALGORITHM_FISHEYE, PLAY_FISHEYE_OPT_SET, options, nullptr) != 0) {
            second.Stop(ALGORITHM_FISHEYE);
            return 0;
        }
    } else if (CVideoAlgorithmProc* second = m_pSecondAlgorithm.load()) {
        second->Stop(ALGORITHM_FISHEYE);
    }
    // With enable 0 this call only removes the window and answers 1, so the branch below is taken
    // only when a window could not be added.
    if (SetDisplayRegion(kSecondFisheyeRegion, nullptr, nullptr, window, enable) == 0) {
        if (CVideoAlgorithmProc* second = m_pSecondAlgorithm.load()) second->Stop(ALGORITHM_FISHEYE);
        return 0;
    }
    return 1;
}

int CPlayGraph::StopFisheye()
{
    // The main chain goes first: if it refuses to stop, the second view and the remembered start
    // types stay as they were.
    if (m_videoAlgorithm.Stop(ALGORITHM_FISHEYE) != 0) return 0;
    if (CVideoAlgorithmProc* second = m_pSecondAlgorithm.load()) second->Stop(ALGORITHM_FISHEYE);
    m_nFishEyeOutWidth = 0;
    m_nFishEyeOutHeight = 0;
    m_nFishEyeStartType = 0;
    m_nFishEyeFuncType = 0;
    return 1;
}

int CPlayGraph::StartDeHaze()
{
    std::lock_guard<std::mutex> sized(m_pictureSizeLock);
    // Lowered before Start, as StopDeHaze raises it before Stop: the flag tells what the caller
    // last asked for, even if the chain refuses.
    m_bDehazeStopped = 0;
    // De-haze is started with stride 0, where IVSE and stabilisation pass the last picture's
    // stride.
    ALGORITHM_SIZE size = {m_nLastWidth, m_nLastHeight, 0};
    return Answer(m_videoAlgorithm.Start(ALGORITHM_DEHAZE, &size, nullptr));
}

int CPlayGraph::SetDehazeParams(int airLight, int autoAirLight, int autoRun)
{
    // The second value is fixed at 1; callers of this method have no way to change it.
    int params[4] = {airLight, 1, autoAirLight, autoRun};
    return Answer(m_videoAlgorithm.SetParams(ALGORITHM_DEHAZE, 0, params, nullptr));
}

int CPlayGraph::StopDeHaze()
{
    m_bDehazeStopped = 1;
    return Answer(m_videoAlgorithm.Stop(ALGORITHM_DEHAZE));
}

int CPlayGraph::StartIVSE()
{
    std::lock_guard<std::mutex> sized(m_pictureSizeLock);
    ALGORITHM_SIZE size = {m_nLastWidth, m_nLastHeight, m_nLastStride};
    return Answer(m_videoAlgorithm.Start(ALGORITHM_IVSE, &size, nullptr));
}

int CPlayGraph::SetIVSEParams(void* params, int enable)
{
    if (params == nullptr) return 0;
    // The chain takes the switch by address, and this local lives only until the call returns.
    int32_t flag = enable;
    return Answer(m_videoAlgorithm.SetParams(ALGORITHM_IVSE, 0, params, &flag));
}

int CPlayGraph::StopIVSE() { return Answer(m_videoAlgorithm.Stop(ALGORITHM_IVSE)); }

int CPlayGraph::StartEdgeEnhance(int level, int mode)
{
    // Edge enhancement starts from level and mode alone. It reads no picture size, so the size
    // lock is not needed here.
    int32_t l = level, m = mode;
    return Answer(m_videoAlgorithm.Start(ALGORITHM_EDGE_ENHANCE, &l, &m));
}

int CPlayGraph::StopEdgeEnhance() { return Answer(m_videoAlgorithm.Stop(ALGORITHM_EDGE_ENHANCE)); }

int CPlayGraph::StartVideoStable()
{
    std::lock_guard<std::mutex> sized(m_pictureSizeLock);
    ALGORITHM_SIZE size = {m_nLastWidth, m_nLastHeight, m_nLastStride};
    return Answer(m_videoAlgorithm.Start(ALGORITHM_STABLE, &size, nullptr));
}

int CPlayGraph::StopVideoStable() { return Answer(m_videoAlgorithm.Stop(ALGORITHM_STABLE)); }

}  // namespace qxplay
