#include "storage/BurnerManagerRequests.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"
#include "RecordJson.h"
#include "rpc/PackedCopy.h"

#include "SubscriptionReply.h"
#include "CheckedJson.h"

namespace {

const int kMostListed = 32;

// The burner list's own tables: unlike the burner-state pushes', the type
// and bus tables have no empty row and the buses start with "USB".
const char* const kBurnerTypes[] = {"QXFS", "DISK", "CDRW"};
const char* const kBuses[] = {"USB", "1394", "IDE", "SATA", "ESATA"};
const char* const kTrays[] = {"", "Ready", "Open", "NoDisk", "NotReady"};
const char* const kOperates[] = {"", "Write", "Read", "Idle"};

using recordjson::rowOf;

} // namespace

bool CReqBurnerManagerInstance::OnDeserialize(const DuzADE::Json::Value&)
{
    return m_nObject != 0;
}

bool CReqBurnerManagerGetDeviceList::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    m_entries.clear();
    const DuzADE::Json::Value& list = root["params"]["list"];
    for (unsigned int i = 0; list.isArray() && i < list.size(); ++i) {
        const DuzADE::Json::Value& element = list[i];
        if (element.isNull()) continue;
        QX_BURNING_DEV_ENTRY entry;
        memset(&entry, 0, sizeof entry);
        if (element["name"].isString())
            ConvertUtf8ToAnsi(CheckedJson::TextOr(element["name"]), entry.szName, static_cast<int>(sizeof entry.szName));
        entry.szName[sizeof entry.szName - 1] = '\0';
        entry.dwTotalSpace = CheckedJson::UIntOr(element["totalSpace"]);
        entry.dwRemainSpace = CheckedJson::UIntOr(element["remainSpace"]);
        entry.emTray = rowOf(kTrays, element["Tray"]);
        entry.emOperate = rowOf(kOperates, element["Operate"]);
        entry.emType = rowOf(kBurnerTypes, element["type"]);
        entry.emBus = rowOf(kBuses, element["bus"]);
        m_entries.push_back(entry);
    }
    return true;
}

void CReqBurnerManagerGetDeviceList::GetDeviceList(QX_BURNING_DEVINFO& list) const
{
    list.nDevNum = std::min(static_cast<int>(m_entries.size()), kMostListed);
    std::copy(m_entries.begin(), m_entries.begin() + list.nDevNum, list.stuDevices);
}

void CReqBurnerManagerAttach::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_ATTACH_BURN_CHECK& in,
                                             long loginHandle, long attachHandle)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = {sizeof m_stuIn, nullptr, 0};
    InterfaceParamConvert(&in, &m_stuIn);
    m_lLogin = loginHandle;
    m_lAttach = attachHandle;
}

int CReqBurnerManagerAttach::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value parsed;
    if (!burnsub::IsPush(*this, text, len, "client.notifyCheckState", parsed)) return m_nLastError;
    const DuzADE::Json::Value& root = parsed;
    const DuzADE::Json::Value& params = root["params"];
    const DuzADE::Json::Value& info = params["info"];
    const std::string type = CheckedJson::StringOrBoolText(params["type"]);
    tagNET_CB_BURN_CHECK_STATE state;
    memset(&state, 0, sizeof state);
    state.dwSize = sizeof state;
    if (!params["type"].isNull()) state.szType = type.c_str();
    if (CheckedJson::Has(info, "result")) state.nResult = CheckedJson::IntOr(info["result"]);
    if (CheckedJson::Has(info, "processing")) state.bProcessing = static_cast<unsigned char>(CheckedJson::IntOr(info["processing"])) != 0;
    if (m_stuIn.cbBurnCheck) {
        m_nRespondType = 2;
        m_stuIn.cbBurnCheck(m_lLogin, m_lAttach, &state, sizeof state, m_stuIn.dwUser);
    }
    return m_nLastError;
}

bool InterfaceParamConvert(const tagNET_IN_ATTACH_BURN_CHECK* source, tagNET_IN_ATTACH_BURN_CHECK* destination)
{
    using A = tagNET_IN_ATTACH_BURN_CHECK;
    return PackedCopy(source, destination, &A::cbBurnCheck, &A::dwUser);
}

bool InterfaceParamConvert(const tagNET_OUT_ATTACH_BURN_CHECK* source, tagNET_OUT_ATTACH_BURN_CHECK* destination)
{
    return source && destination && source->dwSize != 0 && destination->dwSize != 0;
}
