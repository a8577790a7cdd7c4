// A cloud picture protected the way the cloud does it (a frame whose region
// the openssl tool enciphered) comes back to the page as the base64 of the
// original JPEG: with the given key, and with the serial number when the
// given key does not open it. A picture neither opens is reported empty.
#include "CryptTestSupport.h"
#include "PluginTestSupport.h"
#include "strovin.h"

#include <gtest/gtest.h>

using plugintest::WaitFor;

namespace {

TEST(DecryptPicture, GivenKeyThenSerialNumber) {
    const std::string path = MediaTools::MakeOnce(
        MediaTools::FixtureDir("plugin") + "/cloud-picture.jpg",
        MediaTools::Ffmpeg("-f lavfi -i testsrc2=size=320x240 -frames:v 1 -f mjpeg {out}"));
    const ParserTest::Bytes picture = path.empty() ? ParserTest::Bytes() : MediaTools::ReadFile(path);
    ASSERT_GT(picture.size(), 1000u) << "ffmpeg gave no JPEG";
    const QByteArray original(reinterpret_cast<const char*>(picture.data()), int(picture.size()));
    const auto protectedText = [&](const std::string& keyText) {
        const ParserTest::Bytes frame =
            crypttest::protectedFrame(picture, crypttest::pythonDoubleDigestKey(keyText), 100, 512);
        return QString::fromLatin1(
            QByteArray(reinterpret_cast<const char*>(frame.data()), int(frame.size())).toBase64());
    };
    const QString byKey = protectedText("cloud-key"), bySerial = protectedText("SN0042");

    struct Row {
        const char* name;
        QString data, psk;
        int result;
    };
    const Row rows[] = {
        {"the given key", byKey, "cloud-key", 0},
        {"the serial number after a wrong key", bySerial, "cloud-key", 0},
        {"the serial number as the key", bySerial, "SN0042", 0},
        {"neither", byKey, "other-key", 2},
    };
    strovin widget;
    QSignalSpy answers(&widget, &strovin::NotifyDecryptPicture);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        answers.clear();
        ASSERT_TRUE(widget.DecryptPicture("alarm", row.data, row.psk, "SN0042", "https://pictures/1.jpg"));
        ASSERT_TRUE(WaitFor(answers));
        const QList<QVariant> answer = answers.front();
        EXPECT_EQ((QList<QVariant>{"alarm", row.result == 0 ? QString::fromLatin1(original.toBase64()) : QString(),
                                   row.result, "SN0042", "https://pictures/1.jpg", row.psk}),
                  answer);
    }
}

}  // namespace
