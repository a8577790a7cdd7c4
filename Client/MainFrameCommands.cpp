#include "MainFrameCommands.h"

#include "QMainFrame.h"
#include "QWebBrowser/PageScript.h"

#include <kesto/DPrintLog.h>

#include <QStringList>
#include <QtDebug>

#include <array>
#include <iterator>

namespace {

// The chain in the order the names are compared.
const char* const kChain[] = {
    "CloseFrame", "SetFrameSizeMin", "SetFrameSizeMax", "SetFrameSizeNormal", "UpdateDialogIcon",
    "UpdateDialogName", "SetFrameSizeFullScreen", "PTZShow", "PTZHide", "MoveFrame",
    "OpenPicturePathDialog", "OpenRecordPathDialog", "ExplorePicturePath", "ExploreRecordPath",
    "OpenMessageBox", "tipInit", "tipError",
    "clearStorage",
    "OpenUpdateBox", "OpenLoadingBox",
    "DownloadPicture",
    "ToSetting", "ToMessage", "ToHome", "Search", "ClickToMessage",
    "DownloadFile", "SetAutoStart",
    "InitP2P", "PortN", "AddPort",
    "Quit", "Logout", "SendMsgToJSBeforeQuit",
    "OpenFileByPath", "GetDiskFreeSpace", "SetPushMsgAddress",
    "SetTipDlgSize", "ShowTipDlg", "SetTipDlgPos", "HideTipDlg", "hideMessage",
    "SetCurLanIndex", "GetCurLanIndex", "GetLanguageName", "GetJSLanguageFile",
    "NotifyGetDevlistFinished",
    "createNonce", "dmsRequestSign", "transformInformation", "civilRequestSign", "DeviceVersionSign",
    "ShowRealPlay", "ShowCoverup", "CloseCoverup", "ShowCloudRecord", "ShowDeviceRecord", "CloseCloudRecord",
    "CloseDeviceRecord", "ShowLocalRecord", "CloseLocalRecord", "HideRealPlay", "AddDevices", "DelDevices",
    "DelAllDevices", "DisConnectAll", "ReConnectAll", "GetDuzADEHandler", "GetDevState", "GetErrNoAndDesc",
    "SetWndNum", "SetWndScale", "SetWndWinMode", "SetDeviceAbility", "GetSelectWndIndex", "SetNetworkParameter",
    "UpdateWnd",
    "StartVideo", "PlayQXRTStream", "GetLocalFileList", "StartCloudPlayBack", "StartPlayFile",
    "PlayQXDevRecordStreamWithTime", "Stop", "StopPlay", "StopAllvideo", "Pause", "Resume", "Seek", "OpenAudio",
    "StopAudio", "SnapPic", "StartRecord", "StopRecord",
    "RefreshShareState", "RefreshAlarmState", "RefreshPtzState", "GetDeviceInfoByIndex", "GetSelectWinState",
    "SetBottomToolStripVisible", "SetPlayWindowVisible", "SetWebMoveFLag",
    "StartTalk", "StartQXTalk", "StopTalk", "SearchDevice", "QXPTZControl",
    "QueryQXRecordFile", "InitDeviceAccount",
    "UpgradeDevice", "QueryUpgradeProcess", "SetSubscribe",
    "QueryQXRecordStatus",
    "VerifyCrypt", "DecryptCloudPicture",
    "QueryDeviceChannelInfo",
};
constexpr size_t kChainLength = std::size(kChain);
static_assert(kChainLength == 116, "the main window answers 116 commands");

// Each name of the chain with its family's handler (none when no family has it).
const std::array<const MainFrameCommand*, kChainLength>& handlers() {
    static const std::array<const MainFrameCommand*, kChainLength> resolved = [] {
        std::array<const MainFrameCommand*, kChainLength> out{};
        const MainFrameCommandTable families[] = {
            MainFrameCommandFamilies::Frame(),  MainFrameCommandFamilies::Path(),   MainFrameCommandFamilies::Sign(),
            MainFrameCommandFamilies::P2P(),    MainFrameCommandFamilies::Plugin(), MainFrameCommandFamilies::Play(),
            MainFrameCommandFamilies::Device()};
        for (size_t i = 0; i < kChainLength; ++i)
            for (const MainFrameCommandTable& family : families)
                for (size_t j = 0; j < family.count; ++j)
                    if (qstrcmp(family.commands[j].name, kChain[i]) == 0)
                        out[i] = &family.commands[j];
        return out;
    }();
    return resolved;
}

void logWrongKind(const char* check, const char* member) {
    kesto::DPrintLog::instance()->Log("Client/QMainFrame", __LINE__, "CheckJsonValid", "", 6,
                                      "Json member of wrong type, name=%s member=%s", check, member);
}

}  // namespace

QStringList QMainFrame::CommandNames() {
    QStringList names;
    for (size_t i = 0; i < kChainLength; ++i)
        if (handlers()[i] != nullptr)
            names << QLatin1String(kChain[i]);
    return names;
}

void QMainFrame::OnQuery(const QString& strName, const QString& strParams, QString& strRet) {
    qDebug("strName = %s", strName.toUtf8().constData());
    for (size_t i = 0; i < kChainLength; ++i) {
        if (strName != QLatin1String(kChain[i]))
            continue;
        const MainFrameCommand* command = handlers()[i];
        if (command == nullptr)
            break;
        command->run(*this, strParams, strRet);
        if (command->thenBase)
            MainDialog::OnQuery(strName, strParams, strRet);
        return;
    }
    MainDialog::OnQuery(strName, strParams, strRet);
}

namespace MainFrameArgs {

Read json(QMainFrame& frame, const QString& params, const char* check, std::initializer_list<Arg> required,
          Json::Value* out) {
    if (!CommandJson::parse(params, out))
        return Read::NotJson;
    for (const Arg& arg : required) {
        if (!CommandJson::has(*out, arg.name)) {
            if (check)
                frame.CheckJsonValid(check, *out, {arg.name});
            return Read::Missing;
        }
        if (!CommandJson::fits(CommandJson::member(*out, arg.name), arg.kind)) {
            if (check)
                logWrongKind(check, arg.name);
            return Read::Missing;
        }
    }
    return Read::Ok;
}

bool optional(const Json::Value& root, const char* check, const Arg& arg) {
    if (!CommandJson::has(root, arg.name) || CommandJson::fits(CommandJson::member(root, arg.name), arg.kind))
        return true;
    logWrongKind(check, arg.name);
    return false;
}

int number(const QString& text) {
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    return ok ? n : 0;
}

QString decimal(int value) {
    return QString::number(value);
}

QString pageCall(const char* function, const QString& text) {
    return QLatin1String(function) + "(" + PageScript::quoted(text) + ");";
}

}  // namespace MainFrameArgs
