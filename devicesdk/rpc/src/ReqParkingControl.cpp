#include "rpc/ReqParkingControl.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonRead.h"
#include "rpc/PackedCopy.h"
#include "rpc/RecordSize.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

template <class Param>
bool CReqParkingControlCommand<Param>::OnDeserialize(const Value& root)
{
    return root["result"].isBool() && CheckedJson::BoolOr(root["result"]);
}

template class CReqParkingControlCommand<tagNET_CTRL_ECK_LED_SET_PARAM>;
template class CReqParkingControlCommand<tagNET_CTRL_ECK_IC_CARD_IMPORT_PARAM>;
template class CReqParkingControlCommand<tagNET_CTRL_ECK_SYNC_IC_CARD_PARAM>;
template class CReqParkingControlCommand<tagNET_CTRL_ECK_SET_PARK_INFO_PARAM>;

bool CReqParkingControlSetLED::OnSerialize(Value& root)
{
    static const char* const kSpeeds[] = {"Unknown", "Slow", "Normal", "High"};
    Value& params = root["params"];
    if (m_in.emLEDSpeed <= 3) params["speed"] = kSpeeds[m_in.emLEDSpeed];
    params["count"] = m_in.nCount;
    // Sent as the caller wrote it, without a change of character set.
    params["customData"] = std::string(m_in.szCustomData, strnlen(m_in.szCustomData, sizeof m_in.szCustomData));
    return true;
}

void CReqParkingControlSetLED::InterfaceParamConvert(const tagNET_CTRL_ECK_LED_SET_PARAM* from,
                                                     tagNET_CTRL_ECK_LED_SET_PARAM* to)
{
    using L = tagNET_CTRL_ECK_LED_SET_PARAM;
    PackedCopy(from, to, &L::emLEDSpeed, &L::nCount, &L::szCustomData);
}

bool CReqParkingControlImportICCard::OnSerialize(Value& root)
{
    static const char* const kTypes[] = {"Temp", "Long", "Admin", "BlackList"};
    const int cards = std::max(0, std::min(m_in.nCardNum, 50));
    Value& params = root["params"];
    for (int i = 0; i < cards; ++i) {
        const tagNET_ECK_IC_CARD& card = m_in.stuCards[i];
        Value& info = params["Info"][i];
        info["Num"] = card.dwCardNo;
        info["CardType"] = card.emCardType >= 2 && card.emCardType <= 5 ? Value(kTypes[card.emCardType - 2]) : Value();
    }
    return true;
}

void CReqParkingControlImportICCard::InterfaceParamConvert(const tagNET_CTRL_ECK_IC_CARD_IMPORT_PARAM* from,
                                                           tagNET_CTRL_ECK_IC_CARD_IMPORT_PARAM* to)
{
    if (!PackedCopy(from, to, &tagNET_CTRL_ECK_IC_CARD_IMPORT_PARAM::nCardNum)) return;
    // The cards are copied only when both records hold all fifty, each side
    // stepping by its own first card's size.
    const char* source = reinterpret_cast<const char*>(from);
    char* target = reinterpret_cast<char*>(to);
    const size_t cards = 8;
    if (from->dwSize < cards + 4 || to->dwSize < cards + 4) return;
    const uint32_t fromCard = recordsize::sizeAt(source, cards), toCard = recordsize::sizeAt(target, cards);
    if (!fromCard || !toCard || from->dwSize < cards + 50ull * fromCard || to->dwSize < cards + 50ull * toCard) return;
    using C = tagNET_ECK_IC_CARD;
    for (int i = 0; i < 50; ++i)
        PackedCopy(reinterpret_cast<const C*>(source + cards + i * fromCard),
                   reinterpret_cast<C*>(target + cards + i * toCard), &C::dwCardNo, &C::emCardType);
}

bool CReqParkingControlSyncICCard::OnSerialize(Value& root)
{
    root["params"]["count"] = m_in.nCount;
    return true;
}

void CReqParkingControlSyncICCard::InterfaceParamConvert(const tagNET_CTRL_ECK_SYNC_IC_CARD_PARAM* from,
                                                         tagNET_CTRL_ECK_SYNC_IC_CARD_PARAM* to)
{
    PackedCopy(from, to, &tagNET_CTRL_ECK_SYNC_IC_CARD_PARAM::nCount);
}

bool CReqParkingControlSetParkInfo::OnSerialize(Value& root)
{
    if (m_in.nScreenNum == 0) return true;
    // A negative number counts as more than the eight screens there are.
    const int screens = m_in.nScreenNum < 0 ? 8 : std::min(m_in.nScreenNum, 8);
    Value& info = root["params"]["info"];
    for (int i = 0; i < screens; ++i) {
        info["ScreenIndex"][i] = m_in.nScreenIndex[i];
        info["FreeParkNum"][i] = m_in.nFreeParkNum[i];
    }
    return true;
}

void CReqParkingControlSetParkInfo::InterfaceParamConvert(const tagNET_CTRL_ECK_SET_PARK_INFO_PARAM* from,
                                                          tagNET_CTRL_ECK_SET_PARK_INFO_PARAM* to)
{
    using P = tagNET_CTRL_ECK_SET_PARK_INFO_PARAM;
    PackedCopy(from, to, &P::nScreenNum, &P::nScreenIndex, &P::nFreeParkNum);
}
