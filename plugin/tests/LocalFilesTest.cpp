// The worker's local-file listing in a real plug-in widget: batches of five
// with their states, the picture beside a recording, and the answers for bad
// parameters; picture data checked against coreutils' `base64 -w0`.
#include "MessageDealThread.h"
#include "PluginTestSupport.h"
#include "strovin.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <json/json.h>

#include <memory>

using plugintest::WaitFor;

namespace {

// The file is closed when it leaves scope, so the bytes are written by the time a listing starts.
// A failed open ends only this helper; the test itself goes on.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class LocalFiles : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        MessageDealThread::Intervals quick;
        // A short pass interval makes the worker pick up requests quickly; the other intervals
        // keep their defaults.
        quick.passMs = 20;
        widget.worker()->SetIntervals(quick);
    }
    // Every message of one listing.
    std::vector<Json::Value> List(const QString& params) {
        // The spy exists before the request, so a quick first answer is not lost.
        QSignalSpy answers(&widget, &strovin::NotifyGetLocalFileList);
        EXPECT_TRUE(widget.GetLocalFileListByPath(params));
        std::vector<Json::Value> messages;
        // A listing ends with one message of state 2 or 3, or with a code.
        for (int seen = 0; WaitFor(answers, seen + 1, 20000); ++seen) {
            messages.push_back(plugintest::ParseJson(answers[seen][0].toString()));
            const Json::Value& last = messages.back();
            // An answer with an error code carries no state, which would read as 0, the same as a
            // first batch. The code is therefore checked too, or the loop would wait out its time
            // for a message that never comes.
            if (last["code"].asInt() != 0 || last["state"].asInt() >= 2)
                break;
        }
        // After a timeout this holds just the messages that came, and the callers' size checks
        // report the gap.
        return messages;
    }
    // Nothing is escaped, so paths must be free of quotes and backslashes.
    QString Params(const QString& path, const QString& ext) {
        return QString("{\"path\":\"%1\",\"ext\":\"%2\"}").arg(path, ext);
    }
    QString Path(const QString& name) { return folder.path() + "/" + name; }

    // Declared before the widget and so destroyed after it: the folder still exists while the
    // widget shuts down.
    QTemporaryDir folder;
    strovin widget;
};

// Only twelve of the entries count as pictures: shot00 to shot10 and zz.jpg. They come as 5, 5 and
// 2.
TEST_F(LocalFiles, TwelvePicturesInThreeBatches) {
    // Two-digit padding makes name order equal number order, and each file gets its own length and
    // letter, so mixed-up data would show.
    for (int i = 0; i < 11; ++i)
        Write(Path(QString("shot%1.jpg").arg(i, 2, 10, QChar('0'))), QByteArray(100 + i, char('a' + i)));
    Write(Path("notes.txt"), "x");
    // Must not be listed: the suffix is compared with its case.
    Write(Path("Zebra.JPG"), "upper-case suffix");
    // The text has 15 bytes, so a length of 16 includes the closing zero byte. Data cut at a zero
    // or treated as text would not match.
    Write(Path("zz.jpg"), QByteArray("\xff\xd8 last picture", 16));
    // A folder whose name ends in the suffix must not be listed either.
    QDir(folder.path()).mkdir("album.jpg");
    const std::vector<Json::Value> messages = List(Params(folder.path(), "jpg"));
    ASSERT_EQ(3u, messages.size());
    // Number of files and state of each message: 0 for the first batch, 1 for one in between, 2
    // for the last.
    const std::vector<std::pair<int, int>> expected{{5, 0}, {5, 1}, {2, 2}};
    for (size_t m = 0; m < 3; ++m) {
        EXPECT_EQ(0, messages[m]["code"].asInt());
        EXPECT_EQ("jpg", messages[m]["ext"].asString());
        EXPECT_EQ(expected[m].first, int(messages[m]["filelist"].size())) << m;
        EXPECT_EQ(expected[m].second, messages[m]["state"].asInt()) << m;
    }
    // In name order, each with its own bytes as `base64 -w0` writes them.
    const Json::Value& last = messages[2]["filelist"][1];
    EXPECT_EQ(Path("zz.jpg").toStdString(), last["path"].asString());
    EXPECT_EQ(plugintest::Output("/usr/bin/base64", {"-w0", Path("zz.jpg")}).toStdString(), last["data"].asString());
    const Json::Value& first = messages[0]["filelist"][0];
    EXPECT_EQ(Path("shot00.jpg").toStdString(), first["path"].asString());
    EXPECT_EQ(plugintest::Output("/usr/bin/base64", {"-w0", Path("shot00.jpg")}).toStdString(),
              first["data"].asString());
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    EXPECT_EQ(today.toStdString(), first["datetime"].asString());
    // Ten minutes of tolerance, since the file was written moments ago.
    EXPECT_NEAR(double(QDateTime::currentSecsSinceEpoch()), first["nTimeStamp"].asDouble(), 600.0);
}

TEST_F(LocalFiles, BatchEdges) {
    struct Row {
        const char* name;
        std::vector<QString> files;
        std::vector<std::pair<int, int>> messages;  // files, state
    };
    // State 3 marks a listing that fits in one message, even an empty one. In the last row the
    // fifth picture fills a batch, which goes out with state 0 while z.txt is still to be looked
    // at; the closing message then has state 2 and no files.
    const Row rows[] = {
        {"three pictures", {"a.jpg", "b.jpg", "c.jpg"}, {{3, 3}}},
        {"nothing matches", {"a.png", "b.txt"}, {{0, 3}}},
        {"five, then a later file", {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "z.txt"}, {{5, 0}, {0, 2}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh folder for each row keeps the other rows' files out of the count.
        QTemporaryDir own;
        for (const QString& name : row.files)
            Write(own.path() + "/" + name, "picture");
        const std::vector<Json::Value> messages = List(Params(own.path(), "jpg"));
        ASSERT_EQ(row.messages.size(), messages.size());
        for (size_t m = 0; m < messages.size(); ++m) {
            EXPECT_EQ(row.messages[m].first, int(messages[m]["filelist"].size()));
            // A missing list also has size 0, so this check tells a left-out "filelist" from an
            // empty one.
            EXPECT_EQ(row.messages[m].first > 0, messages[m].isMember("filelist"));
            EXPECT_EQ(row.messages[m].second, messages[m]["state"].asInt());
        }
    }
}

TEST_F(LocalFiles, RecordingsCarryThePictureBesideThem) {
    // The folder's own name contains ".mp4", so replacing the suffix throughout the path changes
    // the folder as well as the file name.
    QDir(folder.path()).mkdir("day.mp4");
    const QString sub = folder.path() + "/day.mp4";
    Write(sub + "/clip.mp4", "video");
    Write(sub + "/clip.jpg", "the clip's picture");
    Write(sub + "/bare.mp4", "video without picture");
    Write(sub + "/loud.MP4", "other suffix");
    const std::vector<Json::Value> messages = List(Params(sub, "mp4"));
    ASSERT_EQ(1u, messages.size());
    const Json::Value& files = messages[0]["filelist"];
    // bare.mp4 and clip.mp4, in name order; loud.MP4 is left out for its upper-case suffix.
    ASSERT_EQ(2u, files.size());
    EXPECT_EQ("", files[0]["data"].asString()) << "bare.mp4 has no picture";
    EXPECT_EQ("", files[1]["data"].asString()) << "no day.jpg folder yet";
    // Every ".mp4" of the path is replaced, the folder's too: the picture
    // read is the one under "day.jpg".
    QDir(folder.path()).mkdir("day.jpg");
    Write(folder.path() + "/day.jpg/clip.jpg", "the picture under day.jpg");
    const std::vector<Json::Value> again = List(Params(sub, "mp4"));
    ASSERT_EQ(1u, again.size());
    EXPECT_EQ(plugintest::Output("/usr/bin/base64", {"-w0", folder.path() + "/day.jpg/clip.jpg"}).toStdString(),
              again[0]["filelist"][1]["data"].asString());
}

TEST_F(LocalFiles, AnswerCodes) {
    // This folder holds a subfolder but no file, which is answered with 10005. A folder with files
    // of other suffixes gets code 0 and state 3 instead, as in BatchEdges.
    QDir(folder.path()).mkdir("only");
    QDir(folder.path() + "/only").mkdir("sub");
    struct Row {
        QString params;
        int code;
    };
    const Row rows[] = {
        {"not json", 10004},
        {QString("{\"path\":\"%1\"}").arg(folder.path()), 10001},
        {Params(folder.path() + "/missing", "jpg"), 10002},
        {Params(folder.path() + "/only", "jpg"), 10005},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.params.toStdString());
        const std::vector<Json::Value> messages = List(row.params);
        ASSERT_EQ(1u, messages.size());
        EXPECT_EQ(row.code, messages[0]["code"].asInt());
        EXPECT_FALSE(messages[0].isMember("state"));
    }
}

}  // namespace
