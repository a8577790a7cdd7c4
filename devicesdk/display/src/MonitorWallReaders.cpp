// Walls and scenes read from the device's JSON; every array sized from the
// reply and owned by the record until cleared.
#include <new>
#include <string>
#include <vector>

#include "DisplayJson.h"
#include "configreq/ReqConfigRemote.h"
#include "configreq/SplitSourceConverters.h"
#include "display/MonitorWallScene.h"

using display::Value;

namespace {

template <class T>
T* newZeroed(int count)
{
    T* array = new (std::nothrow) T[static_cast<size_t>(count)];
    if (array) memset(static_cast<void*>(array), 0, sizeof(T) * static_cast<size_t>(count));
    return array;
}

void readRect(const Value& value, QX_RECT& rect)
{
    GetJsonRect(value, rect);
}

bool readBlock(const Value& entry, tagQX_MONITORWALL_BLOCK& block)
{
    block.dwSize = sizeof block;
    display::readText(entry["Name"], block.szName);
    display::readText(entry["CompositeID"], block.szCompositeID);
    display::readText(entry["ControlID"], block.szControlID);
    block.nColumn = CheckedJson::IntOr(entry["Column"]);
    block.nLine = CheckedJson::IntOr(entry["Line"]);
    readRect(entry["Rect"], block.stuRect);
    GetJsonTimeSchedule(entry["PowerSchedule"], &block.stuPowerSchedule[0][0], kPowerScheduleDays,
                        kPowerScheduleSections, nullptr);
    const Value& outputs = entry["VideoOutputs"];
    const int count = outputs.isArray() ? static_cast<int>(outputs.size()) : 0;
    block.nMaxOutputCount = block.nRetOutputCount = count;
    if (count <= 0) return true;
    block.pstuOutputs = newZeroed<tagQX_MONITORWALL_OUTPUT>(count);
    if (!block.pstuOutputs) return false;
    for (int j = 0; j < count; ++j) {
        tagQX_MONITORWALL_OUTPUT& output = block.pstuOutputs[j];
        const Value& item = outputs.subscript(j);
        output.dwSize = sizeof output;
        output.nChannel = CheckedJson::IntOr(item["Channel"]);
        display::readText(item["Device"], output.szDeviceID);
        display::readText(item["Name"], output.szName);
    }
    return true;
}

} // namespace

void CReqMonitorWallGetScene::Clear(tagQX_MONITORWALL& wall)
{
    if (wall.pstuBlocks)
        for (int i = 0; i < wall.nMaxBlockCount; ++i) delete[] wall.pstuBlocks[i].pstuOutputs;
    delete[] wall.pstuBlocks;
    wall.pstuBlocks = nullptr;
    wall.nMaxBlockCount = wall.nRetBlockCount = 0;
}

void CReqMonitorWallGetScene::Clear(tagQX_MONITORWALL_SCENE& scene)
{
    Clear(scene.stuMonitorWall);
    if (scene.pstuSplitScenes)
        for (int i = 0; i < scene.nMaxSplitSceneCount; ++i) delete[] scene.pstuSplitScenes[i].pstuWnds;
    delete[] scene.pstuSplitScenes;
    memset(&scene, 0, sizeof scene);
}

bool CReqMonitorWallGetScene::ParseMonitorWall(const Value& value, tagQX_MONITORWALL& wall)
{
    Clear(wall);
    wall.dwSize = sizeof wall;
    wall.nGridColumn = CheckedJson::IntOr(value["GridColumn"]);
    wall.nGridLine = CheckedJson::IntOr(value["GridLine"]);
    display::readText(value["Name"], wall.szName);
    wall.bDisable = jsonread::truthy(value["Enable"]) ? 0 : 1;
    display::readText(value["Desc"], wall.szDesc);
    const Value& blocks = value["Blocks"];
    const int count = blocks.isArray() ? static_cast<int>(blocks.size()) : 0;
    if (count <= 0) return true;
    wall.pstuBlocks = newZeroed<tagQX_MONITORWALL_BLOCK>(count);
    if (!wall.pstuBlocks) return false;
    wall.nMaxBlockCount = wall.nRetBlockCount = count;
    for (int i = 0; i < count; ++i)
        if (!readBlock(blocks.subscript(i), wall.pstuBlocks[i])) {
            Clear(wall);
            return false;
        }
    return true;
}

bool CReqMonitorWallGetScene::ParseSplitWndSource(const Value& value, tagQX_SPLIT_WND_SOURCE& source)
{
    if (value.isNull()) return false;
    source.dwSize = sizeof source;
    source.bEnable = CheckedJson::IntOr(value["Enable"]);
    display::readText(value["Device"], source.szDeviceID);
    display::readText(value["ControlID"], source.szControlID);
    source.nVideoChannel = CheckedJson::IntOr(value["VideoChannel"]);
    source.nVideoStream = display::streamOf(value["VideoStream"]);
    source.nAudioChannel = CheckedJson::IntOr(value["AudioChannel"]);
    source.nAudioStream = display::streamOf(value["AudioStream"]);
    source.nUniqueChannel = CheckedJson::IntOr(value["UniqueChannel"]);
    if (CheckedJson::Has(value, "DeviceInfo")) {
        source.bRemoteDevice = 1;
        source.stuRemoteDevice.dwSize = sizeof source.stuRemoteDevice;
        QXRemoteDevice device;
        CReqConfigRemoteDevice::ParseRemoteDevice(value["DeviceInfo"], device);
        CReqCascadeSearch::CopyRemoteDevice(device, source.stuRemoteDevice);
    }
    return true;
}

bool CReqMonitorWallGetScene::ParseSplitScene(const Value& value, tagQX_SPLIT_SCENE& scene)
{
    memset(&scene, 0, sizeof scene);
    scene.dwSize = sizeof scene;
    display::readText(value["ControlID"], scene.szControlID);
    scene.emSplitMode = CReqSplitGetMode::ConvertSplitModeToInt(CheckedJson::StringOrBoolText(value["Mode"]));
    const Value& windows = value["Windows"];
    const int count = windows.isArray() ? static_cast<int>(windows.size()) : 0;
    if (count <= 0) return true;
    scene.pstuWnds = newZeroed<tagQX_SPLIT_WINDOW>(count);
    if (!scene.pstuWnds) return false;
    scene.nMaxWndCount = scene.nRetWndCount = count;
    for (int i = 0; i < count; ++i) {
        const Value& item = windows.subscript(i);
        tagQX_SPLIT_WINDOW& window = scene.pstuWnds[i];
        window.dwSize = sizeof window;
        window.bEnable = CheckedJson::IntOr(item["Enable"]);
        window.nWindowID = CheckedJson::IntOr(item["WindowID"]);
        display::readText(item["ControlID"], window.szControlID);
        const Value& position = item["FreePosition"];
        window.bDirectable = CheckedJson::IntOr(position["Directable"]);
        window.nZOrder = CheckedJson::IntOr(position["Zorder"]);
        readRect(position["Rect"], window.stuRect);
        ParseSplitWndSource(item["Source"], window.stuSource);
    }
    return true;
}

bool CReqMonitorWallGetScene::ParseMonitorWallScene(const Value& value, tagQX_MONITORWALL_SCENE& scene)
{
    Clear(scene);
    scene.dwSize = sizeof scene;
    ParseMonitorWall(value["MonitorWall"], scene.stuMonitorWall);
    const Value& blocks = value["Blocks"];
    if (!blocks.isObject() || blocks.empty()) return true;
    const std::vector<std::string> names = blocks.getMemberNames();
    const int count = static_cast<int>(names.size());
    scene.pstuSplitScenes = newZeroed<tagQX_SPLIT_SCENE>(count);
    if (!scene.pstuSplitScenes) {
        Clear(scene);
        return false;
    }
    scene.nMaxSplitSceneCount = scene.nRetSplitSceneCount = count;
    for (int i = 0; i < count; ++i) {
        tagQX_SPLIT_SCENE& split = scene.pstuSplitScenes[i];
        if (!ParseSplitScene(blocks[names[static_cast<size_t>(i)]]["CompositeScene"], split)) {
            Clear(scene);
            return false;
        }
        ConvertUtf8ToAnsi(names[static_cast<size_t>(i)], split.szBlockID, sizeof split.szBlockID);
    }
    return true;
}

CReqMonitorWallGetScene::CReqMonitorWallGetScene() : IREQ("monitorWall.getScene")
{
    memset(&m_stuOut, 0, sizeof m_stuOut);
}

CReqMonitorWallGetScene::~CReqMonitorWallGetScene()
{
    Clear(m_stuOut.stuScene);
}

bool CReqMonitorWallGetScene::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    m_stuOut.dwSize = sizeof m_stuOut;
    const Value& params = root["params"];
    display::readText(params["currentCollectionName"], m_stuOut.szName);
    return ParseMonitorWallScene(params["infos"], m_stuOut.stuScene);
}
