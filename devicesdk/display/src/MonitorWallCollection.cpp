// Collections read on the wall's object, and their schedules on a
// collection object.
#include "display/MonitorWallCollection.h"

#include <algorithm>
#include <new>

#include "DisplayJson.h"
#include "configreq/SplitSourceConverters.h"
#include "display/MonitorWallScene.h"
#include "qxdvr/ParseErrorCode.h"

using display::Value;

namespace {

void parseWindowCollection(const Value& item, tagQX_WINDOW_COLLECTION& window)
{
    memset(&window, 0, sizeof window);
    window.dwSize = sizeof window;
    window.bEnable = CheckedJson::IntOr(item["Enable"]);
    window.nWindowID = CheckedJson::IntOr(item["WindowID"]);
    if (CheckedJson::Has(item, "FreePosition")) {
        const Value& position = item["FreePosition"];
        window.nZorder = CheckedJson::IntOr(position["Zorder"]);
        window.bDirectable = CheckedJson::IntOr(position["Directable"]);
        const Value& rect = position["Rect"];
        if (rect.isArray() && rect.size() >= 4) {
            window.stuRect.nLeft = CheckedJson::IntOr(rect.subscript(0));
            window.stuRect.nTop = CheckedJson::IntOr(rect.subscript(1));
            window.stuRect.nRight = CheckedJson::IntOr(rect.subscript(2));
            window.stuRect.nBottom = CheckedJson::IntOr(rect.subscript(3));
        }
    }
    if (CheckedJson::Has(item, "Source")) {
        const Value& source = item["Source"];
        window.bSrcEnable = CheckedJson::IntOr(source["Enable"]);
        display::readText(source["Device"], window.szDevice);
        window.nVideoChannel = CheckedJson::IntOr(source["VideoChannel"]);
        window.nVideoStream = display::streamOf(source["VideoStream"]);
        window.nAudioChannel = CheckedJson::IntOr(source["AudioChannel"]);
        window.nAudioStream = display::streamOf(source["AudioStream"]);
        window.nUniqueChannel = CheckedJson::IntOr(source["UniqueChannel"]);
    }
}

// One block's windows: the first 128 in place, all of them in an array of
// their own. False when that array could not be had.
bool parseBlockWindows(const Value& windows, tagQX_BLOCK_COLLECTION& block)
{
    if (!windows.isArray() || windows.empty()) return true;
    const int count = static_cast<int>(windows.size());
    block.nWindowCount = std::min(count, kCollectionWindows);
    for (int j = 0; j < block.nWindowCount; ++j) parseWindowCollection(windows.subscript(j), block.stuWindows[j]);
    block.pstuWindowsEx = new (std::nothrow) tagQX_WINDOW_COLLECTION[static_cast<size_t>(count)];
    if (!block.pstuWindowsEx) return false;
    block.nWindowExCapacity = block.nWindowExCount = count;
    for (int j = 0; j < count; ++j) parseWindowCollection(windows.subscript(j), block.pstuWindowsEx[j]);
    return true;
}

void readSchedule(const Value& value, tagMONITORWALL_COLLECTION_SCHEDULE& schedule)
{
    GetJsonTimeSchedule(value, &schedule.stuSchedule[0][0], kPowerScheduleDays, kPowerScheduleSections, nullptr);
}

} // namespace

int CReqMonitorWallGetCollectionNames::ReadReply(const Value& root)
{
    m_lstNames.clear();
    const Value& names = root["params"]["names"];
    const Value& controls = root["params"]["controlIDs"];
    if (!names.isArray() || names.empty() || !controls.isArray()) return 0;
    for (Value::ArrayIndex i = 0; i < names.size(); ++i) {
        MonitorWallCollectionName entry{};
        display::readText(names.subscript(static_cast<int>(i)), entry.szName);
        display::readText(controls.subscript(static_cast<int>(i)), entry.szControlID);
        m_lstNames.push_back(entry);
    }
    return 0;
}

CReqMonitorWallGetCollection::~CReqMonitorWallGetCollection()
{
    ClearColleciton(m_pCollection);
}

void CReqMonitorWallGetCollection::SetRequestInfo(const tagReqPublicParam& param, const char* name)
{
    COwnEnvelopeRequest::SetRequestInfo(param);
    m_pszName = name;
}

void CReqMonitorWallGetCollection::WriteParams(Value& params)
{
    display::writeName(params["name"], m_pszName);
}

void CReqMonitorWallGetCollection::ClearColleciton(tagQX_MONITORWALL_COLLECTION*& collection)
{
    if (!collection) return;
    CReqMonitorWallGetScene::Clear(collection->stuMonitorWall);
    for (tagQX_BLOCK_COLLECTION& block : collection->stuBlocks) delete[] block.pstuWindowsEx;
    delete collection;
    collection = nullptr;
}

int CReqMonitorWallGetCollection::ReadReply(const Value& root)
{
    ClearColleciton(m_pCollection);
    m_pCollection = new (std::nothrow) tagQX_MONITORWALL_COLLECTION;
    if (!m_pCollection) {
        const int code = static_cast<int>(ParseErrorCode(root));
        return code ? code : static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    tagQX_MONITORWALL_COLLECTION& collection = *m_pCollection;
    memset(&collection, 0, sizeof collection);
    collection.dwSize = sizeof collection;
    for (tagQX_BLOCK_COLLECTION& block : collection.stuBlocks) {
        block.dwSize = sizeof block;
        for (tagQX_WINDOW_COLLECTION& window : block.stuWindows) window.dwSize = sizeof window;
    }
    collection.stuMonitorWall.dwSize = sizeof collection.stuMonitorWall;
    const Value& stored = root["params"]["collection"];
    CReqMonitorWallGetScene::ParseMonitorWall(stored["MonitorWall"], collection.stuMonitorWall);
    const Value& blocks = stored["Blocks"];
    if (!blocks.isObject()) return 0;
    const std::vector<std::string> names = blocks.getMemberNames();
    collection.nBlockCount = std::min(static_cast<int>(names.size()), kCollectionBlocks);
    for (int i = 0; i < collection.nBlockCount; ++i) {
        const Value& scene = blocks[names[static_cast<size_t>(i)]]["CompositeScene"];
        tagQX_BLOCK_COLLECTION& block = collection.stuBlocks[i];
        block.emSplitMode = CReqSplitGetMode::ConvertSplitModeToInt(CheckedJson::StringOrBoolText(scene["Mode"]));
        block.nScreen = CheckedJson::IntOr(scene["Screen"]);
        display::copyText(block.szCompositeID, names[static_cast<size_t>(i)].c_str());
        if (!parseBlockWindows(scene["Windows"], block)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    return 0;
}

void CReqMonitorWallLoadCollection::SetRequestInfo(const tagReqPublicParam& param, const char* name)
{
    COwnEnvelopeRequest::SetRequestInfo(param);
    m_pszName = name;
}

void CReqMonitorWallLoadCollection::WriteParams(Value& params)
{
    display::writeName(params["name"], m_pszName);
}

void CReqMonitorWallSaveCollection::SetRequestInfo(const tagReqPublicParam& param, const char* name,
                                                   const char* controlID)
{
    COwnEnvelopeRequest::SetRequestInfo(param);
    m_pszName = name;
    m_pszControlID = controlID;
}

void CReqMonitorWallSaveCollection::WriteParams(Value& params)
{
    display::writeName(params["name"], m_pszName);
    if (m_pszControlID) display::writeName(params["controlID"], m_pszControlID);
}

void CReqMonitorWallSetCollectionName::SetRequestInfo(const tagReqPublicParam& param, const char* oldName,
                                                      const char* newName)
{
    COwnEnvelopeRequest::SetRequestInfo(param);
    m_pszOldName = oldName;
    m_pszNewName = newName;
}

void CReqMonitorWallSetCollectionName::WriteParams(Value& params)
{
    display::writeName(params["oldName"], m_pszOldName);
    display::writeName(params["newName"], m_pszNewName);
}

void CReqMonitorWallCollectionInstance::SetRequestInfo(const tagReqPublicParam& param, int monitorWall)
{
    IREQ::SetRequestInfo(param);
    m_nMonitorWall = monitorWall;
}

bool CReqMonitorWallCollectionInstance::OnSerialize(Value& root)
{
    root["params"]["channel"] = m_nMonitorWall;
    return true;
}

void CReqMonitorWallCollectionSetSchedule::SetRequestInfo(const tagReqPublicParam& param,
                                                          const tagNET_IN_MONITORWALL_SET_COLL_SCHD& in)
{
    IREQ::SetRequestInfo(param);
    m_lstSchedules.clear();
    const int count = std::max(0, std::min(in.nScheduleCount, kCollectionSchedules));
    m_lstSchedules.assign(in.stuSchedules, in.stuSchedules + count);
}

bool CReqMonitorWallCollectionSetSchedule::OnSerialize(Value& root)
{
    Value& info = root["params"]["info"];
    for (const tagMONITORWALL_COLLECTION_SCHEDULE& schedule : m_lstSchedules) {
        const std::string name = ConvertAnsiToUtf8(std::string(schedule.szName, strnlen(schedule.szName, sizeof schedule.szName)));
        SetJsonTimeSchedule(info[name]["schedule"], &schedule.stuSchedule[0][0], kPowerScheduleDays,
                            kPowerScheduleSections);
    }
    return true;
}

void CReqMonitorWallCollectionGetSchedule::SetRequestInfo(const tagReqPublicParam& param,
                                                          const tagNET_IN_MONITORWALL_GET_COLL_SCHD& in)
{
    IREQ::SetRequestInfo(param);
    m_bAll = in.bAll;
    m_lstSchedules.clear();
    const int count = std::max(0, std::min(in.nNameCount, kCollectionSchedules));
    for (int i = 0; i < count; ++i) {
        tagMONITORWALL_COLLECTION_SCHEDULE schedule{};
        schedule.dwSize = sizeof schedule;
        display::copyText(schedule.szName, std::string(in.szNames[i], strnlen(in.szNames[i], 64)).c_str());
        m_lstSchedules.push_back(schedule);
    }
}

bool CReqMonitorWallCollectionGetSchedule::OnSerialize(Value& root)
{
    Value& names = root["params"]["name"];
    names = Value();
    if (m_bAll) {
        names.subscript(0) = "All";
        return true;
    }
    int i = 0;
    for (const tagMONITORWALL_COLLECTION_SCHEDULE& schedule : m_lstSchedules) display::writeName(names.subscript(i++), schedule.szName);
    return true;
}

bool CReqMonitorWallCollectionGetSchedule::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    m_lstSchedules.clear();
    const Value& info = root["params"]["info"];
    if (!info.isObject()) return true;
    for (const std::string& name : info.getMemberNames()) {
        tagMONITORWALL_COLLECTION_SCHEDULE schedule{};
        schedule.dwSize = sizeof schedule;
        display::copyText(schedule.szName, ConvertUtf8ToAnsi(name).c_str());
        readSchedule(info[name]["schedule"], schedule);
        m_lstSchedules.push_back(schedule);
    }
    return true;
}

void CReqMonitorWallCollectionGetSchedule::GetSchedule(tagNET_OUT_MONITORWALL_GET_COLL_SCHD& out) const
{
    out.nScheduleCount = std::min(static_cast<int>(m_lstSchedules.size()), kCollectionSchedules);
    std::copy_n(m_lstSchedules.begin(), out.nScheduleCount, out.stuSchedules);
}
