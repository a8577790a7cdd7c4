// Walls and scenes written for the device from the caller's records; the
// writers walk the capacities, each array at its first element's stride.
#include <memory>
#include <new>

#include "rpc/ParamConvert.h"
#include "DisplayJson.h"
#include "configreq/ReqConfigRemote.h"
#include "configreq/SplitSourceConverters.h"
#include "display/MonitorWallScene.h"

using display::Value;

namespace {

void writeOutputs(Value& list, const tagQX_MONITORWALL_BLOCK& block)
{
    list = Value();
    if (!block.pstuOutputs || block.nMaxOutputCount <= 0 || block.pstuOutputs->dwSize < 4) return;
    for (int j = 0; j < block.nMaxOutputCount; ++j) {
        tagQX_MONITORWALL_OUTPUT output = CurrentVersion<tagQX_MONITORWALL_OUTPUT>();
        CReqMonitorWallGetScene::InterfaceParamConvert(display::strided(block.pstuOutputs, j), &output);
        Value& item = list.subscript(j);
        display::writeText(item["Device"], output.szDeviceID);
        display::writeText(item["Name"], output.szName);
        item["Channel"] = output.nChannel;
    }
}

void writeSource(Value& value, const tagQX_SPLIT_WND_SOURCE& source)
{
    value["Enable"] = source.bEnable != 0;
    if (source.szDeviceID[0]) display::writeText(value["Device"], source.szDeviceID);
    display::writeText(value["ControlID"], source.szControlID);
    value["VideoChannel"] = source.nVideoChannel;
    value["VideoStream"] = CReqSplitGetSource::ConvertStreamTypeToString(source.nVideoStream);
    value["AudioChannel"] = source.nAudioChannel;
    value["AudioStream"] = CReqSplitGetSource::ConvertStreamTypeToString(source.nAudioStream);
    if (!source.bRemoteDevice) return;
    QXRemoteDevice device;
    CReqCascadeSearch::CopyRemoteDevice(source.stuRemoteDevice, device);
    CReqConfigRemoteDevice::PacketRemoteDevice(value["DeviceInfo"], device);
}

} // namespace

bool CReqMonitorWallSetScene::PacketMonitorWallConfig(Value& value, const tagQX_MONITORWALL& wall)
{
    display::writeText(value["Name"], wall.szName);
    value["GridLine"] = wall.nGridLine;
    value["GridColumn"] = wall.nGridColumn;
    value["Enable"] = wall.bDisable == 0;
    display::writeText(value["Desc"], wall.szDesc);
    if (!wall.pstuBlocks || wall.nMaxBlockCount <= 0 || wall.pstuBlocks->dwSize < 4) return true;
    for (int i = 0; i < wall.nMaxBlockCount; ++i) {
        tagQX_MONITORWALL_BLOCK block = CurrentVersion<tagQX_MONITORWALL_BLOCK>();
        ParamConvert(display::strided(wall.pstuBlocks, i), &block);
        Value& item = value["Blocks"].subscript(i);
        item["Line"] = block.nLine;
        item["Column"] = block.nColumn;
        display::writeText(item["Name"], block.szName);
        display::writeRect(item["Rect"], block.stuRect);
        display::writeText(item["CompositeID"], block.szCompositeID);
        SetJsonTimeSchedule(item["PowerSchedule"], &block.stuPowerSchedule[0][0], kPowerScheduleDays,
                            kPowerScheduleSections);
        display::writeText(item["ControlID"], block.szControlID);
        writeOutputs(item["VideoOutputs"], block);
    }
    return true;
}

bool CReqMonitorWallSetScene::PacketBlockScene(Value& value, const tagQX_SPLIT_SCENE& scene)
{
    display::writeText(value["ControlID"], scene.szControlID);
    value["Mode"] = CReqSplitGetMode::ConvertSplitModeToString(scene.emSplitMode);
    if (!scene.pstuWnds || scene.nMaxWndCount <= 0 || scene.pstuWnds->dwSize < 4) return true;
    for (int i = 0; i < scene.nMaxWndCount; ++i) {
        std::unique_ptr<tagQX_SPLIT_WINDOW> window(new (std::nothrow) tagQX_SPLIT_WINDOW);
        if (!window) return true;
        *window = CurrentVersion<tagQX_SPLIT_WINDOW>();
        window->stuSource.dwSize = sizeof window->stuSource;
        window->stuSource.stuRemoteDevice.dwSize = sizeof window->stuSource.stuRemoteDevice;
        CReqMonitorWallGetScene::InterfaceParamConvert(display::strided(scene.pstuWnds, i), window.get());
        Value& item = value["Windows"].subscript(i);
        item["Enable"] = window->bEnable != 0;
        item["WindowID"] = window->nWindowID;
        display::writeText(item["ControlID"], window->szControlID);
        Value& position = item["FreePosition"];
        display::writeRect(position["Rect"], window->stuRect);
        position["Directable"] = window->bDirectable != 0;
        position["Zorder"] = window->nZOrder;
        writeSource(item["Source"], window->stuSource);
    }
    return true;
}

bool CReqMonitorWallSetScene::PacketMonitorWallScene(Value& value, const tagQX_MONITORWALL_SCENE& scene)
{
    tagQX_MONITORWALL_SCENE local = CurrentVersion<tagQX_MONITORWALL_SCENE>();
    ParamConvert(&scene, &local);
    PacketMonitorWallConfig(value["MonitorWall"], local.stuMonitorWall);
    Value& blocks = value["Blocks"];
    blocks = Value();
    if (!local.pstuSplitScenes || local.nMaxSplitSceneCount <= 0 || local.pstuSplitScenes->dwSize < 4) return true;
    for (int i = 0; i < local.nMaxSplitSceneCount; ++i) {
        tagQX_SPLIT_SCENE split = CurrentVersion<tagQX_SPLIT_SCENE>();
        ParamConvert(display::strided(local.pstuSplitScenes, i), &split);
        const std::string name = ConvertAnsiToUtf8(std::string(split.szBlockID, strnlen(split.szBlockID, sizeof split.szBlockID)));
        PacketBlockScene(blocks[name]["CompositeScene"], split);
    }
    return true;
}

void CReqMonitorWallSetScene::SetRequestInfo(const tagReqPublicParam& param, const tagQX_MONITORWALL_SCENE* scene)
{
    IREQ::SetRequestInfo(param);
    m_pScene = scene;
}

bool CReqMonitorWallSetScene::OnSerialize(Value& root)
{
    if (!m_pScene) return false;
    return PacketMonitorWallScene(root["params"]["infos"], *m_pScene);
}
