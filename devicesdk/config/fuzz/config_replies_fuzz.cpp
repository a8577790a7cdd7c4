// Device replies into the legacy configuration callbacks and the channel-name
// reader. First byte: which reader and, for the callbacks, the reply value;
// the rest is one reply packet (32-byte header, then the body).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "AlarmBlocks.h"
#include "ChannelBlocks.h"
#include "ChannelNames.h"
#include "HostStrings.h"
#include "InfraredBlocks.h"
#include "MailText.h"
#include "MobileText.h"
#include "NetworkTexts.h"
#include "RecordBlocks.h"
#include "SerialBlocks.h"
#include "ServiceTexts.h"
#include "SystemAttributes.h"
#include "TimeMatrixTexts.h"
#include "WatermarkText.h"
#include "config/LegacyAlarmSchedule.h"
#include "config/LegacyConfigBlocks.h"
#include "config/LegacyNetworkStructures.h"
#include "config/LegacyOverlayStructures.h"
#include "config/LegacyPeripheralStructures.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/RecordConfigSdk.h"
#include "ConfigCallbacks.h"
#include "ReceiveData.h"
#include "rpc/JsonTime.h"

namespace {

// A device record of `size` bytes from the reply body (zero beyond it), read
// and written back, and the device texts the configuration parses.
void readBlocks(int reader, const unsigned char* body, unsigned int length)
{
    // Readers that take no length get this zero-filled block instead of the body: a short reply
    // reads as zeros past its end, a long one is cut at 4096 bytes. Readers that take a length get
    // the body itself.
    std::vector<unsigned char> record(4096, 0);
    memcpy(record.data(), body, length < record.size() ? length : record.size());
    // Both start zeroed, so a field that a reader leaves alone is written back as zero and not as
    // stack contents.
    QXDEV_CHANNEL_CFG channel{};
    QXDEV_RECORD_CFG schedule{};
    switch (reader) {
    case 0:
        // The lowest bit of the length serves as the flag, and the same value goes to the writer,
        // so a block is written in the variant it was read in.
        cfgchannel::ReadEncode(record.data(), length & 1, channel);
        cfgchannel::WriteEncode(channel, length & 1, record.data());
        break;
    case 1:
        cfgchannel::ReadColour(record.data(), channel);
        cfgchannel::WriteColour(channel, record.data());
        break;
    case 2:
        cfgchannel::ReadOlder(record.data(), length & 1, channel);
        cfgchannel::WriteOlder(channel, length & 1, record.data());
        break;
    case 3:
        cfgrecord::UnpackOld(record.data(), schedule);
        cfgrecord::PackOld(schedule, record.data());
        // The options are read from the block PackOld has just written and go into the schedule
        // UnpackOld filled, so the second pair works on the first pair's output.
        cfgrecord::UnpackOptions(record.data(), schedule);
        cfgrecord::PackOptions(schedule, record.data());
        break;
    case 4: {
        std::vector<__QXDEV_WATERMAKE_CFG> marks(4);
        // The 4 must match the number of records allocated above; the argument before it runs from
        // 0 to 2 with the length.
        cfgwatermark::Read(reinterpret_cast<const char*>(body), static_cast<int>(length), length % 3, 4, marks.data());
        std::string item;
        cfgwatermark::Item(marks[0], 0, item);
        break;
    }
    case 5: {
        // The mail texts in both layouts, read and composed back over themselves.
        const std::string text(reinterpret_cast<const char*>(body), length);
        QXDEV_MAIL_CFG mail{};
        cfgmail::ParseMailStringEx(text, mail);
        std::string out;
        // The composer gets the original text besides the parsed record, so it meets the same text
        // the parser has just read.
        cfgmail::BulidMailStringEx(out, text, mail, 1024);
        QX_OLD_MAIL_CFG old{};
        cfgmail::ParseMailString(text.c_str(), static_cast<int>(text.size()), old);
        char older[1024];
        cfgmail::DecodeMailCfg(old, older, static_cast<int>(length % sizeof older));
        // The stated capacity runs from 0 to 1023 and stays below the real array; a length of 1030
        // gives 6, which makes the composer stop early.
        break;
    }
    case 6: {
        // The mobile lines, read and composed back in both forms, and the
        // structure copied between versions of the sizes the text gives.
        QXDEV_CDMAGPRS_CFG mobile{};
        cfgmobile::ParseMobileText(reinterpret_cast<const char*>(body), static_cast<int>(length), &mobile);
        std::vector<char> out(4096);
        // Both forms are composed into the same buffer with a stated capacity of 1 to 4096, never
        // 0: a length of 4095 gives 4096 and a length of 4096 gives 1.
        for (int several = 0; several < 2; ++several)
            cfgmobile::ComposeMobileText(mobile, several != 0, static_cast<int>(length), out.data(),
                                         static_cast<int>(1 + length % out.size()));
        QXDEV_CDMAGPRS_CFG older{};
        // The sizes the copy goes by are replaced after parsing, each between 0 and the full 1112
        // bytes. They usually differ: a length of 200 gives 200 for the destination and 1400 %
        // 1113 = 287 for the source. The remainder keeps both within the real structures.
        older.dwSize = length % (sizeof older + 1);
        mobile.dwSize = (length * 7) % (sizeof mobile + 1);
        InterfaceParamConvert(&mobile, &older);
        break;
    }
    case 7: {
        // The network and service texts: host texts in both modes, interface
        // list and attributes, DHCP switches, DNS servers, NTP lines and
        // registration servers, read and composed back.
        const char* text = reinterpret_cast<const char*>(body);
        const int textLength = static_cast<int>(length);
        QX_NET_HOST host{};
        char extra[64] = {};
        char out[1024];
        // The host record and the extra text are not cleared between the modes, so mode 1 parses
        // over what mode 0 left there.
        for (int mode = 0; mode < 2; ++mode) {
            ParseHostString(mode, text, textLength, &host, extra, nullptr);
            DecodeHostString(mode, &host, extra, out, static_cast<int>(length % sizeof out), nullptr);
        }
        CONFIG_ETHERNET records[QX_NET_INTERFACES] = {};
        // The list reader comes first because the attributes and the DHCP switches are then
        // applied to the same records. ApplyDhcpSwitches gets no count, so the array has to keep
        // its QX_NET_INTERFACES entries.
        cfgnet::ReadInterfaceList(text, length, records, length & 1);
        cfgnet::ApplyInterfaceAttributes(text, length, records, QX_NET_INTERFACES);
        cfgnet::ApplyDhcpSwitches(text, length, records);
        std::string composed;
        cfgnet::ComposeInterfaceList(records, 0, QX_NET_INTERFACES, 1024, composed);
        cfgnet::ComposeDhcpSwitches(records, QX_NET_INTERFACES, 512, composed);
        QXDEV_DNS_CFG dns{};
        const std::string whole(text, length);
        cfgnet::ReadDnsText(whole, dns);
        cfgnet::ComposeDnsText(dns, whole, 512, composed);
        QXDEV_NTP_CFG ntp{};
        cfgservice::ReadNtpText(whole, ntp);
        composed = cfgservice::ComposeNtpText(ntp);
        QXDEV_REGISTER_SERVER registration{};
        cfgservice::ReadRegistrationText(whole, registration);
        // The number of servers to compose is the one now in the record, so it follows the reply
        // and is not a fixed bound.
        cfgservice::ComposeRegistrationText(registration, registration.bServerNum, 1024, composed);
        break;
    }
    case 8: {
        // The alarm entries of both protocols, with a region size the reply gives.
        int rows = 0, columns = 0;
        // Only the first 0 to 31 bytes count as text here, and the fourth argument runs from 1 to
        // 40. The resulting rows and columns go to both motion readers below; they stay 0 if
        // nothing sets them.
        cfgalarm::RegionSize(reinterpret_cast<const char*>(record.data()), static_cast<int>(length & 31), 0,
                             1 + length % 40, rows, columns);
        // The schedule is a single heap element, which keeps a large record off the stack; the
        // audio settings below are held the same way.
        std::vector<QXDEV_ALARM_SCHEDULE> schedule(1);
        QXDEV_ALARM_SCHEDULE& s = schedule[0];
        // Every pair in this case reads and rewrites the same record, so each later reader starts
        // from bytes the earlier writers changed. Reordering the calls changes what a given input
        // exercises.
        cfgalarm::ReadOlderInput(record.data(), s.struLocalAlmIn[0]);
        cfgalarm::WriteOlderInput(s.struLocalAlmIn[0], record.data());
        cfgalarm::ReadOlderVideo(record.data(), rows, columns, s.struMotion[0], s.struVideoLost[0], s.struBlind[0]);
        cfgalarm::WriteOlderVideo(s.struMotion[0], s.struVideoLost[0], s.struBlind[0], record.data());
        cfgalarm::ReadMotionEntry(record.data(), rows, columns, s.struMotion[1]);
        cfgalarm::WriteMotionEntry(s.struMotion[1], record.data());
        cfgalarm::ReadEntry(record.data(), 8, s.struBlind[1].byBlindEnable, &s.struBlind[1].byBlindLevel,
                            s.struBlind[1].struHandle);
        // This does not mirror the read above: the level pointer is null and the number is 4 where
        // the read had 8, so the call without a level is covered too.
        cfgalarm::WriteEntry(s.struBlind[1].byBlindEnable, nullptr, s.struBlind[1].struHandle, 4, record.data(), false);
        std::vector<QX_AUDIO_DETECT_CFG> audio(1);
        cfgalarm::ReadAudioEntry(record.data(), audio[0].stAudioInfo[0]);
        cfgalarm::WriteAudioEntry(audio[0].stAudioInfo[0], record.data());
        break;
    }
    case 9: {
        // The serial lists by the reply's length, and the port blocks both ways.
        QXDEV_COMM_CFG comm{};
        cfgserial::ReadProtocolNames(reinterpret_cast<const char*>(body), static_cast<int>(length), comm);
        uint32_t mask = 0;
        // 640 bytes are 32 entries of 20 bytes, one for each bit of the mask. A longer reply skips
        // the names and leaves the mask at 0 for the port block below.
        if (length <= 640)
            cfgserial::ReadFunctionNames(reinterpret_cast<const char*>(body), static_cast<int>(length), mask,
                                         comm.s232FuncName, comm.dw232FuncNameNum);
        cfgserial::ReadDecoders(record.data(), comm.stDecoder);
        cfgserial::WriteDecoders(comm.stDecoder, record.data());
        // The writer has to get the mask the reader got, since the function index in the record
        // only has meaning relative to its set bits.
        cfgserial::ReadComm(record.data(), mask, comm.st232);
        cfgserial::WriteComm(comm.st232, mask, record.data());
        break;
    }
    case 10: {
        // The wireless-alarm capability text, name lists and input entries.
        int numbers[4];
        cfginfrared::ReadCapability(reinterpret_cast<const char*>(body), static_cast<int>(length), numbers);
        std::vector<QX_INFRARED_CFG> infrared(1);
        // Whole 160-byte pairs only, at most 16: a length of 500 gives 3 and ignores the last 20
        // bytes. The cap fits the list in the structure, and its 2560 bytes fit the record they
        // are written back to.
        const int names = static_cast<int>(std::min<unsigned int>(length, 2560) / 160);
        cfginfrared::ReadNames(reinterpret_cast<const char*>(body), names, infrared[0].struFirstList);
        cfginfrared::WriteNames(infrared[0].struFirstList, names, reinterpret_cast<char*>(record.data()));
        cfginfrared::ReadInput(record.data(), infrared[0].struAlarmIn[0]);
        cfginfrared::WriteInput(infrared[0].struAlarmIn[0], record.data());
        break;
    }
    case 11: {
        // The daylight-saving and matrix texts, read and composed back.
        const char* text = reinterpret_cast<const char*>(body);
        QXDEV_DST_CFG dst{};
        cfgtimetext::ReadDstText(text, static_cast<int>(length), dst);
        cfgtimetext::ComposeDstText(dst);
        QXDEV_VIDEO_MATRIX_CFG matrix{};
        cfgtimetext::ReadMatrixText(text, static_cast<int>(length), matrix);
        std::string composed;
        cfgtimetext::ComposeMatrixText(matrix, composed);
        break;
    }
    default: {
        // Readers 12 to 15 all end up here. The copy adds the terminator that the reply lacks, and
        // the parser sees the text only up to its first zero byte.
        std::string text(reinterpret_cast<const char*>(body), length);
        cfgsystem::VideoStandards(text.c_str());
        break;
    }
    }
}

} // namespace

// Entry point that libFuzzer calls once per input. The low three bits of the first byte choose the
// callback and the upper bits vary its arguments; all other state is built anew in each call, so a
// finding can be repeated from its input alone.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One selector byte and a full header are required, or the body length below would wrap
    // around. An input of exactly 33 bytes passes and gives an empty body.
    if (size < 1 + 32) return 0;
    const uint8_t selector = data[0];
    // The input is const while the callbacks take writable bytes, so they work on a copy. It is
    // sized to the packet, so its end is also the end of the allocation.
    std::vector<unsigned char> packet(data + 1, data + size);
    unsigned char* body = packet.data() + 32;
    const unsigned int bodyLength = static_cast<unsigned int>(packet.size() - 32);
    // The reply value travels as a pointer but is a number from 0 to 31, so it must not be
    // dereferenced. It shares its bits with the choices made below.
    void* status = reinterpret_cast<void*>(static_cast<intptr_t>(selector >> 3));

    char buffer[512];
    int returned = 0;
    NET_TIME_EX time{};
    receivedata_s wait;
    wait.data = buffer;
    // With bit 0x40 set the callback is told of 16 bytes although 512 exist, which brings the
    // truncating paths within reach of short replies.
    wait.maxlen = (selector & 0x40) ? 16 : sizeof buffer;
    wait.datalen = &returned;
    switch (selector & 7) {
    case 0:
        // Bit 0x80 also counts as 16 in the reply value, so the value 13 always comes with a
        // status of at least 16.
        wait.reserved = (selector & 0x80) ? 13 : 210;
        cfgcb::QueryConfigFunc(nullptr, body, bodyLength, status, &wait);
        break;
    case 1: cfgcb::QueryChannelNameFunc(nullptr, body, bodyLength, status, &wait); break;
    case 2: cfgcb::QuerySystemInfoFunc(nullptr, body, bodyLength, status, &wait); break;
    case 3:
        // This callback fills a time structure instead of text, so the output pointer is
        // redirected first. It also gets the whole packet, header included, where the cases above
        // pass the body alone.
        wait.data = reinterpret_cast<char*>(&time);
        wait.reserved = 1;
        cfgcb::QueryTimeFunc(nullptr, packet.data(), static_cast<unsigned int>(packet.size()), status, &wait);
        break;
    case 4: {
        // Two blocks of one log: the reply values as the channel would pass them.
        void* total = reinterpret_cast<void*>(static_cast<intptr_t>(packet[8] | packet[9] << 8));
        // Both calls share one wait record, so the second block continues from what the first left
        // there. The first carries a value from 0 to 65535 taken from header bytes 8 and 9, the
        // second carries -1. A body of 5 bytes is split into 2 and 3.
        cfgcb::QueryLogWaitFunc(nullptr, body, bodyLength / 2, total, &wait);
        cfgcb::QueryLogWaitFunc(nullptr, body + bodyLength / 2, bodyLength - bodyLength / 2,
                                reinterpret_cast<void*>(intptr_t(-1)), &wait);
        break;
    }
    // Here the reply value is a real pointer, to byte 15 of the header; the minimum size checked
    // at the top keeps it inside the packet.
    case 5: cfgcb::QueryRecordStateFunc(nullptr, body, bodyLength, packet.data() + 15, &wait); break;
    case 6:
        wait.reserved = (selector >> 3) % 3;
        // The first callback takes the packet with its header, the second only the body, so the
        // pointer and the length have to be switched together.
        if (selector & 0x80) cfgcb::QueryEffectiveFunc(nullptr, packet.data(), static_cast<unsigned int>(packet.size()), status, &wait);
        else cfgcb::QueryProtocolFunc(nullptr, body, bodyLength, status, &wait);
        break;
    default: {
        if (selector & 0x80) {
            // Bits 3 to 5 give readers 0 to 7 and bit 0x40 adds 8: selector 0x8F runs reader 1 and
            // 0xC7 runs reader 8.
            readBlocks(((selector >> 3) & 7) | ((selector & 0x40) ? 8 : 0), body, bodyLength);
            break;
        }
        // The reply text as the channel-name reader gets it: by length, unterminated.
        std::vector<char> names(1024);
        int count = 0;
        int nameLength = 0;
        // Bit 3 is the flag, bits 4 and 5 give a number from 0 to 3, and bit 0x40 decides whether
        // the name length is asked for or null is passed.
        cfgnames::Read(reinterpret_cast<char*>(body), static_cast<int>(bodyLength), (selector >> 3) & 1, (selector >> 4) & 3,
                       names.data(), static_cast<int>(names.size()), &count, (selector & 0x40) ? &nameLength : nullptr);
        break;
    }
    }
    return 0;
}
