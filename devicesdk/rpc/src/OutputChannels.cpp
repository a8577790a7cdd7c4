// What kind of output a channel number names: a decoder's TV output, or a
// virtual channel that composes a screen (kept on the device by the
// composite-channel query), and how a split object is then addressed.
#include <cstring>
#include <list>

#include "DecoderTypes.h"
#include "manager/DecoderDevice.h"
#include "manager/DecoderInfo.h"
#include "manager/LoginDevice.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixFunMdl.h"

namespace {

const int kInfoTvOutputs = 51;
const int kInfoCompositeChannels = 56;

} // namespace

bool CMatrixFunMdl::IsNVDVideoOut(long lLoginID, int channel, int nWaitTime)
{
    afk_device_s* device = LoginDevice(lLoginID);
    if (!device || device->type(device) != decodertypes::kNetworkVideoDecoder) return false;
    int tvOutputs = 0;
    device->get_info(device, kInfoTvOutputs, &tvOutputs);
    if (tvOutputs <= 0) {
        auto* decoder = dynamic_cast<CDecoderDevice*>(m_pManager->Module(ModuleSlot::DecoderDevice));
        __DEV_DECODER_INFO info{};
        if (decoder && decoder->QueryDecoderInfo(lLoginID, &info, nWaitTime, false) >= 0) {
            tvOutputs = info.nMonitorNum;
            device->set_info(device, kInfoTvOutputs, &tvOutputs);
        }
    }
    return tvOutputs > 0 && channel < tvOutputs;
}

bool CMatrixFunMdl::IsCompositeChannel(long lLoginID, int channel, QXComposite& composite, int)
{
    afk_device_s* device = LoginDevice(lLoginID);
    if (!device) return false;
    std::list<afk_composite_channel> channels;
    device->get_info(device, kInfoCompositeChannels, &channels);
    for (const afk_composite_channel& entry : channels) {
        if (entry.nVirtualChannel != channel) continue;
        composite.nVirtualChannel = channel;
        composite.strCompositeID.assign(entry.szCompositeID, strnlen(entry.szCompositeID, sizeof entry.szCompositeID));
        return true;
    }
    return false;
}

int CMatrixFunMdl::GetCompositeChannelInfo(long lLoginID, int channel, const char* compositeID,
                                           QXComposite& composite, int nWaitTime)
{
    composite.strCompositeID.clear();
    if (compositeID && *compositeID) {
        composite.strCompositeID = compositeID;
        composite.nVirtualChannel = -1;
    } else if (!IsCompositeChannel(lLoginID, channel, composite, nWaitTime)) {
        composite.nVirtualChannel = channel;
    }
    return 0;
}
