// The OSD title worker of operate types 1000 to 1006 over the JSON-RPC
// "VideoWidget" table of one or all channels.
#include "ConverterCopies.h"
#include "JsonValueRules.h"
#include "NewConfigLog.h"
#include "TableWorkerFrame.h"
#include "newconfig/DevNewConfig.h"
#include "newconfig/EncodeOsdConverters.h"
#include "rpc/JsonRead.h"

using DuzADE::Json::Value;

namespace {

void readPtzZoom(const Value& zoom, tagNET_OSD_PTZZOOM_INFO& info)
{
    info.bEncodeBlend = CheckedJson::BoolOr(zoom["EncodeBlend"]);
    info.bPreviewBlend = CheckedJson::BoolOr(zoom["PreviewBlend"]);
    JsonColor::parse(zoom["FrontColor"], info.stuFrontColor);
    JsonColor::parse(zoom["BackColor"], info.stuBackColor);
    JsonRect::parse(zoom["Rect"], info.stuRect);
    info.nDisplayTime = CheckedJson::IntOr(zoom["DisplayTime"]);
}
void writePtzZoom(Value& zoom, const tagNET_OSD_PTZZOOM_INFO& info)
{
    jsonrules::writeBool(zoom["EncodeBlend"], info.bEncodeBlend);
    jsonrules::writeBool(zoom["PreviewBlend"], info.bPreviewBlend);
    JsonColor::pack(zoom["FrontColor"], info.stuFrontColor);
    JsonColor::pack(zoom["BackColor"], info.stuBackColor);
    JsonRect::pack(zoom["Rect"], info.stuRect);
    zoom["DisplayTime"] = info.nDisplayTime;
}

// A title converter pair on the member of one channel's table it converts
// (null: the table itself).
template <class T>
void convertTitle(Value& widget, const char* member, char* element, bool set,
                  void (*read)(const Value&, T*), void (*write)(Value&, const T*))
{
    T* info = reinterpret_cast<T*>(element);
    if (set) write(member ? widget[member] : widget, info);
    else read(member ? static_cast<const Value&>(widget)[member] : widget, info);
}

void convertOsd(int type, Value& widget, char* element, bool set)
{
    switch (type) {
    case 1000:
        convertTitle<tagNET_OSD_CHANNEL_TITLE>(widget, "ChannelTitle", element, set, GetChannelTitleCfgFromVideoWidget,
                                               SetChannelTitleCfgToVideoWidget);
        return;
    case 1001:
        convertTitle<tagNET_OSD_TIME_TITLE>(widget, "TimeTitle", element, set, GetTimeTitleCfgFromVideoWidget,
                                            SetTimeTitleCfgToVideoWidget);
        return;
    case 1002:
        convertTitle<tagNET_OSD_CUSTOM_TITLE>(widget, "CustomTitle", element, set, GetCustomTitleCfgFromVideoWidget,
                                              SetCustomTitleCfgToVideoWidget);
        return;
    case 1003:
        convertTitle<tagNET_OSD_CUSTOM_TITLE_TEXT_ALIGN>(widget, "CustomTitle", element, set,
                                                         GetCustomTitleTextAlignFromVideoWidget,
                                                         SetCustomTitleTextAlignToVideoWidget);
        return;
    case 1004:
        convertTitle<tagNET_OSD_COMM_INFO>(widget, nullptr, element, set, GetOsdCommInfoFromVideoWidget,
                                           SetOsdCommInfoToVideoWidget);
        return;
    case 1005: {
        auto* caller = reinterpret_cast<tagNET_OSD_PTZZOOM_INFO*>(element);
        if (set) {
            writePtzZoom(widget["PTZZoom"], convertcopy::current(caller));
            return;
        }
        auto local = convertcopy::fresh<tagNET_OSD_PTZZOOM_INFO>();
        readPtzZoom(static_cast<const Value&>(widget)["PTZZoom"], local);
        convertcopy::handBack(local, caller);
        return;
    }
    case 1006:
        convertTitle<tagNET_OSD_GPS_TITLE>(widget, "GPSTitle", element, set, GetGPSTitleCfgFromVideoWidget,
                                           SetGPSTitleCfgToVideoWidget);
        return;
    default: return;
    }
}

} // namespace

int CDevNewConfig::ConfigVideoWidget(long login, const int& channel, const tagNET_EM_CFG_OPERATE_TYPE& type,
                                     void* array, const unsigned int& count, const unsigned int& direction,
                                     const int& waitTime, int* restart)
{
    const int operate = static_cast<int>(type);
    tableworker::Form form{&CDevNewConfig::GetConfig_VideoWidget,
                           &CDevNewConfig::SetConfig_VideoWidget,
                           "call GetConfig_VideoWidget failed!",
                           "Error output count. nChannel = %d, nMaxChnNum = %d, nCfgCnt=%d, expected count=%d",
                           true,
                           "No OSD config!",
                           false,
                           0,
                           "call SetConfig_VideoWidget failed!",
                           [operate](bool set) {
                               if (operate >= 1000 && operate <= 1006) return true;
                               NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid,
                                        set ? "emCfgOpType %d is invalid for Set" : "emCfgOpType %d is invalid for Get",
                                        operate);
                               return false;
                           },
                           [operate](Value& widget, char* element, bool set) { convertOsd(operate, widget, element, set); }};
    return tableworker::run(*this, m_pManager, form,
                            {login, channel, array, count, direction != 0, waitTime, direction ? restart : nullptr});
}
