// What the stand-in device receives from the newer configuration writes:
// alarm records merged into the blocks it served, plain blocks, and text
// requests byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "WriteFixture.h"
#include "config/LegacyAlarmStructures.h"
#include "config/LegacyNetworkStructures.h"
#include "configex/NewConfigStructures.h"
#include "configex/DevConfigEx.h"
#include "devicesdk/SdkCodes.h"
#include "rpc/LegacyEventHandler.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/AlarmConfigSdk.h"
#include "devicesdk/DeviceConfigSdk.h"
#include "devicesdk/EncodeConfigSdk.h"
#include "devicesdk/NetworkConfigSdk.h"
#include "devicesdk/RecordConfigSdk.h"
#include "devicesdk/VehicleConfigSdk.h"
#include "manager/DecoderTypes.h"
#include "devicesdk/AudioConfigSdk.h"
#include "devicesdk/DecoderSdk.h"
#include "devicesdk/PtzSdk.h"
#include "configex/NewConfigTextStructures.h"
#include "qxdvr/dvrinterface.h"

using cfgtest::LegacyBlockStore;
using writetest::word;

namespace {

// Sixteen video channels unless said otherwise.
struct Device : writetest::Writes {
    Device() : Writes(16) {}
};


// With 64 channels a channel mask no longer fits one 32-bit word, which the tests on 16 channels
// cannot show.
struct SixtyFour : writetest::Writes {
    SixtyFour() : Writes(64) {}
};

} // namespace

// Motion on channel 3 of the 16 channels: only record 3 changes, its
// message block as laid out on the wire, the rest as the device sent it.
TEST_F(Device, MotionRecordMergedIntoTheServedBlock)
{
    // A fatal assertion, so the test stops here when the fixture has no device instead of going on
    // to use it.
    ASSERT_NE(nullptr, device);
    // Sixteen records of 384 bytes, filled with a letter so that any byte the merge leaves alone
    // still reads as 'x' afterwards.
    std::string served(16 * 384, 'x');
    store.putAlarmKind(253, served);
    QX_MOTION_DETECT_CFG_EX motion{};
    motion.byEnable = 1;
    motion.wLevel = 4;
    motion.wRows = 2;
    motion.wCols = 3;
    // Cells (0,0) and (1,2) lie inside the 2 by 3 area. Each row becomes one word with a bit per
    // column, so row 0 should read 1 and row 1 should read 1 << 2 = 4.
    motion.byRegion[0][0] = motion.byRegion[1][2] = 1;
    motion.byRegion[5][5] = 1; // outside the rows given
    QX_MSG_HANDLE_EX& h = motion.stHandle;
    h.byRecordChannels[5] = h.byRecordChannels[20] = 1; // 20 lies past the device's 16 channels
    h.bySnapshotChannels[1] = 1;
    h.byTourChannels[2] = 1;
    h.byAlarmOutChannels[0] = h.byAlarmOutChannels[2] = h.byAlarmOutChannels[3] = 1; // 3 outputs
    h.byChannelsEx[1] = 1;
    h.dwRecordLatch = 11;
    h.dwAlarmOutLatch = 12;
    h.dwDejitter = 13;
    // Slot 15 is the last one with room: the links start at 24 in the message block and take 8
    // bytes each, so it ends at 24 + 16 * 8 = 152. A link 16 would land on the first enable word.
    h.stPtzLink[15] = {2, 7};
    h.stPtzLink[16] = {3, 9}; // beyond the block's 16 links
    // Four flags are set, so exactly four of the eleven enable words checked below must be 1. The
    // literal 0x1 is action bit 0, which sits at index 7 of that table.
    h.dwLinkFlags = QX_LINK_RECORD | QX_LINK_SNAPSHOT | QX_LINK_MAIL | 0x1;
    h.byMessageEnable = 1;
    h.byMmsEnable = 2;
    h.byFlagEx = 3;
    h.byMatrixEnable = 1;
    h.dwValueEx = 0x01020304;
    h.byLogEnable = 1;
    h.bySnapshotPeriod = 5;
    h.byMailAttachmentType = 1;
    h.byMailMaxSizeKB = 200;
    h.byMailMaxTimeLength = 30;
    // One period, 8:00:00 to 18:00:00. It does not belong to the motion record and is looked for
    // in the separate schedule sheet at the end of the test.
    motion.stSect[0][0] = {1, 8, 0, 0, 18, 0, 0};

    EXPECT_EQ(0, set(59, 3, &motion, sizeof motion));
    const auto blocks = writesOf(253);
    // A change to one channel still sends the whole block of sixteen records, and sends it once.
    ASSERT_EQ(1u, blocks.size());
    const std::string& b = blocks[0].block;
    ASSERT_EQ(served.size(), b.size());
    // The neighbours must come back exactly as served: bytes 0 to 1151 before record 3, and
    // everything from 1536 on.
    EXPECT_EQ(served.substr(0, 3 * 384), b.substr(0, 3 * 384));
    EXPECT_EQ(served.substr(4 * 384), b.substr(4 * 384));

    // Record 3 starts at 1152. Its message block follows two words and 32 row words, 8 + 128 = 136
    // bytes, so m is 1288 and 248 bytes of the record remain for it.
    const size_t e = 3 * 384, m = e + 136;
    EXPECT_EQ(1u, word(b, e));
    EXPECT_EQ(4u, word(b, e + 4));
    EXPECT_EQ(1u, word(b, e + 8));
    EXPECT_EQ(4u, word(b, e + 12));
    // Row 5 lies past wRows and must be zero, not the served 'xxxx'. The merge therefore clears
    // the unused rows as well as dropping the cell set in them.
    EXPECT_EQ(0u, word(b, e + 8 + 4 * 5));
    EXPECT_EQ(1u << 5, word(b, m + 0)) << "record mask: channel 20 is beyond the device";
    EXPECT_EQ(11u, word(b, m + 4));
    EXPECT_EQ(1u << 2, word(b, m + 8));
    EXPECT_EQ(1u << 1, word(b, m + 12));
    EXPECT_EQ(0x5u, word(b, m + 16)) << "outputs 0 and 2; 3 is beyond the device's three";
    EXPECT_EQ(12u, word(b, m + 20));
    // The pair {2, 7} from slot 15 takes two words, at m + 144 and m + 148.
    EXPECT_EQ(2u, word(b, m + 24 + 8 * 15));
    EXPECT_EQ(7u, word(b, m + 28 + 8 * 15));
    // Enables in the order of action bits 1, 4, 10, 6, 2, 5, 3, 0, 8, 9, 7.
    const uint32_t enables[11] = {1, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0};
    // The bits of dwLinkFlags are spread over eleven words from m + 152 to m + 195, in an order of
    // their own. A flag that is off is written as 0 and does not keep the served bytes.
    for (int i = 0; i < 11; ++i) EXPECT_EQ(enables[i], word(b, m + 152 + 4 * i)) << i;
    // These four bytes follow the last enable word and the merge does not write them, so the
    // device's own content has to survive.
    EXPECT_EQ("xxxx", b.substr(m + 196, 4));
    EXPECT_EQ(0x01020304u, word(b, m + 200));
    EXPECT_EQ(1u, word(b, m + 204));
    EXPECT_EQ(1u, word(b, m + 208));
    EXPECT_EQ(13u, word(b, m + 212));
    EXPECT_EQ(1u, word(b, m + 216));
    EXPECT_EQ(1u << 1, word(b, m + 220));
    // From here the values are single bytes, not words: byMmsEnable, byFlagEx and bySnapshotPeriod
    // stand side by side at 224, 225 and 226.
    EXPECT_EQ(2, b[m + 224]);
    EXPECT_EQ(3, b[m + 225]);
    EXPECT_EQ(5, b[m + 226]);
    EXPECT_EQ("xxxx", b.substr(m + 228, 4)) << "the upper tour mask is the alarm inputs'";
    EXPECT_EQ(1, b[m + 232]);
    // Where char is signed the stored byte reads as -56, so the expected 200 has to be cast to
    // char too or the comparison would fail.
    EXPECT_EQ(static_cast<char>(200), b[m + 233]);
    EXPECT_EQ(30, b[m + 234]);

    // The channel's schedule follows as one sheet of kind 4 for channel 3.
    const auto sheets = writesOf(125);
    ASSERT_EQ(1u, sheets.size());
    // The length is fixed and does not depend on how many periods are set; here a single one is
    // filled in.
    ASSERT_EQ(1180u, sheets[0].block.size());
    EXPECT_EQ(3u, word(sheets[0].block, 0));
    // The word at 8 is the starting hour of the first period, taken from stSect[0][0].
    EXPECT_EQ(8u, word(sheets[0].block, 8));
}

// Tour channels are split over two words of the message block: channels 0 to 31 at offset 8 and
// the higher ones at offset 228. The test sets one bit at the end of the lower word and one in the
// upper word to show that neither spills into the other.
TEST_F(SixtyFour, AlarmInputTourForChannel40InTheUpperMask)
{
    ASSERT_NE(nullptr, device);
    // Zero filling suits this test because the words are compared whole, so any stray bit would
    // show.
    store.putAlarmKind(250, std::string(16 * 256, '\0'));
    QX_ALARMIN_CFG_EX input{};
    input.bySensorType = 1;
    input.byEnable = 1;
    // The index counts from channel 32, so entry 8 stands for channel 32 + 8 = 40.
    input.stHandle.byTourChannelsHigh[8] = 1;
    input.stHandle.byTourChannels[31] = 1;
    EXPECT_EQ(0, set(57, 2, &input, sizeof input));
    const auto blocks = writesOf(250);
    ASSERT_EQ(1u, blocks.size());
    // Record 2 begins at 512. Its message block starts 8 bytes in, after the sensor type and the
    // enable, and the tour mask keeps the offset 8 it has in the motion record.
    const size_t e = 2 * 256;
    EXPECT_EQ(1u, word(blocks[0].block, e));
    EXPECT_EQ(1u, word(blocks[0].block, e + 4));
    EXPECT_EQ(1u << 31, word(blocks[0].block, e + 8 + 8));
    EXPECT_EQ(1u << 8, word(blocks[0].block, e + 8 + 228));
}

// The test puts no block of kind 251 in the store, so there is nothing to merge into and no alarm
// record is written. The call still returns 0 and the schedules still go out, so a result of 0
// does not prove that the records themselves were written.
TEST_F(Device, InputsWhoseReadFailsStillGetTheirSchedules)
{
    ASSERT_NE(nullptr, device);
    std::vector<QX_ALARMIN_CFG_EX> inputs(4);
    // Channel -1 addresses all inputs at once, and the buffer must then hold one record for each
    // of the four.
    EXPECT_EQ(0, set(58, -1, inputs.data(), inputs.size() * sizeof inputs[0]));
    EXPECT_TRUE(writesOf(251).empty());
    EXPECT_EQ(4u, writesOf(125).size()) << "one sheet per input";
}

// The right is checked before the device is asked for its current block. Counting reads as well as
// writes shows this, since a check placed just before the write would leave a read behind.
TEST_F(Device, NoAlarmRightNoRequest)
{
    ASSERT_NE(nullptr, device);
    setAlarmRight(0);
    QX_MOTION_DETECT_CFG_EX motion{};
    EXPECT_EQ(CLIENT_ERR_NOT_OFFERED, set(59, 0, &motion, sizeof motion));
    _QXDEV_ACC_POWEROFF_CFG acc{};
    EXPECT_EQ(CLIENT_ERR_NOT_OFFERED, set(89, 0, &acc, sizeof acc));
    EXPECT_EQ(0, store.reads());
    EXPECT_TRUE(store.writes().empty());
}

// No served block is involved here, so the bytes compared come from converting the caller's
// record. Several of the records carry a size or a count that does not match their content, to
// show how it is limited.
TEST_F(Device, PlainBlocks)
{
    ASSERT_NE(nullptr, device);
    _QXDEV_BIT_RATE rate{};
    // The rate is multiplied by 1024: 512 becomes 524288, or 0x00080000, which is 00 00 08 00 with
    // the low byte first. The remaining 28 bytes of the block stay zero.
    rate.nExpectCodeRate = 512;
    EXPECT_EQ(0, set(118, 0, &rate, sizeof rate));
    ASSERT_EQ(1u, writesOf(20).size());
    // The length 4 is passed explicitly because the literal starts with a zero byte and would
    // otherwise give an empty string.
    EXPECT_EQ(std::string(32, '\0').replace(0, 4, std::string("\0\0\x08\0", 4)), writesOf(20)[0].block);

    // The record's second value lies beyond a size of 8 (the device's lines come from the two values).
    __DEV_URGENCY_RECORD_CFG urgency{8, 1, 9};
    EXPECT_EQ(0, set(112, 0, &urgency, sizeof urgency));
    // Size 8 covers the size member and the first value, so Enable is taken as 1 while the 9
    // behind it is ignored and printed as 0. Finding the text at position 0 checks how the block
    // begins, not its whole content.
    EXPECT_EQ(0u, writesOf(158).back().block.find("Enable:1\r\nMaxRecordTime:0\r\n"));

    // A size of 0 covers none of the values, so 3, 4 and 5 are all sent as 0 and the call still
    // succeeds.
    __DEV_ELEVATOR_ATTRI_CFG elevator{0, 3, 4, 5};
    EXPECT_EQ(0, set(113, 0, &elevator, sizeof elevator));
    EXPECT_EQ("MaxFloorNum:0\r\nMaxFloorDelayTime:0\r\nMaxIntervalTime:0\r\n", writesOf(59).back().block);

    auto cards = std::make_unique<QXDEV_NETCARD_CFG>();
    // A count of 200 exceeds the table and is cut to 128. The block is 4 + 128 * 32 = 4100 bytes
    // whatever count the caller gives.
    cards->dwNetCardNum = 200;
    // The last entry of the table, expected at 4 + 127 * 32 = 4068, shows that the cut does not
    // lose the final card.
    cards->stuNetCard[127][0] = 'z';
    EXPECT_EQ(0, set(83, 0, cards.get(), sizeof *cards));
    const std::string block = writesOf(153).back().block;
    ASSERT_EQ(4100u, block.size());
    EXPECT_EQ(128u, word(block, 0));
    EXPECT_EQ('z', block[4 + 127 * 32]);

    QXDEV_WIRELESS_ROUTING_CFG routing{};
    routing.bEnable = 1;
    strcpy(routing.szSSID, "car");
    // Safe type 7 is sent with an empty name and is not refused, while encryption 4 is translated
    // to AES.
    routing.nSafeType = 7;
    routing.nEncryption = 4;
    EXPECT_EQ(0, set(101, 0, &routing, sizeof routing));
    const std::string text = writesOf(138).back().block;
    // The text travels in a fixed block of 1024 bytes, which is why the comparison below goes
    // through c_str() and stops at the first zero byte.
    ASSERT_EQ(1024u, text.size());
    // The tabs in front of SafeType and the blank line at the end are part of what is sent and
    // must be kept.
    EXPECT_EQ(std::string("iEnable:1\r\nSSID:car\r\nHideSSIDEn:0\r\nIP:\r\nSubMask:\r\nGateWay:\r\nCountry:\r\n"
                          "\t\t\t\t\tSafeType:\r\nEncryption:AES\r\nKey:\r\nChannel:0\r\nAutoChannelSelectEn:0\r\n\r\n"),
              std::string(text.c_str()));
}

TEST_F(Device, FtpMergedIntoTheServedBlockOrSentInTheOlderRecord)
{
    ASSERT_NE(nullptr, device);
    // The filler 'k' marks the bytes that the merge must leave to the device.
    store.put(57, std::string(14916, 'k'));
    auto ftp = std::make_unique<QXDEV_FTP_PROTO_CFG_EX>();
    ftp->bEnable = 1;
    strcpy(ftp->szHostIp, "10.1.2.3");
    ftp->wHostPort = 21;
    strcpy(ftp->szDirName, "videos");
    strcpy(ftp->szPassword, "pw");
    // Channel 1, day 0, period 1: with neither the channel nor the period at 0, a wrong stride
    // would move the bytes away from where they are looked for.
    ftp->stChannelTime[1][0][1].stTime = {1, 7, 8, 9, 10, 11, 12};
    ftp->stChannelTime[1][0][1].iTypeFlag2 = 6;
    EXPECT_EQ(0, set(80, 0, ftp.get(), sizeof *ftp));
    ASSERT_EQ(1u, writesOf(57).size());
    const std::string b = writesOf(57)[0].block;
    ASSERT_EQ(14916u, b.size());
    EXPECT_EQ(1u, word(b, 0));
    // The dotted address is sent as four binary bytes in reading order, 10, 1, 2, 3.
    EXPECT_EQ(std::string("\x0a\x01\x02\x03", 4), b.substr(4, 4));
    // The port takes the low 16 bits of this word, so the upper half is masked off before
    // comparing.
    EXPECT_EQ(21u, word(b, 8) & 0xFFFF);
    // The directory field is zero-filled over its 239 bytes, so nothing of a longer older name can
    // remain. The next byte, 12 + 239 = 251, is already the device's own.
    EXPECT_EQ(std::string("videos") + std::string(233, '\0'), b.substr(12, 239));
    EXPECT_EQ('k', b[251]);
    EXPECT_EQ(std::string("pw") + std::string(61, '\0'), b.substr(316, 63));
    // The table starts at 388, a channel takes 504 bytes and a period 36, so channel 1, day 0,
    // period 1 is at 388 + 504 + 36 = 928.
    const size_t period = 388 + 504 + 36;
    // Six bytes for the two times. The leading 1 of stTime is not among them, and the two bytes
    // behind them stay as served.
    EXPECT_EQ(std::string("\x07\x08\x09\x0a\x0b\x0c", 6), b.substr(period, 6));
    EXPECT_EQ(6u, word(b, period + 16));
    EXPECT_EQ("kk", b.substr(period + 6, 2));
}

TEST_F(Device, TextRequestsByteForByte)
{
    ASSERT_NE(nullptr, device);
    // The third value goes out as Left and the fourth as Right, with the Right line first, so the
    // text does not follow the order of the members. TVNo is the channel as given, without adding
    // one.
    __DEV_TVADJUST_CFG tv{1, 2, 3, 4, {}};
    EXPECT_EQ(0, set(65, 2, &tv, sizeof tv));
    EXPECT_EQ("Method:SetParameterValues\r\nParameterName:Velkor.Device.VideoOut.TV.Cfg.Adjust\r\n"
              "TVNo:2\r\nTop:1\r\nBottom:2\r\nRight:4\r\nLeft:3\r\n\r\n",
              lastBody());

    // The buffer is sized to the 1560 bytes the command requires and viewed as the structure, so
    // the call does not depend on sizeof here.
    std::vector<unsigned char> sipBuffer(1560, 0);
    auto* sip = reinterpret_cast<_QXDEV_SIP_CFG*>(sipBuffer.data());
    sip->bUnregOnBoot = 1;
    strcpy(sip->szAccoutName, "acct");
    strcpy(sip->szSIPServer, "sip.example");
    strcpy(sip->szOutBoundProxy, "proxy");
    sip->dwUserID = 7;
    sip->dwAuthID = 8;
    memset(sip->szAuthPassword, 'p', sizeof sip->szAuthPassword); // unterminated
    strcpy(sip->szSTUNServer, "stun");
    sip->dwRegExp = 3600;
    sip->dwLocalSIPPort = 5060;
    sip->dwLocalRTPPort = 4000;
    sip->bEnable = 1;
    strcpy(sip->szNotifyID, "n1");
    EXPECT_EQ(0, set(70, 0, sip, sipBuffer.size()));
    EXPECT_EQ("Method:SetParameterValues\r\nParameterName:Velkor.Device.StreamMedia.SIP.Cfg\r\nChan:1\r\n"
              "UnregisterOnReboot:1\r\nAccoutName:acct\r\nSIPServer:sip.example\r\nProxy:proxy\r\nEnable:1\r\n"
              "UserID:7\r\nAuthID:8\r\nAuthPassword:" + std::string(63, 'p') +
                  "\r\nNotifyID:n1\r\nSTUNServer:stun\r\nRegExpiration:3600\r\nLocalSIPPort:5060\r\n"
                  "LocalRTPPort:4000\r\n\r\n",
              lastBody());
    // The write modifies the caller's buffer: the last byte of a full password field is
    // overwritten with zero, which is why 63 letters and not 64 are sent. Callers must pass memory
    // that may be written.
    EXPECT_EQ(0, sip->szAuthPassword[63]) << "terminated in the caller's record";

    std::vector<unsigned char> overlayBuffer(1112, 0);
    auto* overlay = reinterpret_cast<QXDEV_ATM_OVERLAY_CONFIG_EX*>(overlayBuffer.data());
    overlay->dwSize = 1112;
    overlay->dwDataSource = 2;
    strcpy(overlay->szProtocol, "ATM1");
    // Channels are numbered from 0 across the mask words: bit 0 of word 0 is channel 0, and the
    // value 2 in word 1 is bit 1, channel 32 + 1 = 33.
    overlay->dwChannelMask[0] = 1;
    overlay->dwChannelMask[1] = 2;
    // Mode 3 is two bits, and each gives a Mode line of its own, Preview and Encode.
    overlay->bMode = 3;
    overlay->bLocation = 4;
    overlay->dwLatchTime = 9;
    overlay->nOverlayIdNum = 2;
    overlay->dwOverlayIds[0] = 5;
    overlay->dwOverlayIds[1] = 6;
    EXPECT_EQ(0, set(114, 0, overlay, overlayBuffer.size()));
    EXPECT_EQ("Method:SetParameterValues\r\nParameterName:Velkor.Device.ATM.Overlap.Config\r\nDataSource:Com\r\n"
              "Protocol:ATM1\r\nChannel:0\r\nChannel:33\r\nChnOverlayIDs:5\r\nChnOverlayIDs:6\r\nMode:Preview\r\n"
              "Mode:Encode\r\nLocation:RightBottom\r\nLatchTime:9\r\n",
              lastBody());
    // Location 4 was sent as RightBottom, but 5 has no name. The unchanged number of text requests
    // shows that the refusal comes before anything is sent.
    overlay->bLocation = 5;
    const size_t before = store.textRequests().size();
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, set(114, 0, overlay, overlayBuffer.size()));
    EXPECT_EQ(before, store.textRequests().size());

    // The answer must be in place before the write, because TourMaxChn limits how many of the
    // caller's entries are sent: two here, although three are filled in.
    store.answerText("Decode.Cfg", "DecodeTour:1\r\nTourMaxChn:2\r\n");
    auto tour = std::make_unique<__DEV_DECODER_TOUR_CFG>();
    tour->nCfgNum = 3;
    for (int i = 0; i < 3; ++i) {
        QX_DECODER_TOUR_ITEM& e = tour->stuCfg[i];
        snprintf(e.szIP, sizeof e.szIP, "10.0.0.%d", i + 1);
        e.nPort = 37777;
        e.nDstChn = i;
        // Picture type 0 is sent as main and 1 as second, so the two entries that go out cover
        // both names.
        e.nPicType = i % 2;
        strcpy(e.szUserName, "u");
        strcpy(e.szPassword, "p");
        e.nInterval = 10;
        e.nHttpPort = 80;
        e.nRtspPort = 554;
        // 0xFF in the first entry is the value sent as AUTO.
        e.byServiceType = static_cast<uint8_t>(i == 0 ? 0xFF : 1);
    }
    // The display channel is sent counted from 1, so channel 1 appears as DisChn:2.
    EXPECT_EQ(0, set(69, 1, tour.get(), sizeof *tour));
    const std::string sent = lastBody();
    EXPECT_EQ(0u, sent.find("Method:SetParameterValues\r\nParameterName:Velkor.Device.Decode.TourCfg\r\nDisChn:2\r\n"
                            "IP:10.0.0.1\r\nPort:37777\r\nDstChn:0\r\nDstPicType:main\r\nUserName:u\r\nPassWord:p\r\n"
                            "Interval:10\r\nManuFactory:"));
    // The second entry's IP line follows the first entry's last line directly, with no blank line
    // between them. The blank line closes the request once, at its end.
    EXPECT_NE(std::string::npos, sent.find("HttpPort:80\r\nRtspPort:554\r\nServiceType:AUTO\r\nIP:10.0.0.2\r\n"));
    EXPECT_NE(std::string::npos, sent.find("DstPicType:second\r\n"));
    EXPECT_EQ(std::string::npos, sent.find("10.0.0.3")) << "the device takes two entries";
    EXPECT_EQ(sent.size() - 4, sent.rfind("\r\n\r\n"));
    // Type 2 has no name. One bad entry refuses the whole call, although the second entry is still
    // valid.
    tour->stuCfg[0].nPicType = 2;
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, set(69, 1, tour.get(), sizeof *tour));
}

// The count is larger than the table of 64, so it has to be limited before the entries are walked
// or the loop would run past the array.
TEST_F(Device, SeventyAccessPointsSendSixtyFour)
{
    ASSERT_NE(nullptr, device);
    auto wifi = std::make_unique<QXDEV_VEHICLE_WIFI_AP_CFG>();
    std::vector<unsigned char> buffer(110856, 0);
    auto* cfg = reinterpret_cast<QXDEV_VEHICLE_WIFI_AP_CFG*>(buffer.data());
    cfg->bEnable = 1;
    cfg->nCount = 70;
    for (int i = 0; i < 64; ++i) {
        snprintf(cfg->stuWifiAp[i].szSSID, 128, "ap%d", i);
        // Encryption 3 means AES in this list, while the wireless routing record used 4 for it, so
        // the two translations are not interchangeable.
        cfg->stuWifiAp[i].nSafeType = 6;
        cfg->stuWifiAp[i].nEncryption = 3;
        cfg->stuWifiAp[i].nPriority = i;
    }
    EXPECT_EQ(0, set(71, 0, cfg, buffer.size()));
    // The limited count is written back into the caller's record, so after the call it reads 64
    // and no longer 70.
    EXPECT_EQ(64, cfg->nCount);
    const std::string sent = lastBody();
    EXPECT_EQ(0u, sent.find("Method:SetParameterValues\r\nParameterName:Velkor.Device.OnVehicle.Wifi.List\r\nEnable:1\r\n"
                            "SSID.0:ap0\r\nSafeType.0:WPA2-PSK\r\nEncryprion.0:AES\r\nKey.0:\r\nPriority.0:0\r\n"
                            "HostIP.0:\r\nHostNetmask.0:\r\nHostGateway.0:\r\nDhcp.0:0\r\nPriLevel.0:0\r\nWepIndex.0:0\r\n"));
    EXPECT_NE(std::string::npos, sent.find("SSID.63:ap63\r\n"));
    // Entries are numbered from 0, so 63 is the last one and a line with suffix 64 would mean that
    // the limit failed.
    EXPECT_EQ(std::string::npos, sent.find("SSID.64:"));
    EXPECT_EQ(sent.size() - 4, sent.rfind("\r\n\r\n"));
}

// These builders are static and are called here without a device. The two differ when the text
// does not fit: the access point builder returns an error, while the sniffer builder cuts the text
// and returns a length beyond the room.
TEST(TextBuilders, AccessPointsRefusedPastTheTablesOrTheRoom)
{
    QXDEV_VEHICLE_SINGLE_WIFI_AP_CFG items[2] = {};
    strcpy(items[0].szSSID, "first");
    // Encryption 7 is outside the table of names. The call that reaches this item is refused,
    // while the next one, which takes just the first item, succeeds with the same array.
    items[1].nEncryption = 7;
    char text[4096];
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, CDevConfigEx::SetOneWifiApCfg(text, sizeof text, 2, 1, items));
    EXPECT_EQ(0, CDevConfigEx::SetOneWifiApCfg(text, sizeof text, 1, 0, items));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, CDevConfigEx::SetOneWifiApCfg(text, 64, 1, 0, items)) << "never more than the room";

    QX_ATM_SNIFFER_CFG_EX group{};
    // The address is filled to its last byte with no terminator. The builder puts a zero at index
    // 15 of the caller's record, so 15 digits are sent.
    memset(group.szSrcIP, '1', sizeof group.szSrcIP);
    // Any nonzero enable is meant to go out as 1, and the expected text has ProtocolEnable:1 for
    // this 9.
    group.bProtocolEnable = 9;
    char piece[512];
    const int length = CDevConfigEx::SetDevNewConfig_SnifferGroup(&group, 2, piece, sizeof piece);
    EXPECT_EQ(static_cast<int>(strlen(piece)), length);
    EXPECT_EQ(0, group.szSrcIP[15]);
    EXPECT_EQ(std::string("<Envelope>\r\nParameterName:Velkor.Device.Network.Sniffer.Cfg.Group\r\nGroupID:2\r\nSrcIP:") +
                  std::string(15, '1') +
                  "\r\nSrcPort:0\r\nDestIP:\r\nDestPort:0\r\nProtocolEnable:1\r\nProtocolName:\r\nDateScopeEnable:0\r\n"
                  "DisplayPositon:0\r\nChannelMask:0\r\nChannelMask1:0\r\nSnifferMode:0\r\n</Envelope>\r\n",
              std::string(piece));
    char tiny[16];
    // As with snprintf, the result is the length the text would need, while at most 15 characters
    // and a zero are stored. A caller must compare the result with its room to notice a cut text.
    EXPECT_GT(CDevConfigEx::SetDevNewConfig_SnifferGroup(&group, 2, tiny, sizeof tiny), 16);
    EXPECT_EQ(15u, strlen(tiny));
}

// Below protocol version 3 motion goes into the one older block of every
// channel; the kinds without an older form are not offered.
TEST_F(Device, OlderDevicesMergeIntoTheSharedVideoBlock)
{
    ASSERT_NE(nullptr, device);
    int version = 2;
    // The version has to be lowered before the write, since it decides between the newer records
    // and the shared block of type 6.
    device->set_info(device, 1, &version);
    const std::string served(16 * 112, 'x');
    store.put(6, served);
    QX_MOTION_DETECT_CFG_EX motion{};
    motion.wLevel = 3;
    motion.stHandle.byRecordChannels[0] = 1;
    motion.stHandle.byAlarmOutChannels[1] = 1;
    // Mail is the one link flag set. Byte 105 becomes 1 and byte 106 becomes 0, not 'x', so flags
    // that are off are written as well.
    motion.stHandle.dwLinkFlags = QX_LINK_MAIL;
    EXPECT_EQ(0, set(59, 1, &motion, sizeof motion));
    ASSERT_EQ(1u, writesOf(6).size());
    const std::string b = writesOf(6)[0].block;
    ASSERT_EQ(served.size(), b.size());
    EXPECT_EQ(served.substr(0, 112), b.substr(0, 112));
    // Record 1 starts at 112. The record mask is at 8 and the output mask at 12, where output 1
    // gives 1 << 1 = 2. The level shrinks to a single byte at 100.
    EXPECT_EQ(1u, word(b, 112 + 8));
    EXPECT_EQ(2u, word(b, 112 + 12));
    EXPECT_EQ(3, b[112 + 100]);
    EXPECT_EQ(1, b[112 + 105]);
    EXPECT_EQ(0, b[112 + 106]);
    EXPECT_TRUE(writesOf(125).empty()) << "no schedules";

    // The motion write above is already in the store, so the refusals are judged by the count
    // staying the same, not by an empty list.
    const size_t before = store.writes().size();
    QX_STATIC_DETECT_CFG_EX still{};
    EXPECT_EQ(CLIENT_ERR_NOT_OFFERED, set(72, 0, &still, sizeof still));
    _QXDEV_ACC_POWEROFF_CFG acc{};
    EXPECT_EQ(CLIENT_ERR_NOT_OFFERED, set(89, 0, &acc, sizeof acc));
    EXPECT_EQ(before, store.writes().size());
}

TEST_F(Device, DeviceAlarmsInTheirRecords)
{
    ASSERT_NE(nullptr, device);
    // Storage: low space, absent, failure in that order; a short 263 is left alone.
    store.putAlarmKind(263, std::string(128, 'r'));
    auto disk = std::make_unique<QX_DISK_ALARM_CFG_EX>();
    disk->stLowSpace.byEnable = 1;
    disk->stLowSpace.byLowerLimit = 15;
    disk->stDiskError.byLowerLimit = 9;
    // Output 0 should appear as bit 0 at 4 + 16 of kind 256: the message block follows one word,
    // and its output mask keeps the offset 16 seen in the motion record.
    disk->stNoDisk.stHandle.byAlarmOutChannels[0] = 1;
    EXPECT_EQ(0, set(62, 0, disk.get(), sizeof *disk));
    ASSERT_EQ(1u, writesOf(258).size());
    EXPECT_EQ(256u, writesOf(258)[0].block.size());
    EXPECT_EQ(1u, word(writesOf(258)[0].block, 0));
    EXPECT_EQ(15u, word(writesOf(258)[0].block, 4));
    ASSERT_EQ(1u, writesOf(256).size());
    EXPECT_EQ(1u, word(writesOf(256)[0].block, 4 + 16));
    ASSERT_EQ(1u, writesOf(257).size());
    // The served block of 128 bytes is shorter than the 256 a record takes, so this kind is
    // skipped while the other three are written and the call still returns 0.
    EXPECT_TRUE(writesOf(263).empty());
    store.putAlarmKind(263, std::string(256, 'r'));
    EXPECT_EQ(0, set(62, 0, disk.get(), sizeof *disk));
    // The second call also repeats the writes of the other kinds, so their counts from above no
    // longer hold; kind 263 is the one that appears for the first time.
    ASSERT_EQ(1u, writesOf(263).size());
    EXPECT_EQ(9u, word(writesOf(263)[0].block, 4));
    // The lower limit replaces the word at 4, and the byte right after it is still the device's.
    EXPECT_EQ('r', writesOf(263)[0].block[8]);

    // Panorama switch: a count of 20 builds 16 records, then one sheet per channel.
    auto panorama = std::make_unique<__ALARM_PANORAMA_SWITCH_CFG>();
    panorama->nAlarmChnNum = 20;
    // A different value per record shows which one landed where. Record 15 at 15 * 252 = 3780 must
    // begin with 16, so the enable is passed on as given and not reduced to 1.
    for (int i = 0; i < 16; ++i) panorama->stuAlarm[i].bEnable = i + 1;
    panorama->stuAlarm[15].stuHandle.byRecordChannels[15] = 1;
    // The storage writes earlier in this test may have sent sheets under the same type, so the
    // increase is checked, not the total.
    const size_t sheetsBefore = writesOf(125).size();
    EXPECT_EQ(0, set(50, 0, panorama.get(), sizeof *panorama));
    ASSERT_EQ(1u, writesOf(264).size());
    const std::string records = writesOf(264)[0].block;
    ASSERT_EQ(4032u, records.size());
    EXPECT_EQ(16u, word(records, 15 * 252));
    EXPECT_EQ(1u << 15, word(records, 15 * 252 + 4));
    EXPECT_EQ(sheetsBefore + 16, writesOf(125).size());
}

// A SIP write the device never answers reports the time-out, not success.
TEST_F(Device, UnansweredSipWriteReportsTheTimeout)
{
    ASSERT_NE(nullptr, device);
    std::vector<unsigned char> sip(1560, 0);
    // The last argument is the wait, and it has to run out before the call returns, so it is kept
    // short.
    EXPECT_EQ(static_cast<int>(0x80000002),
              config.SetDevNewConfig(login(), 70, 0, sip.data(), static_cast<unsigned int>(sip.size()), 300));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, config.SetDevNewConfig(login(), 70, 0, sip.data(), static_cast<unsigned int>(sip.size()), 0))
        << "a wait of 0 is refused";
}

TEST_F(Device, FixedTypeTextRequests)
{
    ASSERT_NE(nullptr, device);
    std::vector<unsigned char> buffer(6740, 0);
    auto* filter = reinterpret_cast<QXDEV_IPIFILTER_CFG*>(buffer.data());
    filter->dwEnable = 1;
    filter->dwType = 1;
    // The count of 300 is larger than the 200 addresses filled in, and the request must stop at
    // 200 lines.
    filter->dwBannedIPNum = 300;
    for (int i = 0; i < 200; ++i) snprintf(filter->szBannedIP[i], 16, "10.0.%d.%d", i / 250, i % 250);
    filter->dwTrustIPNum = 1;
    strcpy(filter->szTrustIP[0], "192.168.0.1");
    EXPECT_EQ(0, set(37, 0, filter, buffer.size()));
    const std::string sent = lastBody();
    // The trusted addresses go out before the banned ones, although the test fills them in last.
    EXPECT_EQ(0u, sent.find("Method:SetParameterValues\r\nParameterName:Velkor.Device.Network.IPFilter\r\nEnable:1\r\n"
                            "Type:1\r\nTrustIp:192.168.0.1\r\nBannedIp:10.0.0.0\r\n"));
    size_t banned = 0;
    // Searching again from one past the last hit counts each line once and ends when find returns
    // npos.
    for (size_t at = sent.find("BannedIp:"); at != std::string::npos; at = sent.find("BannedIp:", at + 1)) ++banned;
    EXPECT_EQ(200u, banned);

    // The other members stay zero, yet Compression is sent as 1. The four tabs before it belong to
    // the expected bytes.
    QXDEV_TALK_ENCODE_CFG talk{};
    talk.nMode = 2;
    EXPECT_EQ(0, set(38, 0, &talk, sizeof talk));
    EXPECT_EQ("Method:SetParameterValues\r\nParameterName:Velkor.Device.Audio.Talkback.Cfg\r\n"
              "\t\t\t\tCompression:1\r\nMode:2\r\n\r\n",
              lastBody());
}

TEST_F(Device, BuiltTextRequests)
{
    ASSERT_NE(nullptr, device);
    QXDEV_ABOUT_VEHICLE_CFG vehicle{};
    // The value 5 is sent as AutoBoot.Enable:1, whereas the 3 in bSpeedAlarmMaskEnable is sent
    // unchanged: the first is a switch, the second a number.
    vehicle.bAutoBootEnable = 5;
    vehicle.dwAutoBootTime = 2;
    // The action for a missing disk is sent as a word, and 2 gives Reboot.
    vehicle.bEventNoDisk = 2;
    vehicle.bUpperSpeedEnable = 1;
    vehicle.dwUpperSpeedValue = 120;
    vehicle.bSpeedAlarmMaskEnable = 3;
    std::vector<unsigned char> vehicleBuffer(532, 0);
    // The copy is limited to the smaller of the two sizes, so it neither reads past the structure
    // nor writes past the 532 bytes the command requires.
    memcpy(vehicleBuffer.data(), &vehicle, std::min(sizeof vehicle, vehicleBuffer.size()));
    EXPECT_EQ(0, set(66, 0, vehicleBuffer.data(), vehicleBuffer.size()));
    EXPECT_EQ("Method:SetParameterValues\r\nParameterName:Velkor.Device.OnVehicle.General\r\nAutoBoot.Enable:1\r\n"
              "AutoBoot.Day:2\r\nAutoShutDown.Enable:0\r\nAutoShutDown.Day:0\r\nAutoShutDown.DelayTime:0\r\n"
              "Event.NoDisk:Reboot\r\nUpperSpeed.Enable:1\r\nUpperSpeed.Value:120\r\nUpperSpeed.DelayTime:0\r\n"
              "LowerSpeed.Enable:0\r\nLowerSpeed.Value:0\r\nLowerSpeed.DelayTime:0\r\nAlarmMask.Enable:3\r\n"
              "UpperSpeedAlarmRecord.Enable:0\r\nLowerSpeedAlarmRecord.Enable:0\r\n\r\n",
              lastBody());

    // The enable 7 is reduced to 1 while the port 8 is sent as it is.
    QXDEV_OSD_ENABLE_CFG osd{7, 8, {}};
    EXPECT_EQ(0, set(56, 0, &osd, sizeof osd));
    EXPECT_EQ("Method:SetParameterValues\r\nParameterName:Velkor.Device.Oem.Pelvo.Video.OSD\r\nEnable:1\r\nPort:8\r\n\r\n",
              lastBody());

    std::vector<unsigned char> mmsBuffer(3468, 0);
    auto* mms = reinterpret_cast<QXDEV_MMS_CFG*>(mmsBuffer.data());
    mms->bEnable = 1;
    // The count decides how many entries of the receiver table are sent, so it must be set along
    // with the number itself.
    mms->dwReceiverNum = 1;
    strcpy(mms->SZReceiver[0], "+4912345");
    mms->byType = 2;
    strcpy(mms->SZTitle, "Alarm");
    EXPECT_EQ(0, set(40, 0, mms, mmsBuffer.size()));
    EXPECT_EQ("Method:SetParameterValues\r\nParameterName:Velkor.Device.Network.Mobile.EventMessageSending.Cfg\r\n"
              "Enable:1\r\nType:2\r\nTitle:Alarm\r\nReceivers:+4912345\r\n\r\n",
              lastBody());
}

TEST_F(Device, PointsAndDecodePolicyTexts)
{
    ASSERT_NE(nullptr, device);
    auto points = std::make_unique<_QXDEV_POINT_CFG>();
    // The count of 2 does not shorten the request: all sixteen channels are sent, numbered from 1,
    // and those without data have an empty name and zeros.
    points->nSupportNum = 2;
    memset(points->stuPointCfg[0].szIP, 'n', sizeof points->stuPointCfg[0].szIP); // unterminated name
    points->stuPointCfg[0].nValue = 9;
    // The pair is sent with its second value first, so {4, 1} appears as 1&&4. Two preset lines
    // follow each channel, even where both are zero.
    points->stuPointCfg[0].stuPoint[1] = {4, 1, {}};
    EXPECT_EQ(0, set(54, 0, points.get(), sizeof *points));
    const std::string sent = lastBody();
    EXPECT_EQ(0u, sent.find("Method:SetParameterNames\r\nParameterName:Velkor.Device.Oem.Pelvo.Intelligent.General\r\n"
                            "ChnIntellInfo:1&&" + std::string(15, 'n') + "&&9\r\nChnPresetInfo:0&&0\r\n"
                            "ChnPresetInfo:1&&4\r\nChnIntellInfo:2&&&&0\r\n"));
    EXPECT_NE(std::string::npos, sent.find("ChnIntellInfo:16&&&&0\r\nChnPresetInfo:0&&0\r\nChnPresetInfo:0&&0\r\n\r\n"));
    EXPECT_EQ(0, points->stuPointCfg[0].szIP[15]);

    // Of the three values just the 300 reaches the text. The channel is counted from 1 there, so 4
    // becomes DisChn:5.
    QXDEV_DECODE_POLICY_CFG policy{1, 2, 300, {}};
    EXPECT_EQ(0, set(73, 4, &policy, sizeof policy));
    EXPECT_EQ("Method:SetParameterValues\r\nParameterName:Velkor.Device.Decode.Policy\r\nDisChn:5\r\nBufTime:300\r\n\r\n",
              lastBody());
}
