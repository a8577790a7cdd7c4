/*
 * Exercises the mail settings in both directions: a device text of words joined by "&&" is parsed
 * into a structure, and a structure is written back as such text. The newer structure is written
 * with the device's present text as a pattern, so that text has to be at hand before anything can
 * be composed. The older structure is converted without a pattern and has its own reader and field
 * count. The helpers are called directly first, then through command 27, whose text the store
 * keeps as block 11.
 */
#include <cstring>
#include <string>

#include "BlockStoreFixture.h"
#include "MailText.h"
#include "config/LegacyConfigBlocks.h"
#include "config/LegacyNetworkStructures.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::StoreFixture;

namespace {

using sdktest::kWait;

// The structure has no named field for a second server: its address is a terminated string at the
// start of reserved0, and its port is in the first two bytes of reserved1, low byte first.
const char* secondServer(const QXDEV_MAIL_CFG& config) { return reinterpret_cast<const char*>(config.reserved0); }

} // namespace

TEST(MailText, WordCountsDecideTheSwitches)
{
    // Counting from 0, word 11 is the enable word, 12 the SSL switch, 13 the interval, 14
    // anonymous and 15 attachments. A text of 12 words therefore sets the enable switch alone, and
    // one of 14 stops at the interval. The four-word text ends before the enable word and reads as
    // enabled. Upper and lower case are both accepted.
    struct Case {
        const char* text;
        int enable, ssl, interval, anonymous, attach;
    } cases[] = {
        {"mx:25&&a@x&&b@x&&c@x&&s@x&&user&&pw&&title&&w8&&w9&&w10&&false", 0, 0, 0, 0, 0},
        {"mx:25&&a@x&&b@x&&c@x&&s@x&&user&&pw&&title&&w8&&w9&&w10&&true", 1, 0, 0, 0, 0},
        {"mx:25&&a&&b&&c&&s&&u&&p&&t&&w8&&w9&&w10&&TRUE&&2&&30&&False&&True", 1, 2, 30, 0, 1},
        {"mx:25&&a&&b&&c&&s&&u&&p&&t&&w8&&w9&&w10&&FALSE&&1&&5", 0, 1, 5, 0, 0},
        {"mx:25&&a&&b&&c", 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // A cleared structure for each case keeps values of a longer text from passing as values
        // read from a shorter one.
        QXDEV_MAIL_CFG mail{};
        ASSERT_EQ(0, cfgmail::ParseMailStringEx(c.text, mail)) << c.text;
        EXPECT_EQ(c.enable, mail.bEnable) << c.text;
        EXPECT_EQ(c.ssl, mail.bSSLEnable) << c.text;
        EXPECT_EQ(c.interval, mail.wSendInterval) << c.text;
        EXPECT_EQ(c.anonymous, mail.bAnonymous) << c.text;
        EXPECT_EQ(c.attach, mail.bAttachEnable) << c.text;
        EXPECT_STREQ("mx", mail.szMailIPAddr);
        EXPECT_EQ(25, mail.wMailPort);
    }
    QXDEV_MAIL_CFG mail{};
    // A short text still parses, but an empty one is an error.
    EXPECT_EQ(-1, cfgmail::ParseMailStringEx("", mail));
}

// A server's port is 0-65535: a number outside that is refused (atoi and a
// cast made 70000 into 4464), the port left 0 and the rest read; no port
// text reads 0, as before. The sending interval and SSL switch keep the
// cast's wrap.
TEST(MailText, PortsOutsideTheirRangeAreRefused)
{
    struct Case {
        const char* servers;
        int result;
        int first, second;
    } cases[] = {
        {"mx:25|mx2:587", 0, 25, 587},
        {"mx:0|mx2:65535", 0, 0, 65535},
        {"mx|mx2:", 0, 0, 0},
        {"mx:70000|mx2:587", static_cast<int>(CLIENT_ERR_BAD_REPLY), 0, 587},
        {"mx:25|mx2:65536", static_cast<int>(CLIENT_ERR_BAD_REPLY), 25, 0},
        {"mx:-1", static_cast<int>(CLIENT_ERR_BAD_REPLY), 0, 0},
        {"mx:99999999999", static_cast<int>(CLIENT_ERR_BAD_REPLY), 0, 0},
    };
    for (const Case& c : cases) {
        QXDEV_MAIL_CFG mail{};
        // Every case ends in the same two numbers to show the wrap: SSL 257 keeps its low byte,
        // 257 - 256 = 1, and interval -1 becomes 65535 in 16 bits. Both must hold even when a port
        // was refused, since the later words are still read.
        const std::string text = std::string(c.servers) + "&&a&&b&&c&&s&&u&&p&&t&&w8&&w9&&w10&&true&&257&&-1";
        EXPECT_EQ(c.result, cfgmail::ParseMailStringEx(text, mail)) << c.servers;
        EXPECT_EQ(c.first, mail.wMailPort) << c.servers;
        // The bytes are joined low first: 587 is 75 + 2 * 256, so reserved1 holds 75 and then 2.
        EXPECT_EQ(c.second, mail.reserved1[0] | mail.reserved1[1] << 8) << c.servers;
        EXPECT_STREQ("u", mail.szUserName) << c.servers;
        EXPECT_EQ(1, mail.bSSLEnable) << c.servers;
        EXPECT_EQ(65535, mail.wSendInterval) << c.servers;
    }

    // The older layout reads the whole number too: a port past 65535 is
    // refused however many digits it has, not cut to its first five.
    const struct {
        std::string port;
        int result;
        int stored;
    } older[] = {
        {"70000", -1, 9},
        {"2147483648", -1, 9},
        {"4294967295", -1, 9},
        {"65535" + std::string(49, '0') + "12", -1, 9},
        {"000025", 0, 25},
        {"65535", 0, 65535},
    };
    for (const auto& c : older) {
        // Ten fields, each ended by "&&", the empty ones included. With the count right, the port
        // alone decides the result.
        const std::string text = "10.0.0.9:" + c.port + "&&a@x&&&&&&s@x&&u&&pw&&t&&&&&&";
        QX_OLD_MAIL_CFG back{};
        // The preset 9 tells a port left alone from one stored as 0.
        back.wMailPort = 9;
        EXPECT_EQ(c.result, cfgmail::ParseMailString(text.c_str(), static_cast<int>(text.size()), back)) << c.port;
        EXPECT_EQ(c.stored, back.wMailPort) << c.port << ": a refused port is left as it was";
        EXPECT_STREQ("pw", back.szUserPsw) << c.port << ": the other fields are read";
    }
}

// The pattern text decides how many words come out and supplies those that are passed through,
// here w8 to w10. Twelve words in give twelve out, with no SSL or interval words added.
TEST(MailText, WriterKeepsTheDevicesWordsAndLayout)
{
    QXDEV_MAIL_CFG mail{};
    const std::string two = "mx1:25|mx2:587&&a&&b&&c&&s&&u&&p&&t&&w8&&w9&&w10&&true";
    ASSERT_EQ(0, cfgmail::ParseMailStringEx(two, mail));
    EXPECT_STREQ("mx2", secondServer(mail));
    EXPECT_EQ(587, mail.reserved1[0] | mail.reserved1[1] << 8);
    strcpy(mail.szUserPsw, "secret");
    mail.bEnable = 0;
    std::string out;
    ASSERT_EQ(0, cfgmail::BulidMailStringEx(out, two, mail, 1024));
    EXPECT_EQ("mx1:25|mx2:587&&a&&b&&c&&s&&u&&secret&&t&&w8&&w9&&w10&&false", out) << "12 words";

    // This pattern names one server, and so does the result, although the same structure held mx2
    // from the parse before.
    const std::string sixteen = "mx:25&&a&&b&&c&&s&&u&&p&&t&&w8&&w9&&w10&&true&&0&&0&&True&&True";
    ASSERT_EQ(0, cfgmail::ParseMailStringEx(sixteen, mail));
    mail.bSSLEnable = 2;
    mail.wSendInterval = 60;
    mail.bAnonymous = 0;
    ASSERT_EQ(0, cfgmail::BulidMailStringEx(out, sixteen, mail, 1024));
    EXPECT_EQ("mx:25&&a&&b&&c&&s&&u&&p&&t&&w8&&w9&&w10&&true&&2&&60&&False&&True", out);

    // A composed text past the device's 1024 bytes is refused, not cut.
    memset(mail.szMailIPAddr, 'm', sizeof mail.szMailIPAddr);
    memset(mail.reserved0, 'n', 255);
    // Filling the whole array leaves no terminator in it, so the fields are also tried at their
    // full length.
    for (auto& to : mail.szDestAddr) memset(to, 'r', sizeof to);
    memset(mail.szSenderAddr, 's', sizeof mail.szSenderAddr);
    EXPECT_EQ(static_cast<int>(0x80000007), cfgmail::BulidMailStringEx(out, two, mail, 1024));
    // Without a pattern there is no layout to follow, and the writer reports an error of its own.
    EXPECT_EQ(static_cast<int>(0x80000015), cfgmail::BulidMailStringEx(out, "", mail, 1024));
}

TEST(MailConfig, CommandReadsAndWritesTheDevicesText)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    f.store.put(11, "mx:25&&a&&b&&c&&s&&u&&p&&t&&w8&&w9&&w10&&true&&1&&10&&True&&False");
    QXDEV_MAIL_CFG mail{};
    unsigned int returned = 0;
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 27, 0, &mail, sizeof mail, &returned, kWait); }));
    EXPECT_EQ(sizeof mail, returned);
    EXPECT_STREQ("p", mail.szUserPsw);
    EXPECT_EQ(1, mail.bAnonymous);
    strcpy(mail.szSubject, "alarm");
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 27, 0, &mail, sizeof mail, kWait); }));
    EXPECT_EQ("mx:25&&a&&b&&c&&s&&u&&p&&alarm&&w8&&w9&&w10&&true&&1&&10&&True&&False", f.store.writes().back().block);
    // With the stored text emptied, the same structure that was just accepted is refused: a write
    // depends on what the device holds at that moment.
    f.store.put(11, "");
    const size_t writes = f.store.writes().size();
    EXPECT_EQ(static_cast<int>(0x80000015),
              f.serve([&] { return f.config.SetDevConfig(f.device, 27, 0, &mail, sizeof mail, kWait); }));
    EXPECT_EQ(writes, f.store.writes().size()) << "nothing is sent without the device's text";
}

// The parser's refusal of 70000 becomes the result of the whole command, although the other words
// of the text are well formed.
TEST(MailConfig, APortOutsideItsRangeIsABadReply)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    f.store.put(11, "mx:70000&&a&&b&&c&&s&&u&&p&&t&&w8&&w9&&w10&&true&&1&&10&&True&&False");
    QXDEV_MAIL_CFG mail{};
    unsigned int returned = 0;
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_BAD_REPLY),
              f.serve([&] { return f.config.GetDevConfig(f.device, 27, 0, &mail, sizeof mail, &returned, kWait); }));
}

TEST(MailText, OlderLayoutBothWays)
{
    QX_OLD_MAIL_CFG mail{};
    strcpy(mail.szMailIPAddr, "10.0.0.9");
    mail.wMailPort = 25;
    strcpy(mail.szDestAddr[0], "a@x");
    strcpy(mail.szSenderAddr, "s@x");
    strcpy(mail.szUserName, "u");
    strcpy(mail.szUserPsw, "pw");
    strcpy(mail.szSubject, "t");
    char text[512];
    // The writer ends nine fields, the last of them empty, which is one fewer than the reader asks
    // for. Its output can't be read back until another "&&" is appended.
    const int length = cfgmail::DecodeMailCfg(mail, text, sizeof text);
    EXPECT_EQ("10.0.0.9:25&&a@x&&&&&&s@x&&u&&pw&&t&&&&", std::string(text, length));
    QX_OLD_MAIL_CFG back{};
    // The older text's reader counts the device's tenth field, ended like the others.
    const std::string device = std::string(text, length) + "&&";
    EXPECT_EQ(0, cfgmail::ParseMailString(device.c_str(), static_cast<int>(device.size()), back));
    EXPECT_STREQ("10.0.0.9", back.szMailIPAddr);
    EXPECT_EQ(25, back.wMailPort);
    EXPECT_STREQ("pw", back.szUserPsw);
    EXPECT_EQ(-1, cfgmail::ParseMailString(text, length, back)) << "nine fields";
    // The full text takes 39 characters. A buffer of 35 gives length 0, not a shortened text.
    EXPECT_EQ(0, cfgmail::DecodeMailCfg(mail, text, 35)) << "no room for the title";
    // The user name has 16 characters and the ten fields are complete, so the name's length is
    // what makes the parse fail.
    const std::string longUser = "m:1&&a&&b&&c&&s&&sixteen-chars-xx&&p&&t&&&&&&";
    EXPECT_EQ(-1, cfgmail::ParseMailString(longUser.c_str(), static_cast<int>(longUser.size()), back));
}
