// Request types of text replies, by parameter name and method.
#include <strings.h>

#include <cstring>

#include "qxdvr/Net/SocketCallBack.h"

namespace {

const char kPrefix[] = "Velkor.Device.";

enum Method { Get, Set, Add, Delete, Names, SetNames, Any };

struct Row {
    const char* name;
    Method method;
    int type;
};

const char* const kMethodNames[] = {"GetParameterValuesResponse", "SetParameterValuesResponse", "AddObjectResponse",
                                    "DeleteObjectResponse",       "GetParameterNamesResponse",  "SetParameterNamesResponse"};

// The OEM video overlay's parameter name is this system's own choice.
const Row kRows[] = {
    {"VideoOut.TV.CfgTv", Get, 5}, {"VideoOut.TV.CfgTv", Set, 13},
    {"Network.RegSubLink.Port", Add, 346},
    {"Decode.TipLayout", Get, 19}, {"Decode.TipLayout", Set, 20},
    {"Decode.Cfg", Get, 6},
    {"VideoOut.TV.MultiCombin", Add, 7}, {"VideoOut.TV.MultiCombin", Delete, 8},
    {"VideoOut.TV.MultiCombin", Set, 9}, {"VideoOut.TV.MultiCombin", Get, 10},
    {"VideoOut.TV.Scout.CfgScout", Set, 11}, {"VideoOut.TV.Scout.CfgScout", Get, 12},
    {"Decode.ControlPlayback.Start", Set, 14},
    {"Decode.ControlPlayback.Resume", Set, 15}, {"Decode.ControlPlayback.Pause", Set, 15},
    {"Decode.ControlPlayback.Stop", Set, 15},
    {"Network.IPFilter", Get, 257}, {"Network.IPFilter", Set, 258}, {"Network.IPFilter", Add, 259},
    {"Network.IPFilter", Delete, 260},
    {"Network.MacFilter", Get, 342}, {"Network.MacFilter", Set, 343},
    {"Network.IPMacFilter", Get, 344}, {"Network.IPMacFilter", Set, 345},
    {"Audio.Talkback.Cfg", Get, 261}, {"Audio.Talkback.Cfg", Set, 262},
    {"Record.General.RecordLen", Get, 263}, {"Record.General.RecordLen", Set, 264},
    {"VideoOut.General", Names, 270}, {"VideoOut.General", SetNames, 17},
    {"Network.Mobile.EventMessageSending.Cfg", Get, 271}, {"Network.Mobile.EventMessageSending.Cfg", Set, 272},
    {"Network.Mobile.SMSActivation.Cfg", Get, 273}, {"Network.Mobile.SMSActivation.Cfg", Set, 274},
    {"Network.Mobile.DialInActivation.Cfg", Get, 275}, {"Network.Mobile.DialInActivation.Cfg", Set, 276},
    {"Record.Backup.Extra", Set, 280}, {"Record.Backup.Extra", Get, 279},
    {"Network.ControlConnection.Passive", Add, 277}, {"Network.ControlConnection.Passive", Delete, 278},
    {"Network.ControlConnection.Port", Add, 265}, {"Network.ControlConnection.Port", Delete, 269},
    {"Network.ControlConnection.Port", Get, 267},
    {"Network.CtrolRegister.Choose", Set, 268}, {"Network.CtrolRegister.Choose", Get, 266},
    {"Record.Backup.Extra.Option", Get, 281}, {"Record.Backup.Extra.Option", Set, 282},
    {"Network.Sniffer.Cfg.Group", Get, 284}, {"Network.Sniffer.Cfg.Group", Set, 283},
    {"Network.Sniffer.Cfg.Group.Frame", Get, 284}, {"Network.Sniffer.Cfg.Group.Frame", Set, 283},
    {"Network.Sniffer.Cfg.Group.Frame.Content", Get, 284}, {"Network.Sniffer.Cfg.Group.Frame.Content", Set, 283},
    {"NetWork.DownloadBitrate.Cfg", Get, 286}, {"NetWork.DownloadBitrate.Cfg", Set, 285},
    {"Decode.ChannelState", Get, 16},
    {"Oem.Pelvo.Intelligent.General", Names, 287}, {"Oem.Pelvo.Intelligent.General", SetNames, 288},
    {"Oem.VideoOverlay.General", Get, 289}, {"Oem.VideoOverlay.General", Set, 290},
    {"Oem.Pelvo.Video.OSD", Set, 290},
    {"VideoOut.TV.Cfg.Adjust", Get, 292}, {"VideoOut.TV.Cfg.Adjust", Set, 293},
    {"Record.General", Get, 294},
    {"OnVehicle.General", Get, 295}, {"OnVehicle.General", Set, 296},
    {"ATM.Overlap.General", Get, 297},
    {"ATM.Overlap.Config", Set, 299}, {"ATM.Overlap.Config", Get, 298},
    {"Record.Backup.General", Get, 300}, {"Record.Backup.Device", Get, 301},
    {"Record.Backup.Control.Start", Get, 302}, {"Record.Backup.Control.Stop", Get, 303},
    {"Record.Backup.Control.Progress", Get, 304}, {"Record.Backup.FormatDevice", Set, 339},
    {"ATM.General", Get, 305},
    {"Decode.TourCfg", Get, 306}, {"Decode.TourCfg", Set, 307},
    {"Decode.Control", Set, 18},
    {"StreamMedia.Info", Names, 318},
    {"StreamMedia.SIP.Cfg", Get, 316}, {"StreamMedia.SIP.Cfg", Set, 317},
    {"StreamMedia.SIP.State", Get, 319},
    {"OnVehicle.Wifi.State", Names, 320},
    {"OnVehicle.Wifi.Config", Add, 321}, {"OnVehicle.Wifi.Config", Delete, 322},
    {"OnVehicle.Wifi.List", Get, 323}, {"OnVehicle.Wifi.List", Set, 324},
    {"Decode.Policy", Get, 325}, {"Decode.Policy", Set, 326},
    {"Network.Talk.General", Any, 327},
    {"SysInfo.Query.SubModules", Any, 336},
    {"IDEInfo.Query.ExtInfo", Any, 337},
    {"StreamMedia.SIP.HardKey", Get, 338},
    {"PlaybackCompress.Control", Names, 349}, {"PlaybackCompress.Control", Set, 348},
    {"Network.Monitor.Policy", Set, 351},
};

bool methodIs(const char* method, Method expected)
{
    return expected == Any || strcasecmp(method, kMethodNames[expected]) == 0;
}

} // namespace

int textRequestType(const char* parameterName, const char* method, const char* detail)
{
    if (!parameterName || !method || strncasecmp(parameterName, kPrefix, sizeof kPrefix - 1) != 0) return 0;
    const char* name = parameterName + sizeof kPrefix - 1;
    if (strcasecmp(name, "OnVehicle.Wifi.Action") == 0 && strcasecmp(method, "ActionResponse") == 0 && detail) {
        if (strcasecmp(detail, "Connect") == 0) return 340;
        if (strcasecmp(detail, "Disconnect") == 0) return 341;
        return 0;
    }
    for (const Row& row : kRows)
        if (strcasecmp(name, row.name) == 0 && methodIs(method, row.method)) return row.type;
    return 0;
}
