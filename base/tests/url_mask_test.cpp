#include "Infra/UrlMask.h"

#include <gtest/gtest.h>

using namespace Velkor::Infra;

TEST(LogMasking, CredentialsNeverReachTheLog)
{
    EXPECT_EQ(maskedUrl("rtsp://admin:secret@10.0.0.1:554/cam/realmonitor?channel=1"),
              "rtsp://***@10.0.0.1:554/cam/realmonitor?channel=1");
    EXPECT_EQ(maskedUrl("rtsp://h/cam/realmonitor?channel=1&authbasic=YWRtaW46c2VjcmV0&subtype=0"),
              "rtsp://h/cam/realmonitor?channel=1&authbasic=***&subtype=0");
    EXPECT_EQ(maskedUrl("rtsp://h/a@b"), "rtsp://h/a@b");
    EXPECT_EQ(maskedMessage("DESCRIBE rtsp://u:p@h/ RTSP/1.0\r\nCSeq: 2\r\nAuthorization: Basic dTpw\r\n\r\n"),
              "DESCRIBE rtsp://***@h/ RTSP/1.0\r\nCSeq: 2\r\nAuthorization:***\r\n\r\n");
}
