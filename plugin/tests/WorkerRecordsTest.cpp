// The device-management worker of a real plug-in widget against the
// stand-in recorder: record files in pages of 500, the recording days of a
// month, channel names by "ChannelTitle" and by the older 32-byte query,
// requests answered in order, and a widget destroyed in mid-search.
#include "MessageDealThread.h"
#include "PluginTestSupport.h"
#include "strovin.h"

#include "ChannelNameDevice.h"
#include "FakeDevice.h"
#include "FakeDeviceRecords.h"

#include <QDateTime>

#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <memory>

using plugintest::UtcSeconds;
using plugintest::WaitFor;

namespace {

// Used both for the login in SetUp and for the queries, so the two cannot drift apart; tests that
// want an unknown device pass another name.
const char kSerial[] = "REC0001";

// The recorder is given this text and its logged query starts are compared with it as strings, so
// the format must stay the same on both sides. Qt::UTC keeps the result independent of the
// machine's time zone.
QString Utc(int seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString("yyyy-MM-dd HH:mm:ss");
}

const int kDayStart = UtcSeconds(2026, 12, 17, 0, 0, 0);

// `count` recordings of 30 s on channel 0 from midnight, back to back.
std::vector<devsdktest::FakeRecording> HalfMinutes(int count) {
    std::vector<devsdktest::FakeRecording> recordings;
    for (int i = 0; i < count; ++i) {
        devsdktest::FakeRecording r;
        r.start = Utc(kDayStart + 30 * i).toStdString();
        // Both ends are inclusive: recording 0 covers 00:00:00 to 00:00:29 and recording 1 starts
        // at 00:00:30, so no second is shared or left out.
        r.end = Utc(kDayStart + 30 * i + 29).toStdString();
        // Sizes cycle through 1 to 7 times 1024 bytes; the first is exactly 1024, which the paging
        // test expects to read back as size 1.
        r.bytes = 1024u * unsigned(i % 7 + 1);
        recordings.push_back(r);
    }
    return recordings;
}

// The function information a recorder answers: continued binary queries.
std::string RecorderFunctions() {
    std::string block(2048, '\0');
    block[0] = 1;
    return block;
}

class WorkerRecords : public testing::Test {
protected:
    void SetUp() override {
        widget = std::make_unique<strovin>();
        MessageDealThread::Intervals quick;
        quick.passMs = 20;
        quick.recordPageMs = 3000;
        widget->worker()->SetIntervals(quick);
        logins = std::make_unique<plugintest::TunnelledLogins>(*widget);
        handle = logins->Connect(kSerial, device);
        // A fatal failure here makes the test framework skip the test body, while TearDown still
        // runs.
        ASSERT_NE(0, handle) << std::hex << CLIENT_GetLastError();
    }
    void TearDown() override {
        // The widget goes before the logins made for it. Left to the member destructors, the order
        // would be the other way round, since logins is declared last of the two.
        widget.reset();
        logins.reset();
    }

    // The answer to one record search of the whole day.
    QString Search(int dayEnd = UtcSeconds(2026, 12, 17, 23, 59, 59), const char* serial = kSerial) {
        // The spy is attached before the request, so even a very quick answer is counted.
        QSignalSpy answers(widget.get(), &strovin::NofityQueryRecorFile);
        EXPECT_TRUE(widget->queryQXRecordFile(serial, 0, 0, kDayStart, dayEnd, 100000));
        EXPECT_TRUE(WaitFor(answers, 1, 60000));
        // An empty text is itself a valid answer, meaning failure, so a missing one gets a text of
        // its own.
        return answers.isEmpty() ? QString("no answer") : answers.front().front().toString();
    }

    // Declared first and so destroyed last: the device outlives the widget and the logins that use
    // it.
    devsdktest::FakeDevice device;
    std::unique_ptr<strovin> widget;
    std::unique_ptr<plugintest::TunnelledLogins> logins;
    long handle = 0;
};

TEST_F(WorkerRecords, FilesInPagesOf500) {
    struct Row {
        int recordings;
        int pages;
    };
    // A full page cannot show that it was the last, so 500 recordings take a second query; 1234
    // split into 500, 500 and 234.
    for (const Row row : {Row{0, 1}, Row{500, 2}, Row{1234, 3}}) {
        SCOPED_TRACE(row.recordings);
        devsdktest::FakeRecorder recorder(device, HalfMinutes(row.recordings));
        recorder.answerSystemInfo(26, RecorderFunctions());
        const QString text = Search();
        // A search that finds nothing answers an empty array, unlike the empty text of a failed
        // one. There is no first record to look at, so the row ends here.
        if (row.recordings == 0) {
            EXPECT_EQ("[]", text);
            continue;
        }
        const Json::Value files = plugintest::ParseJson(text);
        ASSERT_EQ(unsigned(row.recordings), files.size());
        for (int i = 0; i < row.recordings; ++i) {
            ASSERT_EQ(unsigned(kDayStart + 30 * i), files[i]["starttime"].asUInt()) << i;
            ASSERT_EQ(unsigned(kDayStart + 30 * i + 29), files[i]["endtime"].asUInt()) << i;
        }
        EXPECT_EQ(0u, files[0]["ch"].asUInt());
        EXPECT_EQ(1u, files[0]["size"].asUInt());
        EXPECT_EQ(11u, files[0].getMemberNames().size());
        EXPECT_TRUE(files[0].isMember("bRecType") && files[0].isMember("startcluster"));
        // Each further page starts one second after the last record of the one before.
        const std::vector<std::string> starts = recorder.queryStarts();
        for (int page = 1; page < row.pages; ++page) {
            // 500 * page - 1 is the index of the last record on the page before, which ends 29 s
            // after its start. For page 1 that is record 499, giving 30 * 499 + 30 = 15000 s, or
            // 04:10:00; page 2 starts at 08:20:00.
            const std::string next = Utc(kDayStart + 30 * (500 * page - 1) + 30).toStdString();
            EXPECT_NE(starts.end(), std::find(starts.begin(), starts.end(), next)) << next;
        }
    }
}

TEST_F(WorkerRecords, FullPageEndingAtTheSearchEndKeepsItsRecords) {
    // The next page would start after the end of the search, which the
    // device SDK refuses: the 500 records found are the answer.
    devsdktest::FakeRecorder recorder(device, HalfMinutes(500));
    recorder.answerSystemInfo(26, RecorderFunctions());
    // The search ends at 14999 s, or 04:09:59, the very second at which record 499 ends.
    EXPECT_EQ(500u, plugintest::ParseJson(Search(kDayStart + 30 * 499 + 29)).size());
}

TEST_F(WorkerRecords, FailedThirdPageGivesTheEmptyText) {
    devsdktest::FakeRecorder recorder(device, HalfMinutes(1234));
    recorder.answerSystemInfo(26, RecorderFunctions());
    // Record 1000 starts at 08:20:00, where the third page begins. The 1000 records of the first
    // two pages are dropped, not handed out as a partial answer.
    recorder.setSilentFrom(Utc(kDayStart + 30 * 1000).toStdString());
    EXPECT_EQ("", Search());
}

TEST_F(WorkerRecords, UnknownDeviceGivesEmptyAnswers) {
    EXPECT_EQ("", Search(UtcSeconds(2026, 12, 17, 23, 59, 59), "NOBODY"));
    QSignalSpy status(widget.get(), &strovin::NotifyRecordStatus);
    QSignalSpy channels(widget.get(), &strovin::NotifyQueryDeviceChannelInfo);
    widget->queryQXRecordStatus("NOBODY", 0, 0, kDayStart, 1000);
    widget->QueryDeviceChannelInfo("NOBODY");
    ASSERT_TRUE(WaitFor(status) && WaitFor(channels));
    // Comparing the whole argument list also checks that the signal carries exactly two arguments.
    EXPECT_EQ((QList<QVariant>{"NOBODY", ""}), status.front());
    const Json::Value answer = plugintest::ParseJson(channels.front()[1].toString());
    EXPECT_EQ("NOBODY", answer["Sn"].asString());
    EXPECT_FALSE(answer["Result"].asBool());
    // On failure the names are the text "[]", whereas a successful answer holds a real array that
    // can be iterated.
    EXPECT_EQ("[]", answer["ChannelName"].asString());
    EXPECT_FALSE(channels.front()[2].toBool());
}

TEST_F(WorkerRecords, FebruaryHas31Days) {
    devsdktest::FakeRecorder recorder(device, {});
    // Index 0 is the first of the month. Every third flag is set, up to index 30, so a day that
    // February lacks is marked too and must come through unmasked.
    std::string flags(96, '\0');
    for (int day = 0; day < 31; ++day)
        flags[size_t(day)] = char(day % 3 == 0);
    recorder.setMonthFlags(flags);
    QSignalSpy status(widget.get(), &strovin::NotifyRecordStatus);
    widget->queryQXRecordStatus(kSerial, 0, 0, UtcSeconds(2027, 2, 14, 12, 0, 0), 5000);
    ASSERT_TRUE(WaitFor(status));
    EXPECT_EQ(kSerial, status.front()[0].toString());
    const Json::Value days = plugintest::ParseJson(status.front()[1].toString());
    ASSERT_EQ(31u, days.size());
    for (int day = 0; day < 31; ++day)
        EXPECT_EQ(day % 3 == 0 ? 1 : 0, days[day].asInt()) << day;
    ASSERT_FALSE(recorder.queryStarts().empty());
    // The request named noon on the 14th; the query still has to start at midnight on the first.
    EXPECT_EQ("2027-02-01 00:00:00", recorder.queryStarts().front());
}

TEST_F(WorkerRecords, ChannelNamesByTitleAndBySlots) {
    struct Row {
        bool titles;
        std::vector<std::string> names;
    };
    const Row rows[] = {
        // Eight inputs, two titles: the rest are empty names.
        {true, {"Gate", "Yard", "", "", "", "", "", ""}},
        {false, {"Gate", "Yard"}},
    };
    for (const Row& row : rows) {
        const auto responder = plugintest::ChannelNameDevice(device, row.titles);
        QSignalSpy channels(widget.get(), &strovin::NotifyQueryDeviceChannelInfo);
        widget->QueryDeviceChannelInfo(kSerial);
        ASSERT_TRUE(WaitFor(channels));
        EXPECT_EQ(kSerial, channels.front()[0].toString());
        EXPECT_TRUE(channels.front()[2].toBool());
        const Json::Value answer = plugintest::ParseJson(channels.front()[1].toString());
        EXPECT_EQ(kSerial, answer["Sn"].asString());
        EXPECT_TRUE(answer["Result"].asBool());
        std::vector<std::string> names;
        for (const Json::Value& name : answer["ChannelName"])
            names.push_back(name.asString());
        // Names by title are padded to the eight inputs, while the older query gives just the two
        // that exist.
        EXPECT_EQ(row.names, names);
    }
}

TEST_F(WorkerRecords, TenRequestsAnswerInOrder) {
    QSignalSpy answers(widget.get(), &strovin::NotifyDuzadeHandler);
    for (int i = 0; i < 10; ++i) {
        // Odd requests carry valid JSON with a known serial, even ones do not parse. The mix shows
        // that a request failing early does not overtake the ones before it.
        const QString description = i % 2 ? QString("{\"Sn\" : \"%1\"}").arg(kSerial) : QString("not json %1").arg(i);
        EXPECT_EQ(1, widget->getDuzADEHandler(i, description, 100));
    }
    ASSERT_TRUE(WaitFor(answers, 10));
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(i, answers[i][0].toInt());
        EXPECT_EQ(i % 2 == 1, answers[i][2].toBool()) << i;
    }
}

TEST_F(WorkerRecords, DestroyedDuringALongSearch) {
    devsdktest::FakeRecorder recorder(device, HalfMinutes(20));
    recorder.answerSystemInfo(26, RecorderFunctions());
    // Silence from the first second keeps the search unanswered, so the channel query below is
    // issued while it is still pending.
    recorder.setSilentFrom(Utc(kDayStart).toStdString());
    QSignalSpy answers(widget.get(), &strovin::NofityQueryRecorFile);
    widget->queryQXRecordFile(kSerial, 0, 0, kDayStart, kDayStart + 3600, 0);
    widget->QueryDeviceChannelInfo(kSerial);
    // Without this wait the widget could be gone before the search had reached the recorder.
    ASSERT_TRUE(devsdktest::waitFor([&] { return !recorder.queryStarts().empty(); }, 20000));
    CLIENT_Logout(handle);
    // TearDown resets the pointer again, which does nothing once it is null.
    widget.reset();
    // Runs events still queued after the destruction, before the answers are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(0, answers.count());
}

}  // namespace
