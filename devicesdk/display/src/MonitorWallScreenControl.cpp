// The control parameters of a wall's composite screen: serial port,
// resolutions, screen codes and input ports.
#include <algorithm>
#include <new>

#include "DisplayJson.h"
#include "Utils/TimeFunctions.h"
#include "display/MonitorWallDisplay.h"

using display::Value;

namespace {

int capped(int count, int size)
{
    return std::max(0, std::min(count, size));
}

void readParams(const Value& params, tagNET_WM_SCRN_CTRL_PARAM& out)
{
    out.dwSize = sizeof out;
    const Value& port = params["CommPort"];
    if (!port.isNull()) {
        out.nPortIndex = CheckedJson::IntOr(port["PortIndex"]);
        ParseCommAttr(port["Attribute"], out.stuCommAttr);
        display::readText(port["Protocol"], out.szProtocol);
        const Value& codes = port["ScreenCode"];
        if (codes.isArray()) {
            out.nScreenCodeNum = capped(static_cast<int>(codes.size()), kScreenCodes);
            for (int i = 0; i < out.nScreenCodeNum; ++i) display::readText(codes.subscript(i), out.szScreenCodes[i]);
        }
    }
    const Value& resolutions = params["VideoOutputResolution"];
    if (resolutions.isArray()) {
        out.nResolutionNum = capped(static_cast<int>(resolutions.size()), kScreenResolutions);
        for (int i = 0; i < out.nResolutionNum; ++i)
            out.nResolutions[i] = UtilParseResolution(CheckedJson::StringOrBoolText(resolutions.subscript(i)).c_str());
    }
    const Value& groups = params["ScreenInPorts"];
    if (!groups.isArray()) return;
    out.nPortGroupNum = capped(static_cast<int>(groups.size()), kScreenPortGroups);
    for (int g = 0; g < out.nPortGroupNum; ++g) {
        const Value& list = groups.subscript(g);
        tagNET_SCREEN_PORT_GROUP& group = out.stuPortGroups[g];
        group.dwSize = sizeof group;
        group.nPortNum = list.isArray() ? capped(static_cast<int>(list.size()), kScreenPorts) : 0;
        for (int p = 0; p < group.nPortNum; ++p) {
            const Value& item = list.subscript(p);
            tagNET_SCREEN_PORT_INFO& info = group.stuPorts[p];
            info.dwSize = sizeof info;
            if (item.isNull()) continue;
            display::readText(item["Type"], info.szType);
            display::readText(item["Address"], info.szAddress);
            const Value& connection = item["Connection"];
            if (connection.isNull()) continue;
            display::readText(connection["Device"], info.szDevice);
            info.nOutputChannel = CheckedJson::IntOr(connection["OutputChannel"]);
        }
    }
}

void writeParams(Value& value, const tagNET_WM_SCRN_CTRL_PARAM& in)
{
    Value& port = value["CommPort"];
    port["PortIndex"] = in.nPortIndex;
    PacketCommAttr(in.stuCommAttr, port["Attribute"]);
    display::writeText(port["Protocol"], in.szProtocol);
    Value& codes = port["ScreenCode"];
    codes = Value();
    for (int i = 0; i < capped(in.nScreenCodeNum, kScreenCodes); ++i) display::writeText(codes.subscript(i), in.szScreenCodes[i]);
    Value& resolutions = value["VideoOutputResolution"];
    resolutions = Value();
    for (int i = 0; i < capped(in.nResolutionNum, kScreenResolutions); ++i)
        resolutions.subscript(i) = UtilPacketResolution(static_cast<_CAPTURE_SIZE>(in.nResolutions[i]));
    Value& groups = value["ScreenInPorts"];
    groups = Value();
    for (int g = 0; g < capped(in.nPortGroupNum, kScreenPortGroups); ++g) {
        const tagNET_SCREEN_PORT_GROUP& group = in.stuPortGroups[g];
        Value& list = groups.subscript(g);
        list = Value(::Json::arrayValue);
        for (int p = 0; p < capped(group.nPortNum, kScreenPorts); ++p) {
            const tagNET_SCREEN_PORT_INFO& info = group.stuPorts[p];
            Value& item = list.subscript(p);
            display::writeText(item["Type"], info.szType);
            display::writeText(item["Address"], info.szAddress);
            display::writeText(item["Connection"]["Device"], info.szDevice);
            item["Connection"]["OutputChannel"] = info.nOutputChannel;
        }
    }
}

} // namespace

CReqMonitorWallGetScreenControlParams::CReqMonitorWallGetScreenControlParams()
    : IREQ("monitorWall.getScreenControlParams"), m_pOut(new (std::nothrow) tagNET_OUT_MW_GET_SCRN_CTRL_PARAM())
{
}

void CReqMonitorWallGetScreenControlParams::SetRequestInfo(const tagReqPublicParam& param, const char* blockID)
{
    IREQ::SetRequestInfo(param);
    m_strBlockID = blockID ? blockID : "";
}

bool CReqMonitorWallGetScreenControlParams::OnSerialize(Value& root)
{
    SetJsonString(root["params"]["compositeID"], m_strBlockID.c_str(), true);
    return true;
}

bool CReqMonitorWallGetScreenControlParams::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    if (!m_pOut) return true;
    memset(static_cast<void*>(m_pOut.get()), 0, sizeof *m_pOut);
    m_pOut->dwSize = sizeof *m_pOut;
    readParams(root["params"]["screenParams"], m_pOut->stuScrnCtrlParam);
    return true;
}

CReqMonitorWallSetScreenControlParams::CReqMonitorWallSetScreenControlParams()
    : IREQ("monitorWall.setScreenControlParams"), m_pIn(new (std::nothrow) tagNET_IN_MW_SET_SCRN_CTRL_PARAM())
{
}

void CReqMonitorWallSetScreenControlParams::SetRequestInfo(const tagReqPublicParam& param,
                                                           const tagNET_IN_MW_SET_SCRN_CTRL_PARAM& in)
{
    IREQ::SetRequestInfo(param);
    if (m_pIn) *m_pIn = in;
}

bool CReqMonitorWallSetScreenControlParams::OnSerialize(Value& root)
{
    if (!m_pIn) return false;
    Value& params = root["params"];
    SetJsonString(params["compositeID"], m_pIn->pszBlockID ? m_pIn->pszBlockID : "", true);
    writeParams(params["screenParams"], m_pIn->stuScrnCtrlParam);
    return true;
}
