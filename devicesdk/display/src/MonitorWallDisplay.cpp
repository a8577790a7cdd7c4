// Display modes, power, attributes, back light, TV information and the
// display signal of a wall's screens.
#include "display/MonitorWallDisplay.h"

#include <algorithm>
#include <new>

#include "DisplayJson.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/NameTable.h"

using display::Value;

namespace {

const char* const kDisplayModes[] = {"Standard", "Highlight", "Saving"};
const char* const kAttrTypes[] = {"Video", "YPbPr", "VGA", "DVI", "MENU"};
const char* const kAttrNames[][6] = {
    {"Brightness", "Contrast", "Saturation", "Shapeness", "Denoise", nullptr},
    {"Brightness", "Contrast", "Saturation", "Shapeness", "Denoise", nullptr},
    {"Brightness", "Contrast", "HorPosition", "VerPosition", "Clock", nullptr},
    {"Brightness", "Contrast", "HorPosition", "VerPosition", "Clock", nullptr},
    {"Menu", "Up", "Down", "Left", "Right", "FactoryMenu"},
};
const char* const kSignals[] = {"", "Video", "VGA", "YPbPr", "HDMI", "DVI", "SDI", "CVBS"};

// The screen a request is about: its block and output.
void screen(Value& params, const char* blockID, int output, bool convert)
{
    if (convert) SetJsonString(params["compositeID"], blockID ? blockID : "", true);
    else params["compositeID"] = blockID ? blockID : "";
    params["output"] = output;
}

const char* onOff(int value)
{
    return value ? "On" : "Off";
}

int isOn(const Value& value)
{
    return CheckedJson::StringOrBoolText(value) == "On" ? 1 : 0;
}

} // namespace

CReqMonitorWallGetDispMode::~CReqMonitorWallGetDispMode()
{
    release();
}

void CReqMonitorWallGetDispMode::release()
{
    if (m_stuOut.pstuBlockModes)
        for (int i = 0; i < m_stuOut.nBlockModeCount; ++i) delete[] m_stuOut.pstuBlockModes[i].pnModes;
    delete[] m_stuOut.pstuBlockModes;
    m_stuOut = {};
}

void CReqMonitorWallGetDispMode::SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_WM_GET_DISPLAY_MODE& in)
{
    COwnEnvelopeRequest::SetRequestInfo(param);
    m_stuIn = in;
}

void CReqMonitorWallGetDispMode::WriteParams(Value& params)
{
    screen(params, m_stuIn.pszBlockID, m_stuIn.nTVID, false);
}

int CReqMonitorWallGetDispMode::ReadReply(const Value& root)
{
    release();
    m_stuOut.dwSize = sizeof m_stuOut;
    const Value& modes = root["params"]["Mode"];
    if (!modes.isArray() || modes.empty()) return 0;
    const int blocks = static_cast<int>(modes.size());
    m_stuOut.pstuBlockModes = new (std::nothrow) tagQX_BLOCK_DISPLAY_MODE[static_cast<size_t>(blocks)]();
    if (!m_stuOut.pstuBlockModes) return static_cast<int>(ParseErrorCode(root));
    m_stuOut.nBlockModeCapacity = m_stuOut.nBlockModeCount = blocks;
    for (int i = 0; i < blocks; ++i) {
        const Value& list = modes.subscript(i);
        if (!list.isArray() || list.empty()) continue;
        tagQX_BLOCK_DISPLAY_MODE& block = m_stuOut.pstuBlockModes[i];
        const int count = static_cast<int>(list.size());
        block.pnModes = new (std::nothrow) int[static_cast<size_t>(count)];
        if (!block.pnModes) {
            release();
            return static_cast<int>(ParseErrorCode(root));
        }
        block.dwSize = sizeof block;
        block.nModeCapacity = block.nModeCount = count;
        for (int j = 0; j < count; ++j)
            block.pnModes[j] = CReqMonitorWallSetDispMode::ConvertDisplayModeToInt(CheckedJson::StringOrBoolText(list.subscript(j)));
    }
    return 0;
}

void CReqMonitorWallGetDispMode::GetDisplayMode(tagQX_OUT_WM_GET_DISPLAY_MODE& out) const
{
    if (!out.pstuBlockModes) return;
    out.nBlockModeCount = std::max(0, std::min(out.nBlockModeCapacity, m_stuOut.nBlockModeCount));
    for (int i = 0; i < out.nBlockModeCount; ++i) {
        const tagQX_BLOCK_DISPLAY_MODE& from = m_stuOut.pstuBlockModes[i];
        tagQX_BLOCK_DISPLAY_MODE& to = out.pstuBlockModes[i];
        to.nModeCount = 0;
        if (!to.pnModes || !from.pnModes) continue;
        to.nModeCount = std::max(0, std::min(to.nModeCapacity, from.nModeCount));
        std::copy_n(from.pnModes, to.nModeCount, to.pnModes);
    }
}

int CReqMonitorWallSetDispMode::ConvertDisplayModeToInt(const std::string& mode)
{
    return std::max(0, nametable::find(kDisplayModes, mode));
}

std::string CReqMonitorWallSetDispMode::ConvertDisplayModeToString(int mode)
{
    return nametable::at(kDisplayModes, mode, kDisplayModes[0]);
}

void CReqMonitorWallSetDispMode::SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_WM_SET_DISPLAY_MODE& in)
{
    COwnEnvelopeRequest::SetRequestInfo(param);
    m_stuIn = in;
}

void CReqMonitorWallSetDispMode::WriteParams(Value& params)
{
    screen(params, m_stuIn.pszBlockID, m_stuIn.nTVID, false);
    params["Mode"] = ConvertDisplayModeToString(m_stuIn.nDisplayMode);
}

void CReqMonitorWallPower::SetRequestInfo(const tagReqPublicParam& param, const char* blockID, int output)
{
    COwnEnvelopeRequest::SetRequestInfo(param);
    m_pszBlockID = blockID;
    m_nOutput = output;
}

void CReqMonitorWallPower::WriteParams(Value& params)
{
    screen(params, m_pszBlockID, m_nOutput, false);
}

void CReqMonitorWallGetPowerSchedule::SetRequestInfo(const tagReqPublicParam& param, const char* blockID)
{
    IREQ::SetRequestInfo(param);
    m_strBlockID = blockID ? blockID : "";
}

bool CReqMonitorWallGetPowerSchedule::OnSerialize(Value& root)
{
    SetJsonString(root["params"]["compositeID"], m_strBlockID.c_str(), true);
    return true;
}

bool CReqMonitorWallGetPowerSchedule::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    display::sized(m_stuOut);
    GetJsonTimeSchedule(root["params"]["powerSchedule"], &m_stuOut.stuPowerSchedule[0][0], kPowerScheduleDays,
                        kPowerScheduleSections, nullptr);
    return true;
}

void CReqMonitorWallSetPowerSchedule::SetRequestInfo(const tagReqPublicParam& param,
                                                     const tagNET_IN_MW_SET_POWER_SCHEDULE& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqMonitorWallSetPowerSchedule::OnSerialize(Value& root)
{
    Value& params = root["params"];
    SetJsonString(params["compositeID"], m_stuIn.pszBlockID ? m_stuIn.pszBlockID : "", true);
    SetJsonTimeSchedule(params["powerSchedule"], &m_stuIn.stuPowerSchedule[0][0], kPowerScheduleDays,
                        kPowerScheduleSections);
    return true;
}

std::string CReqMonitorWallSetAttribute::ConvertAttrType(int type)
{
    return nametable::at(kAttrTypes, type, kAttrTypes[0]);
}

unsigned int CReqMonitorWallSetAttribute::Log2(uint32_t value)
{
    if (value == 0 || (value & (value - 1)) != 0) return static_cast<unsigned int>(-1);
    unsigned int bit = 0;
    while (value >>= 1) ++bit;
    return bit;
}

void CReqMonitorWallSetAttribute::SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_MONITORWALL_SET_ATTR& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqMonitorWallSetAttribute::OnSerialize(Value& root)
{
    if (!m_stuIn.pszBlockID || !*m_stuIn.pszBlockID) return false;
    Value& params = root["params"];
    screen(params, m_stuIn.pszBlockID, m_stuIn.nTVID, true);
    params["type"] = ConvertAttrType(m_stuIn.emAttrType);
    Value& attribute = params["attribute"];
    attribute = Value();
    const bool known = m_stuIn.emAttrType >= 0 && m_stuIn.emAttrType < 5;
    for (const tagQX_OUTPUT_ATTRIBUTE& pair : m_stuIn.stuAttrs) {
        const unsigned int bit = Log2(pair.nAttrBit);
        if (!known || bit >= 6) continue;
        const char* name = kAttrNames[m_stuIn.emAttrType][bit];
        if (name) attribute[name] = pair.nValue;
    }
    return true;
}

void CReqMonitorWallSetBackLight::SetRequestInfo(const tagReqPublicParam& param,
                                                 const tagQX_IN_MONITORWALL_SET_BACK_LIGHT& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqMonitorWallSetBackLight::OnSerialize(Value& root)
{
    if (!m_stuIn.pszBlockID || !*m_stuIn.pszBlockID) return false;
    screen(root["params"], m_stuIn.pszBlockID, m_stuIn.nTVID, true);
    root["params"]["mode"] = m_stuIn.nMode;
    return true;
}

void CReqMonitorWallSetTVInfo::SetRequestInfo(const tagReqPublicParam& param, const tagNET_CTRL_MONITORWALL_TVINFO& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqMonitorWallSetTVInfo::OnSerialize(Value& root)
{
    Value& info = root["params"]["info"];
    info["decodeChannel"] = onOff(m_stuIn.bDecodeChannel);
    info["controlID"] = onOff(m_stuIn.bControlID);
    info["cameraID"] = onOff(m_stuIn.bCameraID);
    return true;
}

bool CReqMonitorWallGetTVInfo::OnDeserialize(const Value& root)
{
    const Value& info = root["params"]["info"];
    display::sized(m_stuOut);
    m_stuOut.bDecodeChannel = isOn(info["decodeChannel"]);
    m_stuOut.bControlID = isOn(info["controlID"]);
    m_stuOut.bCameraID = isOn(info["cameraID"]);
    return true;
}

void CReqMonitorWallSwitchDisplaySignal::SetRequestInfo(const tagReqPublicParam& param,
                                                        const tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqMonitorWallSwitchDisplaySignal::OnSerialize(Value& root)
{
    Value& params = root["params"];
    screen(params, m_stuIn.pszBlockID, m_stuIn.nTVID, true);
    params["signal"] = nametable::at(kSignals, m_stuIn.emSignalType);
    params["index"] = m_stuIn.nIndex;
    return true;
}
