#include "peripheral/AIOManagerRequests.h"

#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"
#include "FieldCopy.h"
#include "CheckedJson.h"

namespace {

// Row 0 of each table is the absent value.
const char* const kStatuses[] = {"", "Begin", "Uploading", "End"};
const char* const kUpgradeTypes[] = {"", "upSystem", "upApp"};
const char* const kActions[] = {"", "start", "stop"};
const char* const kPositions[] = {"", "top", "middle", "bottom"};
const size_t kScreenNameMax = 255;

// The row a text names exactly; `unchanged` for a missing value or another text.
template <size_t N>
int rowOrUnchanged(const char* const (&names)[N], const DuzADE::Json::Value& value, int unchanged)
{
    const int row = nametable::find(names, CheckedJson::TextOr(value));
    return row > 0 ? row : unchanged;
}

// Writes `member` only for a row of the table other than 0.
template <size_t N>
void putRow(DuzADE::Json::Value& params, const char* member, const char* const (&names)[N], int row)
{
    if (row > 0 && row < static_cast<int>(N)) params[member] = names[row];
}

} // namespace

bool CReqAIOManagerProc::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["proc"] = static_cast<unsigned int>(m_nSession);
    return true;
}

CReqNotifyAIOFile::CReqNotifyAIOFile() : IREQ("client.notifyAIOFile")
{
    memset(&m_stuInfo, 0, sizeof m_stuInfo);
}

bool CReqNotifyAIOFile::OnDeserialize(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& method = root["method"];
    if (CheckedJson::TextOr(method) != m_strMethod) return false;
    const DuzADE::Json::Value& info = root["params"]["info"];
    m_stuInfo.nLength = CheckedJson::IntOr(info["length"]);
    m_stuInfo.emStatus = rowOrUnchanged(kStatuses, info["status"], m_stuInfo.emStatus);
    m_stuInfo.emType = rowOrUnchanged(kUpgradeTypes, info["type"], m_stuInfo.emType);
    return true;
}

void CReqAIOManagerControlAndroidAdb::SetRequestInfo(const tagReqPublicParam& param,
                                                     const tagNET_IN_CONTROL_ANDROID_ADB& in)
{
    IREQ::SetRequestInfo(param);
    m_bEnable = in.bEnable != 0;
}

bool CReqAIOManagerControlAndroidAdb::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["Enable"] = m_bEnable;
    return true;
}

CReqAIOManagerScreen::CReqAIOManagerScreen() : IREQ("AIOManager.screen")
{
    memset(&m_stuOut, 0, sizeof m_stuOut);
    m_stuOut.dwSize = sizeof m_stuOut;
}

bool CReqAIOManagerScreen::OnDeserialize(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& result = root["result"];
    if (!result.isBool() || !CheckedJson::BoolOr(result)) return false;
    const DuzADE::Json::Value& name = root["params"]["name"];
    if (name.isString()) {
        const std::string text = ConvertUtf8ToAnsi(CheckedJson::TextOr(name));
        strncpy(m_stuOut.szName, text.c_str(), kScreenNameMax);
    }
    return true;
}

void CReqAIOManagerUpload::SetRequestInfo(const tagReqPublicParam& param, const QX_AIO_UPLOAD& upload,
                                          tagNET_EM_AIO_FILE_STATUS status)
{
    IREQ::SetRequestInfo(param);
    m_stuUpload = upload;
    m_emStatus = status;
}

bool CReqAIOManagerUpload::OnSerialize(DuzADE::Json::Value& root)
{
    if (!m_stuUpload.pszFileName || !*m_stuUpload.pszFileName) return false;
    DuzADE::Json::Value& params = root["params"];
    params["length"] = m_stuUpload.nDataLen;
    putRow(params, "status", kStatuses, m_emStatus);
    putRow(params, "type", kUpgradeTypes, m_stuUpload.emType);
    return true;
}

void CReqAIOManagersetAdvert::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SET_ADVERT& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqAIOManagersetAdvert::OnSerialize(DuzADE::Json::Value& root)
{
    DuzADE::Json::Value& params = root["params"];
    putRow(params, "action", kActions, m_stuIn.emAction);
    params["speed"] = m_stuIn.nSpeed;
    putRow(params, "Position", kPositions, m_stuIn.emPosition);
    return true;
}

bool InterfaceParamConvert(const tagNET_IN_UPLOAD_AIO_FILE* source, tagNET_IN_UPLOAD_AIO_FILE* destination)
{
    using T = tagNET_IN_UPLOAD_AIO_FILE;
    return CopyFields(source, destination, &T::pszFilePath, &T::pszFileName, &T::pszExtraInfo, &T::nPacketLen,
                      &T::emType);
}

bool InterfaceParamConvert(const tagNET_OUT_UPLOAD_AIO_FILE* source, tagNET_OUT_UPLOAD_AIO_FILE* destination)
{
    return source && destination;
}

bool InterfaceParamConvert(const tagNET_IN_SET_ADVERT* source, tagNET_IN_SET_ADVERT* destination)
{
    using T = tagNET_IN_SET_ADVERT;
    return CopyFields(source, destination, &T::emAction, &T::nSpeed, &T::emPosition);
}

bool InterfaceParamConvert(const tagNET_OUT_AIO_SCREEN* source, tagNET_OUT_AIO_SCREEN* destination)
{
    if (!source || !destination) return false;
    CopyFields(source, destination, &tagNET_OUT_AIO_SCREEN::szName);
    return true;
}
