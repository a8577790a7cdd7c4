// What devices hand the split-window requests: sources one by one and all
// at once, window tour lists, tour and window-source pushes, and the player
// replies; and a source record of any bytes written out.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Jsoncpp/DuzADEJson.h"
#include "display/SplitPlayers.h"
#include "display/SplitSubscriptions.h"
#include "display/SplitTourSources.h"

namespace {

template <class Request>
void read(Request& request, const std::string& text)
{
    request.Deserialize(text.data(), static_cast<int>(text.size()));
}

template <class Request>
void read(const std::string& text)
{
    Request request;
    read(request, text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const int mode = data[0] % 16;
    const int asked = data[1] % 8;
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
    switch (mode) {
    case 0: read<CReqSplitGetSource>(text); break;
    case 1: read<CReqSplitGetSources>(text); break;
    case 2:
    case 3: {
        CReqSplitGetWinSource request;
        request.SetRequestInfo({}, mode == 2 ? -1 : asked);
        read(request, text);
        break;
    }
    case 4: read<CReqSplitNotifySplitTour>(text); break;
    case 5: {
        CReqNotifyWindowSource request;
        request.m_nWindowFilter = asked - 2;
        read(request, text);
        break;
    }
    case 6: read<CReqSplitGetPlayer>(text); break;
    case 7: read<CReqSplitPlayerOperateGetState>(text); break;
    case 8: read<CReqSplitPlayerOperateGetTime>(text); break;
    case 9: read<CReqSplitPlayerOperateGetSpeed>(text); break;
    case 10: read<CReqSplitPlayerOperateGetVolume>(text); break;
    case 11: {
        std::vector<tagNET_PLAYER_PLAYLIST_ITEM> items(static_cast<size_t>(asked));
        CReqSplitPlayerOperateGetPlayList request;
        request.SetRequestInfo({}, {sizeof(tagNET_IN_PLAYER_GET_PLAYLIST), 0, {}, {}, 0},
                               {sizeof(tagNET_OUT_PLAYER_GET_PLAYLIST), items.data(), asked, 0});
        read(request, text);
        break;
    }
    case 12: {
        auto out = std::make_unique<tagNET_OUT_PLAYER_GET_PLAYLIST_TS>();
        std::vector<tagQX_TSECT> sections(static_cast<size_t>(asked));
        out->stuTimeSections[0] = {sizeof(tagNET_PLAYLIST_TIMESECTION), 0, sections.data(), asked, 0};
        out->stuTimeSections[1] = {sizeof(tagNET_PLAYLIST_TIMESECTION), 0, nullptr, asked, 0};
        CReqSplitPlayerOperateGetPlayListTS request;
        request.SetRequestInfo({}, *out);
        read(request, text);
        break;
    }
    case 13: {
        // A source read from the reply, and every byte of a record written.
        DuzADE::Json::Value value;
        if (DuzADE::Json::ReadText(text.data(), text.size(), value)) {
            QXSplitInnerSource source;
            CReqSplitGetSource::ParseSplitSource(value, source);
        }
        tagQX_SPLIT_SOURCE record{};
        memcpy(&record, text.data(), text.size() < sizeof record ? text.size() : sizeof record);
        DuzADE::Json::Value written;
        CReqSplitSetSource::SetSource(written, &record);
        break;
    }
    case 14: {
        // A caller record of any size and credentials size, both ways.
        tagQX_SPLIT_SOURCE full{};
        full.dwSize = sizeof full;
        std::vector<char> caller(sizeof(tagQX_SPLIT_SOURCE), 0);
        memcpy(caller.data(), text.data(), text.size() < caller.size() ? text.size() : caller.size());
        auto* other = reinterpret_cast<tagQX_SPLIT_SOURCE*>(caller.data());
        if (other->dwSize > caller.size()) other->dwSize = static_cast<uint32_t>(caller.size());
        CReqSplitGetSource::InterfaceParamConvert(other, &full);
        CReqSplitGetSource::InterfaceParamConvert(&full, other);
        break;
    }
    case 15: read<CReqSplitSaveSources>(text); break;
    default: break;
    }
    return 0;
}
