// Switching, saved switch states and the plug-in cards of a matrix.
#include <cstddef>

#include "DisplayJson.h"
#include "display/ReqMatrix.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/JsonTime.h"
#include "rpc/NameTable.h"
#include "rpc/VersionedCopy.h"

using display::Value;

namespace {

const struct {
    const char* name;
    unsigned int bit;
} kCardTypes[] = {{"Main", 0x10000000}, {"Input", 0x1},   {"Output", 0x2},       {"Encode", 0x4},
                  {"Decode", 0x8},      {"Cascade", 0x10}, {"Intelligent", 0x20}, {"Alarm", 0x40},
                  {"Raid", 0x80},       {"NetDecode", 0x100}};
const char* const kCardStatus[] = {"Normal",     "NoResponse",      "NetAbort",       "IPConflict",
                                   "Upgrading",  "LinkStatusError", "AdapterLinkOff", "ProgramInvalid"};

void writeChannels(Value& member, const int* channels, int count)
{
    member = Value();
    for (int i = 0; i < count; ++i) member.subscript(i) = channels[i];
}

void readRange(const Value& range, QXChannelRange& out)
{
    out.nFirst = CheckedJson::IntOr(range.isArray() ? range.subscript(0) : Value());
    out.nLast = CheckedJson::IntOr(range.isArray() && range.size() > 1 ? range.subscript(1) : Value());
}

const VersionedMember kSwitchMembers[] = {
    VERSIONED_MEMBER(tagNET_IN_MATRIX_SWITCH, emSplitMode, false),
    VERSIONED_MEMBER(tagNET_IN_MATRIX_SWITCH, pnOutputChannels, false),
    VERSIONED_MEMBER(tagNET_IN_MATRIX_SWITCH, nOutputChannelCount, false),
    VERSIONED_MEMBER(tagNET_IN_MATRIX_SWITCH, pnInputChannels, false),
    VERSIONED_MEMBER(tagNET_IN_MATRIX_SWITCH, nInputChannelCount, false),
};
const VersionedMember kSaveMembers[] = {VERSIONED_MEMBER(tagNET_CTRL_MATRIX_SAVE_SWITCH, pszName, false)};
const VersionedMember kRestoreMembers[] = {VERSIONED_MEMBER(tagNET_CTRL_MATRIX_RESTORE_SWITCH, pszName, false)};

#define CARD_MEMBER(member, text) VERSIONED_MEMBER(tagQX_MATRIX_CARD, member, text)
const VersionedMember kCardMembers[] = {
    CARD_MEMBER(bEnable, false),           CARD_MEMBER(dwCardType, false),
    CARD_MEMBER(szInterface, true),        CARD_MEMBER(szAddress, true),
    CARD_MEMBER(nPort, false),             CARD_MEMBER(nDefinition, false),
    CARD_MEMBER(nVideoInput, false),       CARD_MEMBER(nAudioInput, false),
    CARD_MEMBER(nVideoOutput, false),      CARD_MEMBER(nAudioOutput, false),
    CARD_MEMBER(nVideoEncode, false),      CARD_MEMBER(nAudioEncode, false),
    CARD_MEMBER(nVideoDecode, false),      CARD_MEMBER(nAudioDecode, false),
    CARD_MEMBER(nStauts, false),           CARD_MEMBER(nCommPorts, false),
    CARD_MEMBER(stuVideoInputRange, false), CARD_MEMBER(stuAudioInputRange, false),
    CARD_MEMBER(stuVideoOutputRange, false), CARD_MEMBER(stuAudioOutputRange, false),
    CARD_MEMBER(stuVideoEncodeRange, false), CARD_MEMBER(stuAudioEncodeRange, false),
    CARD_MEMBER(stuVideoDecodeRange, false), CARD_MEMBER(stuAudioDecodeRange, false),
    CARD_MEMBER(nCascadeChannels, false),  CARD_MEMBER(nCascadeChannelBitrate, false),
    CARD_MEMBER(nAlarmInputChannels, false), CARD_MEMBER(stuAlarmInputRange, false),
    CARD_MEMBER(nAlarmOutputChannels, false), CARD_MEMBER(stuAlarmOutputRange, false),
    CARD_MEMBER(nVideoAnalyseChannels, false), CARD_MEMBER(stuVideoAnalyseRange, false),
    CARD_MEMBER(stuCommRange, false),      CARD_MEMBER(szVersion, true),
    CARD_MEMBER(stuBuildTime, false),      CARD_MEMBER(szBIOSVersion, true),
    CARD_MEMBER(szMAC, true),
};
#undef CARD_MEMBER

// The parsed reply root, or why there is none: CLIENT_ERR_BAD_REPLY for text that does
// not parse, the device's error for a "result" that is not true.
int replyRoot(const char* text, int len, Value& root)
{
    if (!text) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const size_t length = len > 0 ? strnlen(text, static_cast<size_t>(len)) : strlen(text);
    if (!DuzADE::Json::ReadText(text, length, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (!jsonread::truthy(root["result"])) return static_cast<int>(ParseErrorCode(root));
    return 0;
}

} // namespace

void CReqMatrixSwitch::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_MATRIX_SWITCH* input)
{
    IREQ::SetRequestInfo(param);
    m_pInput = input;
}

bool CReqMatrixSwitch::OnSerialize(Value& root)
{
    if (!m_pInput || !m_pInput->pnOutputChannels || !m_pInput->pnInputChannels) return false;
    Value& action = root["params"]["action"];
    action["mode"] = CReqSplitGetMode::ConvertSplitModeToString(m_pInput->emSplitMode);
    writeChannels(action["out"], m_pInput->pnOutputChannels, m_pInput->nOutputChannelCount);
    writeChannels(action["in"], m_pInput->pnInputChannels, m_pInput->nInputChannelCount);
    return true;
}

void CReqMatrixSwitch::InterfaceParamConvert(const tagNET_IN_MATRIX_SWITCH* from, tagNET_IN_MATRIX_SWITCH* to)
{
    copyVersioned(from, to, kSwitchMembers);
}

void CReqMatrixNamedSwitch::SetRequestInfo(const tagReqPublicParam& param, const char* name)
{
    IREQ::SetRequestInfo(param);
    m_strName = name ? name : "";
}

bool CReqMatrixNamedSwitch::OnSerialize(Value& root)
{
    if (m_strName.empty()) return false;
    SetJsonString(root["params"]["name"], m_strName.c_str(), true);
    return true;
}

void CReqMatrixSave::InterfaceParamConvert(const tagNET_CTRL_MATRIX_SAVE_SWITCH* from,
                                           tagNET_CTRL_MATRIX_SAVE_SWITCH* to)
{
    copyVersioned(from, to, kSaveMembers);
}

void CReqMatrixRestore::InterfaceParamConvert(const tagNET_CTRL_MATRIX_RESTORE_SWITCH* from,
                                              tagNET_CTRL_MATRIX_RESTORE_SWITCH* to)
{
    copyVersioned(from, to, kRestoreMembers);
}

void CReqMatrixGetCardCount::SetRequestInfo(unsigned int session, unsigned int id, unsigned int object)
{
    m_nSession = session;
    m_nId = id;
    m_nObject = object;
}

char* CReqMatrixGetCardCount::Serialize(int& len)
{
    Value root;
    root["method"] = "matrix.getCards";
    root["id"] = m_nId;
    root["session"] = m_nSession;
    root["object"] = m_nObject;
    root["params"] = Value();
    return display::newText(root, len);
}

int CReqMatrixGetCardCount::Deserialize(const char* text, int len)
{
    Value root;
    const int result = replyRoot(text, len, root);
    if (result != 0) return result;
    m_nCardCount = CheckedJson::IntOr(CheckedJson::Member(root["params"], "cards"));
    return 0;
}

CReqMatrixGetCardInfo::CReqMatrixGetCardInfo()
{
    memset(&m_stuCard, 0, sizeof m_stuCard);
}

void CReqMatrixGetCardInfo::SetRequestInfo(unsigned int session, unsigned int id, int card)
{
    m_nSession = session;
    m_nId = id;
    m_nCard = card;
}

char* CReqMatrixGetCardInfo::Serialize(int& len)
{
    len = 0;
    if (m_nCard < 0) return nullptr;
    Value root;
    root["session"] = m_nSession;
    root["id"] = m_nId;
    root["object"] = 0;
    root["method"] = "matrix.getCardInfo";
    root["params"]["card"] = m_nCard;
    return display::newText(root, len);
}

unsigned int CReqMatrixGetCardInfo::GetCardType(const std::string& name)
{
    for (const auto& type : kCardTypes)
        if (name == type.name) return type.bit;
    return 0;
}

int CReqMatrixGetCardInfo::GetCardStatus(const std::string& name)
{
    return nametable::find(kCardStatus, name);
}

int CReqMatrixGetCardInfo::Deserialize(const char* text, int len)
{
    Value root;
    const int result = replyRoot(text, len, root);
    if (result != 0) return result;
    tagQX_MATRIX_CARD& card = m_stuCard;
    card.dwSize = sizeof card;
    const Value& info = CheckedJson::Member(root["params"], "info");
    if (info.isNull()) {
        card.bEnable = 0;
        return 0;
    }
    card.bEnable = 1;
    card.dwCardType = 0;
    const Value& types = info["Type"];
    if (types.isArray())
        for (Value::ArrayIndex i = 0; i < types.size(); ++i) card.dwCardType |= GetCardType(CheckedJson::StringOrBoolText(types.subscript(i)));
    display::readText(info["Interface"], card.szInterface);
    const std::string definition = CheckedJson::StringOrBoolText(info["Definition"]);
    if (definition == "Standard") card.nDefinition = 0;
    else if (definition == "High") card.nDefinition = 1;

    const struct {
        const char* key;
        int& count;
        const char* rangeKey;
        QXChannelRange& range;
    } channels[] = {
        {"VideoInputChannels", card.nVideoInput, "VideoInputChannelsRange", card.stuVideoInputRange},
        {"AudioInputChannels", card.nAudioInput, "AudioInputChannelsRange", card.stuAudioInputRange},
        {"VideoOutputChannels", card.nVideoOutput, "VideoOutputChannelsRange", card.stuVideoOutputRange},
        {"AudioOutputChannels", card.nAudioOutput, "AudioOutputChannelsRange", card.stuAudioOutputRange},
        {"VideoEncodeChannels", card.nVideoEncode, "VideoEncodeChannelsRange", card.stuVideoEncodeRange},
        {"AudioEncodeChannels", card.nAudioEncode, "AudioEncodeChannelsRange", card.stuAudioEncodeRange},
        {"VideoDecodeChannels", card.nVideoDecode, "VideoDecodeChannelsRange", card.stuVideoDecodeRange},
        {"AudioDecodeChannels", card.nAudioDecode, "AudioDecodeChannelsRange", card.stuAudioDecodeRange},
        {"AlarmInputChannels", card.nAlarmInputChannels, "AlarmInputChannelsRange", card.stuAlarmInputRange},
        {"AlarmOutputChannels", card.nAlarmOutputChannels, "AlarmOutputChannelsRange", card.stuAlarmOutputRange},
        {"VideoAnalyseChannels", card.nVideoAnalyseChannels, "VideoAnalyseChannelsRange", card.stuVideoAnalyseRange},
    };
    for (const auto& c : channels) {
        c.count = CheckedJson::IntOr(info[c.key]);
        readRange(info[c.rangeKey], c.range);
    }
    if (CheckedJson::Has(info, "Address")) display::readText(info["Address"], card.szAddress);
    card.nPort = CheckedJson::IntOr(info["Port"]);
    card.nStauts = GetCardStatus(CheckedJson::StringOrBoolText(info["Status"]));
    card.nCommPorts = CheckedJson::IntOr(info["CommPorts"]);
    readRange(info["CommChannelsRange"], card.stuCommRange);
    card.nCascadeChannels = CheckedJson::IntOr(info["CascadeChannels"]);
    card.nCascadeChannelBitrate = CheckedJson::IntOr(info["CascadeChannelBitrate"]);
    display::readText(info["Version"], card.szVersion);
    JsonTime::parse(info["BuildTime"], card.stuBuildTime);
    display::readText(info["BiosVersion"], card.szBIOSVersion);
    display::readText(info["Mac"], card.szMAC);
    return 0;
}

void CReqMatrixGetCardInfo::InterfaceParamConvert(const tagQX_MATRIX_CARD* from, tagQX_MATRIX_CARD* to)
{
    copyVersioned(from, to, kCardMembers);
}

void CReqMatrixGetCardInfo::InterfaceParamConvert(const tagQX_MATRIX_CARD_LIST* from, tagQX_MATRIX_CARD_LIST* to)
{
    if (!from || !to || from->dwSize == 0 || to->dwSize == 0) return;
    const size_t countEnd = offsetof(tagQX_MATRIX_CARD_LIST, nCount) + sizeof from->nCount;
    if (from->dwSize < countEnd || to->dwSize < countEnd) return;
    to->nCount = from->nCount;
    const size_t cards = offsetof(tagQX_MATRIX_CARD_LIST, stuCards);
    const uint32_t fromCard = from->dwSize >= cards + 4 ? from->stuCards[0].dwSize : 0;
    const uint32_t toCard = to->dwSize >= cards + 4 ? to->stuCards[0].dwSize : 0;
    if (fromCard < 4 || toCard < 4) return;
    if (from->dwSize < cards + static_cast<size_t>(kMaxMatrixCards) * fromCard ||
        to->dwSize < cards + static_cast<size_t>(kMaxMatrixCards) * toCard)
        return;
    for (int i = 0; i < kMaxMatrixCards; ++i)
        InterfaceParamConvert(display::strided(&from->stuCards[0], i), display::strided(&to->stuCards[0], i));
}
