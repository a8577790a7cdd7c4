// The frameless dialog base under a private Xvfb: its stretched background
// against ImageMagick's own slicing of the same picture, shared pictures,
// and drags by xdotool with the edge and jitter rules.
#include "StyledDialog.h"
#include "WebTestSupport.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace cloudtest;
using webtest::spin;

class StyledDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { env.SetUp(); }
    static void TearDownTestSuite() { env.TearDown(); }
    void SetUp() override {
        ASSERT_NE(env.app, nullptr);
        dir = makeTempDir("styled");
        picture = dir + "/bg.png";
        int status = -1;
        runCommand("convert -size 40x30 -seed 7 plasma:fractal -depth 8 -alpha off " + picture, &status);
        ASSERT_EQ(status, 0) << "ImageMagick (tools/install-deps)";
    }
    // ImageMagick's picture of the rules: corners unscaled, edges and centre
    // repeated from the pixels beside the split point (20, 15).
    std::string expected(int W, int H) {
        const int cx = W - 20, cy = H - 15;
        const auto part = [&](const std::string& crop, const std::string& scale, int x, int y) {
            return " \\( " + picture + " -crop " + crop + " +repage" + (scale.empty() ? "" : " -scale " + scale + "!") +
                   " \\) -geometry +" + std::to_string(x) + "+" + std::to_string(y) + " -composite";
        };
        const std::string midW = std::to_string(cx - 20), midH = std::to_string(cy - 15);
        const std::string out = dir + "/expected.png";
        runCommand("convert -size " + std::to_string(W) + "x" + std::to_string(H) + " xc:none" +
                   part("20x15+0+0", "", 0, 0) + part("20x15+20+0", "", cx, 0) + part("20x15+0+15", "", 0, cy) +
                   part("20x15+20+15", "", cx, cy) + part("1x15+19+0", midW + "x15", 20, 0) +
                   part("1x15+19+15", midW + "x15", 20, cy) + part("20x1+0+14", "20x" + midH, 0, 15) +
                   part("20x1+20+14", "20x" + midH, cx, 15) + part("1x1+19+14", midW + "x" + midH, 20, 15) +
                   " -alpha off -depth 8 " + out);
        return out;
    }
    std::string differingPixels(const std::string& a, const std::string& b) {
        // Colour only: the dialog's grab has no alpha channel.
        return runCommand("compare -metric AE -alpha off " + a + " " + b + " null: 2>&1");
    }
    void xdotool(const std::string& args) {
        runCommand("xdotool " + args);
        QElapsedTimer clock;
        clock.start();
        spin([&] { return clock.elapsed() > 300; });
    }

    static inline webtest::Environment env;
    std::string dir, picture;
};

TEST_F(StyledDialogTest, BackgroundIsSlicedAtTheSplitPoint) {
    StyledDialog dialog;
    dialog.SetBackgroundImage("png", QString::fromStdString(picture), "100,70", "");
    EXPECT_EQ(dialog.size(), QSize(100, 70));
    dialog.show();
    ASSERT_TRUE(dialog.grab().save(QString::fromStdString(dir + "/ours.png")));
    EXPECT_EQ(differingPixels(dir + "/ours.png", expected(100, 70)), "0");

    // As large as the picture: unchanged; smaller both ways: its top-left part.
    dialog.resize(40, 30);
    dialog.grab().save(QString::fromStdString(dir + "/same.png"));
    EXPECT_EQ(differingPixels(dir + "/same.png", picture), "0");
    dialog.resize(25, 10);
    dialog.grab().save(QString::fromStdString(dir + "/part.png"));
    runCommand("convert " + picture + " -crop 25x10+0+0 +repage " + dir + "/part-expected.png");
    EXPECT_EQ(differingPixels(dir + "/part.png", dir + "/part-expected.png"), "0");

    EXPECT_EQ(StyledDialog::ParseSizeText(" 3,4 "), QSize(3, 4));
    EXPECT_EQ(StyledDialog::ParseSizeText("3,4,5"), QSize(0, 0));
}

TEST_F(StyledDialogTest, DialogsShareOnePictureUntilTheLastGoes) {
    const QString path = QString::fromStdString(picture);
    auto first = std::make_unique<StyledDialog>();
    first->SetBackgroundImage("png", path, "", "");
    runCommand("rm " + picture);  // a second dialog does not read the file again
    StyledDialog second;
    second.SetBackgroundImage("png", path, "60,40", "");
    first.reset();
    second.show();
    ASSERT_TRUE(second.grab().save(QString::fromStdString(dir + "/second.png")));
    EXPECT_NE(runCommand("identify -format '%[fx:maxima]' " + dir + "/second.png"), "0");
}

TEST_F(StyledDialogTest, DragsMoveTheWindowOutsideTheEdgeAndPastTheJitter) {
    StyledDialog dialog;
    dialog.setGeometry(100, 100, 200, 150);
    dialog.show();
    ASSERT_TRUE(spin([&] { return dialog.isVisible() && dialog.pos() == QPoint(100, 100); }));
    QSignalSpy moving(&dialog, &StyledDialog::SignalIsMoving);

    xdotool("mousemove 200 170 mousedown 1 mousemove 230 190 mousemove 260 220 mouseup 1");
    EXPECT_EQ(dialog.pos(), QPoint(100, 100));  // not movable yet
    dialog.SetMovable(&dialog, true);

    xdotool("mousemove 200 170 mousedown 1");
    xdotool("mousemove 230 190");
    xdotool("mousemove 260 220");
    xdotool("mouseup 1");
    EXPECT_EQ(dialog.pos(), QPoint(160, 150));
    EXPECT_EQ(moving.count(), 2);
    EXPECT_EQ(moving.at(0), QList<QVariant>{true});
    EXPECT_EQ(moving.at(1), QList<QVariant>{false});

    // Within 4 pixels of the edge no drag starts; a step of up to 5 pixels
    // both ways moves nothing.
    xdotool("mousemove 162 152 mousedown 1");
    xdotool("mousemove 220 220");
    xdotool("mouseup 1");
    EXPECT_EQ(dialog.pos(), QPoint(160, 150));
    xdotool("mousemove 250 220 mousedown 1");
    xdotool("mousemove 255 225");
    xdotool("mouseup 1");
    EXPECT_EQ(dialog.pos(), QPoint(160, 150));

    // In the filled state dragging is off.
    dialog.ShowMaxSize(false);
    const QRect filled = dialog.geometry();
    xdotool("mousemove 300 300 mousedown 1");
    xdotool("mousemove 400 400");
    xdotool("mouseup 1");
    EXPECT_EQ(dialog.geometry(), filled);
    // A dialog whose normal place was never recorded returns to the centre.
    dialog.ShowNormalSize();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(dialog.geometry(), QRect((area.width() - 200) / 2, (area.height() - 150) / 2, 200, 150));
}

}  // namespace
