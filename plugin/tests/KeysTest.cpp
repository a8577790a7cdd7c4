// The widget's key and mouse filter under real X input (xdotool): the
// full-screen leave action, PTZ start and stop by the arrow keys, and no
// action in the normal mode.
#include "PluginTestSupport.h"
#include "QSmartWnd.h"
#include "qGuideView.h"
#include "strovin.h"

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>
#include <json/json.h>

#include <memory>

namespace {

bool Xdotool(const QStringList& arguments) {
    return QProcess::execute("/usr/bin/xdotool", arguments) == 0;
}

class Keys : public testing::Test {
protected:
    void SetUp() override {
        widget.move(0, 0);
        widget.resize(640, 480);
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
        ASSERT_TRUE(Xdotool({"mousemove", "320", "240"}));
        QTest::qWait(200);
    }
    // Full screen without the grid's guide, which takes the keys while it shows.
    void FullScreen() {
        widget.SetWndWinMode(1);
        QTest::qWait(200);
        widget.grid()->guideView()->hideGuideView();
        widget.activateWindow();
        widget.setFocus();
        QTest::qWait(200);
    }
    // The actions the widget sent while `input` ran.
    std::vector<Json::Value> ActionsOf(const QStringList& input) {
        QSignalSpy actions(&widget, &strovin::PlayWidgetAction);
        EXPECT_TRUE(Xdotool(input));
        QTest::qWait(300);
        std::vector<Json::Value> parsed;
        for (const QList<QVariant>& a : actions)
            parsed.push_back(plugintest::ParseJson(a[0].toString()));
        return parsed;
    }

    strovin widget;
};

TEST_F(Keys, EscapeLeavesFullScreen) {
    FullScreen();
    const std::vector<Json::Value> actions = ActionsOf({"key", "Escape"});
    ASSERT_EQ(1u, actions.size());
    EXPECT_EQ("SwitchWinMode", actions[0]["ActionName"].asString());
    ASSERT_TRUE(actions[0]["openPollingFlag"].isBool());
    EXPECT_FALSE(actions[0]["openPollingFlag"].asBool());
    widget.SetWndWinMode(2);
}

TEST_F(Keys, ArrowKeysSteerPtzInFullScreen) {
    widget.refreshPtzState(0, true);
    ASSERT_EQ(1, plugintest::ParseJson(widget.GetSelectWinState())["PTZState"].asInt()) << "PTZ on in the selected window";
    // The normal mode sends nothing.
    EXPECT_TRUE(ActionsOf({"keydown", "Left"}).empty());
    EXPECT_TRUE(ActionsOf({"keyup", "Left"}).empty());

    FullScreen();
    std::vector<Json::Value> actions = ActionsOf({"keydown", "Left"});
    ASSERT_EQ(1u, actions.size());
    EXPECT_EQ("PTZControl", actions[0]["ActionName"].asString());
    EXPECT_EQ(0, actions[0]["direction"].asInt());
    EXPECT_TRUE(actions[0]["state"].asBool());
    // A second arrow before any release starts nothing.
    EXPECT_TRUE(ActionsOf({"keydown", "Up"}).empty());
    actions = ActionsOf({"keyup", "Left"});
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ("PTZControl", actions[0]["ActionName"].asString());
    EXPECT_EQ(0, actions[0]["direction"].asInt());
    EXPECT_FALSE(actions[0]["state"].asBool());
    ActionsOf({"keyup", "Up"});
    widget.SetWndWinMode(2);
}

}  // namespace
