// A file transfer's channel events as the connection hands them over: the
// first byte picks the download's or the upload's callback and the event,
// the rest is the packet (header and text or data). Whatever the packet
// says, the record is read and written only inside it, and the local file
// gets only the bytes after the header.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "FileTransferRecord.h"
#include "configex/DevConfigEx.h"
#include "qxdvr/dvrinterface.h"

namespace {

afk_device_s* someDevice(afk_channel_s*) { return reinterpret_cast<afk_device_s*>(1); }

void onProgress(long, int, int, int, int, long) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const bool download = (data[0] & 0x80) != 0;
    const int event = data[0] & 0x0F;
    // An exact-size copy, so reading past the packet is caught.
    std::vector<unsigned char> packet(data + 1, data + size);
    afk_channel_s channel;
    channel.get_device = &someDevice;
    TransFileRecord* record = newTransferRecord();
    if (!record) return 0;
    record->cbTrans = &onProgress;
    record->file = tmpfile();
    if (download) {
        CDevConfigEx::DownLoadFileFunc(&channel, packet.empty() ? nullptr : packet.data(),
                                       static_cast<unsigned int>(packet.size()),
                                       reinterpret_cast<void*>(static_cast<intptr_t>(event)), record);
    } else if (event != 9 || packet.size() >= 32) {
        // The connection hands over event 9 only with a whole reply packet.
        CDevConfigEx::TransUpgradeFileFunc(&channel, reinterpret_cast<intptr_t>(packet.data()),
                                           static_cast<intptr_t>(packet.size()), event, record);
    }
    releaseTransfer(record);
    return 0;
}
