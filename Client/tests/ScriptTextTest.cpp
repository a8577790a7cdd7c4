// Texts the main window writes into page scripts, checked by a script engine
// of its own (QJSEngine): quoted literals give back the text, the push relay
// writes only a re-serialised JSON value; and the final names of recordings
// cut short at quit.
#include "ClientTestSupport.h"
#include "PushScript.h"
#include "QWebBrowser/PageScript.h"
#include "RecordingName.h"

#include <QDateTime>
#include <QJSEngine>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

TEST(PageScriptLiteral, ScriptEngineReadsBackRandomTexts) {
    clienttest::ensureCoreApplication();
    QJSEngine engine;
    QRandomGenerator random(53);
    // Characters a literal must survive, and random ones of the whole BMP.
    const QString awkward = QString("'\\\"\n\r<>/") + QChar(0x2028) + QChar(0x2029) + QChar(0) + QChar(0xfeff);
    for (int round = 0; round < 500; ++round) {
        QString text;
        const int length = int(random.bounded(40));
        for (int i = 0; i < length; ++i) {
            const ushort code = random.bounded(3) == 0 ? awkward[int(random.bounded(awkward.size()))].unicode()
                                                       : ushort(random.bounded(0xd800));
            text += QChar(code);
        }
        const QJSValue value = engine.evaluate(PageScript::quoted(text));
        ASSERT_FALSE(value.isError()) << value.toString().toStdString();
        ASSERT_EQ(value.toString(), text) << round;
    }
}

// The relay's script, run in an engine whose page records what it receives.
QString relayed(QJSEngine& engine, const std::string& message) {
    engine.evaluate("var got = []; var PushMsg = 'PushMsg';"
                    "var window = {util: {message: {onMessage: function(n, v) { got.push([n, v]); }}}};"
                    "var console = {log: function() {}};");
    const QString script = PushScript::FromMessage(message);
    if (script.isEmpty())
        return "dropped";
    const QJSValue result = engine.evaluate(script);
    EXPECT_FALSE(result.isError()) << result.toString().toStdString();
    return engine.evaluate("JSON.stringify(got)").toString();
}

TEST(PushScript, PageGetsTheParsedValueCutAtTheLastLineFeed) {
    clienttest::ensureCoreApplication();
    QJSEngine engine;
    struct Case {
        std::string message;
        const char* got;
    };
    for (const Case& c : {
             Case{"{\"b\":1,\"a\":\"x\"}\nrest", "[[\"PushMsg\",{\"a\":\"x\",\"b\":1}]]"},
             Case{"{\"b\":1}\nmore\nrest", "dropped"},  // only the last line feed cuts
             Case{"[1,\"it's\",\"back\\\\slash\"]", "[[\"PushMsg\",[1,\"it's\",\"back\\\\slash\"]]]"},
             Case{"\"\xe2\x80\xa8\xe2\x80\xa9\"", "[[\"PushMsg\",\"\xe2\x80\xa8\xe2\x80\xa9\"]]"},
             Case{"\n{\"a\":1}", "dropped"},
             Case{"1);alert(2", "dropped"},
             Case{"{\"a\":1}}", "dropped"},
             Case{"", "dropped"},
             Case{"not json", "dropped"},
             Case{"42\n", "[[\"PushMsg\",42]]"},
         })
        EXPECT_EQ(relayed(engine, c.message).toStdString(), c.got) << c.message;
    // The raw separators are written escaped: the script text never holds them.
    EXPECT_FALSE(PushScript::FromMessage("\"\xe2\x80\xa8\"").contains(QChar(0x2028)));
}

TEST(RecordingName, LengthReplacesTheRunningMark) {
    const QDateTime start = QDateTime::fromString("20261217101500", "yyyyMMddhhmmss");
    const QString path = "/rec/isRecording_A1_1_00_L_20261217101500.mp4";
    struct Case {
        qint64 seconds;
        const char* name;
    };
    for (const Case& c : {Case{5, "/rec/A1_1_05Second_L_20261217101500.mp4"},
                          Case{10, "/rec/A1_1_10Second_L_20261217101500.mp4"},
                          Case{125, "/rec/A1_1_125Second_L_20261217101500.mp4"},
                          Case{-3, "/rec/A1_1_0-3Second_L_20261217101500.mp4"}})
        EXPECT_EQ(RecordingName::Final(path, start.toSecsSinceEpoch() + c.seconds).toStdString(), c.name);
    // No valid time stamp after the last "_": 0 seconds; no mark: only the prefix goes.
    EXPECT_EQ(RecordingName::Final("/rec/isRecording_A1_00_L_2026.mp4", 1000).toStdString(),
              "/rec/A1_00Second_L_2026.mp4");
    EXPECT_EQ(RecordingName::Final("/rec/isRecording_A1_20261217101500.mp4", 0).toStdString(),
              "/rec/A1_20261217101500.mp4");
}

}  // namespace
