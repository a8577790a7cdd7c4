// The session reply of a newer device: address, port and connection id read
// from the device's text into bounded fields.
#include <gtest/gtest.h>

#include <string>

#include "configex/DevConfigEx.h"
#include "qxdvr/dvrdevice/dvrconnect.h"

TEST(SessionReply, AddressPortAndIdAreBoundedDeviceValues)
{
    struct Case {
        const char* reply;
        const char* idKey;
        int result;
        const char* ip;
        int port;
        unsigned int id;
    };
    const Case cases[] = {
        {"IP:0.0.0.0\r\nPort:0\r\nConnectionID:5\r\n", "ConnectionID:", 0, "10.0.0.1", 37777, 5},
        {"IP:10.9.8.7\r\nPort:36000\r\nConnectionID:6\r\n", "ConnectionID:", 0, "10.9.8.7", 36000, 6},
        {"IP:10.9.8.7\r\nPort:99999\r\nConnectionID:6\r\n", "ConnectionID:", 0, "10.9.8.7", 37777, 6},
        {"IP:1.2.3.4\r\nPort:1\r\nConnectionID:6\r\n", "ConnectID:", static_cast<int>(0x80000015), "", 0, 0},
        {"Port:1\r\nConnectionID:6\r\n", "ConnectionID:", static_cast<int>(0x80000015), "", 0, 0},
        // A value longer than the 64-byte field counts as missing.
        {"IP:1111111111111111111111111111111111111111111111111111111111111111111\r\nPort:1\r\nConnectionID:6\r\n",
         "ConnectionID:", static_cast<int>(0x80000015), "", 0, 0},
    };
    for (const Case& c : cases) {
        afk_connect_param_t conn{};
        const std::string reply = c.reply;
        EXPECT_EQ(c.result, CDevConfigEx::ReadSessionReply(reply.c_str(), static_cast<int>(reply.size()), c.idKey,
                                                            "10.0.0.1", 37777, conn))
            << c.reply;
        EXPECT_STREQ(c.ip, conn.szIp) << c.reply;
        EXPECT_EQ(c.port, conn.nPort) << c.reply;
        EXPECT_EQ(c.id, conn.nConnectID) << c.reply;
    }
    // Never read past the length given, terminated or not.
    const char unterminated[] = {'I', 'P', ':', '1', '\r', '\n'};
    afk_connect_param_t conn{};
    EXPECT_EQ(static_cast<int>(0x80000015),
              CDevConfigEx::ReadSessionReply(unterminated, sizeof unterminated, "ConnectionID:", "x", 1, conn));
}
