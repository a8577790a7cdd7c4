#include "media/PtzStatus.h"

#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "PtzJson.h"
#include "CheckedJson.h"

namespace {

const int kUnreadable = -1;

// The index + 1 of the exact text in `names`, 0 for any other text or value.
unsigned char named(const DuzADE::Json::Value& value, std::initializer_list<const char*> names)
{
    const std::string text = CheckedJson::TextOr(value);
    unsigned char index = 1;
    for (const char* name : names) {
        if (text == name) return index;
        ++index;
    }
    return 0;
}

uint32_t unsignedOf(const DuzADE::Json::Value& value)
{
    return value.isConvertibleTo(::Json::uintValue) ? CheckedJson::UIntOr(value) : 0;
}

// The device's normalised position: pan -1..1 (negative halves map above
// 1800), tilt -1..1 (up is negative), zoom 0..1. Out of range reads as 0.
int panOf(double x)
{
    if (x >= -1 && x < 0) return static_cast<int>(x * 1800 + 3600);
    if (x >= 0 && x <= 1) return static_cast<int>(x * 1800);
    return 0;
}

int tiltOf(double y)
{
    return y >= -1 && y <= 1 ? static_cast<int>(-1800 * y) : 0;
}

int zoomOf(double z)
{
    return z >= 0 && z <= 1 ? static_cast<int>(z * 128) : 0;
}

} // namespace

int CReqPtzStatus::Deserialize(const char* text, int len)
{
    m_status = Status{};
    DuzADE::Json::Value root;
    if (!text || len <= 0 || !DuzADE::Json::ReadText(text, strnlen(text, static_cast<size_t>(len)), root))
        return kUnreadable;
    const DuzADE::Json::Value& params = root["params"];
    if (params.isNull()) return kUnreadable;
    const DuzADE::Json::Value& s = params["status"];
    if (s.isNull()) return kUnreadable;

    if (!s["Sequence"].isNull()) m_status.sequence = unsignedOf(s["Sequence"]);
    if (!s["ZoomValue"].isNull())
        m_nZoomValue = s["ZoomValue"].isConvertibleTo(::Json::intValue) ? CheckedJson::IntOr(s["ZoomValue"]) : 0;
    if (!s["UTC"].isNull()) m_status.utc = unsignedOf(s["UTC"]);
    if (!s["PresetID"].isNull()) m_status.presetId = unsignedOf(s["PresetID"]);
    m_status.presetStatus = named(s["PresetStatus"], {"Reach", "Unreach"});
    m_status.zoomState = named(s["ZoomStatus"], {"Zooming", "Idle"});
    m_status.moveState = named(s["MoveStatus"], {"Moving", "Idle"});
    m_status.action = named(s["Action"], {"Scan", "Tour", "Pattern", "Pan"});
    // The member is spelled so by the devices.
    const DuzADE::Json::Value& position = s["Postion"];
    if (position.isArray() && position.size() == 3) {
        m_status.pan = panOf(CheckedJson::DoubleOr(position.subscript(0)));
        m_status.tilt = tiltOf(CheckedJson::DoubleOr(position.subscript(1)));
        m_status.zoom = zoomOf(CheckedJson::DoubleOr(position.subscript(2)));
    }
    const DuzADE::Json::Value& focus = s["Focus"];
    if (focus.isObject()) {
        m_status.focusState = named(focus["Status"], {"Focusing", "Idle"});
        if (!focus["FocusPosition"].isNull()) m_status.focusPosition = CheckedJson::DoubleOr(focus["FocusPosition"]);
    }
    const DuzADE::Json::Value& effective = s["IsEffectiveInTimeSection"];
    if (effective.isConvertibleTo(::Json::booleanValue)) m_status.effective = CheckedJson::BoolOr(effective) ? 1 : 0;
    return 0;
}

void CReqPtzStatus::GetStatusResult(QX_PTZ_LOCATION_INFO* record) const
{
    if (!record) return;
    record->nChannelID = 0;
    record->nPTZPan = m_status.pan;
    record->nPTZTilt = m_status.tilt;
    record->nPTZZoom = m_status.zoom;
    record->bState = m_status.moveState;
    record->bAction = m_status.action;
    record->bFocusState = m_status.focusState;
    record->bEffectiveInTimeSection = m_status.effective;
    record->nPtzActionID = 0;
    record->dwPresetID = m_status.presetId;
    record->fFocusPosition = ptzjson::narrowed(m_status.focusPosition);
    record->bZoomState = m_status.zoomState;
    record->dwSequence = m_status.sequence;
    record->dwUTC = m_status.utc;
    record->emPresetStatus = m_status.presetStatus;
    record->nZoomValue = m_nZoomValue;
}
