#include <algorithm>
#include <cstdio>

#include "configex/NewConfigStructures.h"
#include "RecordWords.h"

namespace {

bool bothReach(uint32_t a, uint32_t b, uint32_t beyond) { return a > beyond && b > beyond; }

using cfgexwords::copyText;

} // namespace

void InterfaceParamConvert(const __QXDEV_DECODER_URL_CFG* from, __QXDEV_DECODER_URL_CFG* to)
{
    if (!from || !to || from->dwSize == 0 || to->dwSize == 0) return;
    if (bothReach(from->dwSize, to->dwSize, 263)) copyText(from->szMainStreamUrl, to->szMainStreamUrl, 260);
    if (bothReach(from->dwSize, to->dwSize, 523)) copyText(from->szExtraStreamUrl, to->szExtraStreamUrl, 260);
}

void InterfaceParamConvert(const tagQXDEV_TOUR_ENABLE* from, tagQXDEV_TOUR_ENABLE* to)
{
    if (!from || !to || from->dwSize == 0 || to->dwSize == 0) return;
    if (bothReach(from->dwSize, to->dwSize, 7)) to->bEnable = from->bEnable;
    if (bothReach(from->dwSize, to->dwSize, 11)) to->bStart = from->bStart;
}
