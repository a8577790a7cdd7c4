// The title bar on a double of the main window: xdotool clicks on its buttons
// and its free area under Xvfb, the quit rules over the stored settings, and
// the quit dialog's answers written back to the settings file.
#include "QLocalData.h"
#include "QWebBrowser/IJavaScriptBackend.h"
#include "StyledDialog.h"
#include "MainFrameSeam.h"
#include "ToolBarWidget.h"
#include "WebTestSupport.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace cloudtest;
using webtest::spin;

// Counts the times the prompt would be put before the user instead of opening one, so a close that
// asks can be told from one that does not.
class PromptDouble : public QuitPrompt {
public:
    using QuitPrompt::QuitPrompt;
    void SetParentWidget(QWidget* parent) override { centredOn = parent; }
    void MoveToParentCenter() override { ++shown; }
    QWidget* centredOn = nullptr;
    int shown = 0;
};

// Plays all the roles the title bar expects of its main window at once. It records queries, pushed
// messages and calls for the tests to compare, while minimising still happens to a real window.
class MainWindowDouble : public StyledDialog, public IJavaScriptBackend, public MainFrameSeam {
public:
    // The body runs after the members' own initialisers, so a prompt stored through
    // CreateQuitPrompt during SetOwner is not reset to null afterwards.
    explicit MainWindowDouble(QLocalData* settings) : settings(settings) {
        bar = new ToolBarWidget(this);
        bar->setGeometry(0, 0, 900, 60);
        bar->SetOwner(this);
    }
    // Name and parameters are joined with a bar, so a query without parameters is recorded with a
    // trailing one, as in "ToMessage|".
    void OnQuery(const QString& name, const QString& params, QString& reply) override {
        queries << name + "|" + params;
        reply = "dropped";
    }
    QuitPrompt* CreateQuitPrompt(QWidget* parent) override { return prompt = new PromptDouble(parent); }
    QLocalData* QuitSettings() override { return settings; }
    void ClearCloseQuery() override { ++closeQueryCleared; }
    void PushMsg(const QString& name, const QString& param) override { pushed << name + "|" + param; }
    void OnMaxOrRestore() override { ++replaced; }
    void ToggleAccountPopup() override { ++toggled; }
    void ClearUserInfoFlag() override {}
    void RestoreTitleBar() override {}
    void MainQuery(const QString&, const QString&, QString&) override {}
    void RunMainScript(const QString&) override {}
    QWidget* MainWidget() override { return this; }

    // Borrowed from the fixture, which outlives each window because the tests hold their windows
    // in local variables.
    QLocalData* settings;
    ToolBarWidget* bar;
    PromptDouble* prompt = nullptr;
    QStringList queries, pushed;
    int closeQueryCleared = 0, replaced = 0, toggled = 0;
};

class TitleBarTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { env.SetUp(); }
    static void TearDownTestSuite() { env.TearDown(); }
    void SetUp() override {
        ASSERT_NE(env.app, nullptr);
        settingsFile = makeTempDir("titlebar") + "/LocalSetting.json";
    }
    // A main window over the given quit settings, shown at (50, 50).
    std::unique_ptr<MainWindowDouble> window(const std::string& quitSettings) {
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // Read opens the file. Opening it also truncates, so nothing stored by an earlier case
        // remains.
        std::ofstream(settingsFile) << "{\"config\": {\"quitProgram\": " << quitSettings << "}}";
        EXPECT_TRUE(data.Read(QString::fromStdString(settingsFile)));
        auto w = std::make_unique<MainWindowDouble>(&data);
        w->setGeometry(50, 50, 900, 500);
        w->show();
        // Clicks go to screen coordinates, so the window must have reached its place first. This
        // is an EXPECT because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(spin([&] { return w->isVisible() && w->pos() == QPoint(50, 50); }));
        return w;
    }
    // `button` is the tail of the xdotool command line. The wait afterwards is a fixed 400 ms of
    // event handling, not a condition, because some clicks are expected to change nothing.
    void click(QWidget* target, const char* button = "click 1") {
        const QPoint at = target->mapToGlobal(target->rect().center());
        runCommand("xdotool mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " " + button);
        QElapsedTimer clock;
        clock.start();
        spin([&] { return clock.elapsed() > 400; });
    }
    // Reads the file itself and not `data`, so an answer kept only in memory would fail the test.
    // The newline jq prints stays in the result, hence "0\n" in the expected values.
    std::string stored(const char* member) {
        return runCommand("jq -c .config.quitProgram." + std::string(member) + " " + settingsFile);
    }

    static inline webtest::Environment env;
    std::string settingsFile;
    QLocalData data;
};

TEST_F(TitleBarTest, ClicksBecomeCommandsAndWindowActions) {
    auto w = window("{}");
    ToolBarWidget* bar = w->bar;
    auto* max = bar->findChild<QPushButton*>("btnMax");
    click(bar->findChild<QPushButton*>("btnMessage"));
    click(bar->findChild<QPushButton*>("btnSettings"));
    click(bar->findChild<QWidget*>("wgtUserInfo"));
    bar->OnBtnSearch("SN1");
    EXPECT_EQ(w->queries.join(",").toStdString(), "ToMessage|,ToSetting|,Search|SN1");
    EXPECT_EQ(w->toggled, 1);
    EXPECT_EQ(w->pos(), QPoint(50, 50));  // a press on the label starts no drag

    click(max);
    EXPECT_TRUE(w->m_bMaximized);
    EXPECT_TRUE(max->isChecked());
    EXPECT_EQ(max->toolTip().toStdString(), "Restore");
    // A double click on the free area acts like the button.
    const QPoint free(bar->width() / 2, 5);
    // Mapped only after the maximise, since the window may no longer be at (50, 50) and an earlier
    // position could miss the bar.
    const QPoint at = bar->mapToGlobal(free);
    runCommand("xdotool mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click --repeat 2 1");
    EXPECT_TRUE(spin([&] { return !w->m_bMaximized; }));
    EXPECT_FALSE(max->isChecked());
    EXPECT_EQ(max->toolTip().toStdString(), "Maximize");
    // One from the button and one from the double click, whose two presses must not count twice.
    EXPECT_EQ(w->replaced, 2);

    click(bar->findChild<QPushButton*>("btnMin"));
    EXPECT_TRUE(spin([&] { return w->isMinimized(); }));
    // Children of a minimised window still count as visible in Qt, so this shows that the button
    // itself is hidden.
    EXPECT_FALSE(bar->findChild<QPushButton*>("btnPrev")->isVisible());
}

TEST_F(TitleBarTest, CloseFollowsTheQuitSettings) {
    struct Case {
        const char* settings;
        int prompts;
        bool minimised, quits;
    };
    // An integer 0 in noNotice asks, whatever the operation. Otherwise an integer 0 in operation
    // minimises, and anything else, a missing member included, quits.
    const Case cases[] = {
        {"{\"noNotice\": 0, \"operation\": 1}", 1, false, false},
        {"{\"noNotice\": 0, \"operation\": 0}", 1, false, false},
        {"{\"noNotice\": 1, \"operation\": 0}", 0, true, false},
        {"{\"noNotice\": 1, \"operation\": 1}", 0, false, true},
        {"{}", 0, false, true},
        {"{\"noNotice\": false, \"operation\": \"0\"}", 0, false, true},  // only the integer 0 counts
        {"{\"noNotice\": 0.0, \"operation\": 0.0}", 0, false, true},
    };
    for (const Case& c : cases) {
        auto w = window(c.settings);
        click(w->bar->findChild<QPushButton*>("btnClose"));
        EXPECT_EQ(w->prompt->shown, c.prompts) << c.settings;
        // Holds also for the cases that show no prompt: the parent is set whether or not the user
        // is asked.
        EXPECT_EQ(w->prompt->centredOn, w.get()) << c.settings;
        EXPECT_EQ(spin([&] { return w->isMinimized() == c.minimised; }), true) << c.settings;
        EXPECT_EQ(w->pushed.join(",").toStdString(), c.quits ? "Quit|" : "") << c.settings;
        EXPECT_EQ(w->closeQueryCleared, c.quits ? 1 : 0) << c.settings;
    }
}

TEST_F(TitleBarTest, QuitAnswersAreStored) {
    struct Case {
        bool noPrompt, quit;
        const char *noNotice, *operation;
        bool quits;
    };
    const Case cases[] = {
        {false, true, "0\n", "7\n", true},  // without "No prompt" the operation stays
        {false, false, "0\n", "7\n", false},
        {true, true, "1\n", "1\n", true},
        {true, false, "1\n", "0\n", false},
    };
    for (const Case& c : cases) {
        // 7 is neither answer's value, so any write to the operation shows up. A prompt that was
        // not silenced must leave it at 7.
        auto w = window("{\"noNotice\": 0, \"operation\": 7}");
        w->prompt->m_bNoPrompt = c.noPrompt;
        w->prompt->m_bQuit = c.quit;
        // The answer is given without a click on close, so the prompt must already exist once the
        // window is up. The file is read right after, which relies on the save being finished when
        // the emit returns.
        emit w->prompt->SignalExit();
        EXPECT_EQ(stored("noNotice"), c.noNotice);
        EXPECT_EQ(stored("operation"), c.operation);
        EXPECT_EQ(w->pushed.size(), c.quits ? 1 : 0);
        EXPECT_EQ(spin([&] { return w->isMinimized() == !c.quits; }), true);
        EXPECT_TRUE(w->isVisible());  // to the tray means minimised, not hidden
    }
}

TEST_F(TitleBarTest, IndicatorsLiveInObjectNames) {
    auto w = window("{}");
    // The repeated true checks that setting the same state again does not flip the name back; the
    // final false checks the way back to the plain name.
    for (bool has : {true, true, false}) {
        w->bar->SetHasMessage(has);
        w->bar->SetHasSettings(has);
        EXPECT_NE(w->bar->findChild<QPushButton*>(has ? "btnHasMessage" : "btnMessage"), nullptr);
        // The old name must be gone as well, so code that looks the button up by name has to allow
        // for its current state.
        EXPECT_EQ(w->bar->findChild<QPushButton*>(has ? "btnMessage" : "btnHasMessage"), nullptr);
        EXPECT_NE(w->bar->findChild<QPushButton*>(has ? "btnHasSettings" : "btnSettings"), nullptr);
    }
}

}  // namespace
