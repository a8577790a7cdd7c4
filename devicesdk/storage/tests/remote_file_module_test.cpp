// The matrix module's remote-file operations against the scripted stand-in
// device: what goes out (by jq), the bytes that travel (cmp), and the
// refusals that must send nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

#include "JqRequest.h"
#include "ManagerTestSupport.h"
#include "RecordTestSupport.h"
#include "ScriptedDevice.h"
#include "manager/Manager.h"
#include "rpc/MatrixFunMdl.h"
#include "storage/RemoteFileModule.h"
#include "manager/RemoteFileTypes.h"
#include "devicesdk/SdkTestCodes.h"
#include "ScratchFolder.h"

using devsdktest::jqRequestIs;

namespace {

using recordtest::cmpEqual;
using recordtest::randomBytes;
using sdktest::kWait;
using sdktest::kBadParam;
using sdktest::kUnusableReply;

std::string writeFile(const std::string& name, const std::string& bytes)
{
    const std::string path = testsupport::scratchPath(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string compactText(const DuzADE::Json::Value& value) { return DuzADE::Json::FastWriter().write(value); }

struct ModuleDevice {
    ModuleDevice() : script(fake)
    {
        RegisterRemoteFileOperations();
        login = reinterpret_cast<long>(mgrtest::loginOverFake(g_Manager, fake));
        script.offer({"FileManager.factory.instance", "FileManager.downloadFile", "FileManager.downloadPiece",
                      "FileManager.uploadFile", "FileManager.removeFiles", "FileManager.setAttribute",
                      "FileManager.createDirectory", "FileManager.rename", "FileManager.destroy"});
        script.answerJson("FileManager.factory.instance", R"({"result": 21})");
        script.answerJson("FileManager.destroy", R"({"result": true})");
    }
    ~ModuleDevice() { g_Manager.Uninit(); }
    std::vector<std::string> fileManagerMethods() const
    {
        std::vector<std::string> sent;
        for (const std::string& m : script.methods())
            if (m.rfind("FileManager.", 0) == 0) sent.push_back(m);
        return sent;
    }
    devsdktest::FakeDevice fake;
    devsdktest::ScriptedDevice script;
    long login = 0;
};

} // namespace

TEST(RemoteFileModule, AnswersNotBuiltUntilTheFamilyRegisters)
{
    SetRemoteFileOperations(RemoteFileOperations());
    tagQX_IN_CREATE_REMOTE_FILE in{sizeof in, "/mnt/a", 0};
    EXPECT_EQ(static_cast<int>(0x80000017), MatrixFunMdl().CreateRemoteFile(1, &in, nullptr, kWait));
    RegisterRemoteFileOperations();
    EXPECT_EQ(static_cast<int>(0x80000004), MatrixFunMdl().CreateRemoteFile(0, &in, nullptr, kWait));
}

TEST(RemoteFileModule, PacketUploadsSendBeginPiecesAndEnd)
{
    ModuleDevice d;
    d.script.answerJson("FileManager.uploadFile", R"({"result": true})");
    d.script.start();
    struct Case {
        size_t length;
        uint32_t packet;
        std::vector<uint32_t> pieces;
    };
    for (const Case& c : {Case{10, 4, {4, 4, 2}}, Case{0, 4, {}}, Case{40000, 16384, {16384, 16384, 7232}}}) {
        const size_t before = d.script.sentOf("FileManager.uploadFile").size();
        const std::string source = writeFile("module_upload_source.bin", randomBytes(c.length, 3));
        tagQX_IN_UPLOAD_REMOTE_FILE in{sizeof in, source.c_str(), "up.bin", "/mnt/up", c.packet};
        tagQX_OUT_UPLOAD_REMOTE_FILE out{sizeof out};
        ASSERT_EQ(0, MatrixFunMdl().UploadRemoteFile(d.login, &in, &out, kWait)) << c.length;

        const auto all = d.script.sentOf("FileManager.uploadFile");
        const std::vector<std::pair<DuzADE::Json::Value, std::string>> sent(all.begin() + before, all.end());
        ASSERT_EQ(c.pieces.size() + 2, sent.size()) << c.length;
        EXPECT_TRUE(jqRequestIs(compactText(sent.front().first), R"({"method":"FileManager.uploadFile","params":
            {"fileName":"up.bin","fileLength":0,"Path":"/mnt/up","Status":"Begin"}})"));
        std::string joined;
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            EXPECT_EQ("Uploading", sent[i + 1].first["params"]["Status"].asString());
            EXPECT_EQ(c.pieces[i], sent[i + 1].first["params"]["fileLength"].asUInt());
            joined += sent[i + 1].second;
        }
        EXPECT_TRUE(jqRequestIs(compactText(sent.back().first), R"({"method":"FileManager.uploadFile","params":
            {"fileName":"up.bin","fileLength":0,"Path":"/mnt/up","Status":"End"}})"));
        EXPECT_TRUE(cmpEqual(source, writeFile("module_upload_received.bin", joined))) << c.length;
    }

    // Whole, in one request: neither status nor folder, even with a folder set.
    const std::string bytes = randomBytes(5000, 8);
    const std::string source = writeFile("module_upload_whole.bin", bytes);
    tagQX_IN_UPLOAD_REMOTE_FILE in{sizeof in, source.c_str(), "whole.bin", "/mnt/up", 0};
    ASSERT_EQ(0, MatrixFunMdl().UploadRemoteFile(d.login, &in, nullptr, kWait));
    const auto whole = d.script.sentOf("FileManager.uploadFile").back();
    EXPECT_TRUE(jqRequestIs(compactText(whole.first),
                            R"({"method":"FileManager.uploadFile","params":{"fileName":"whole.bin","fileLength":5000}})"));
    EXPECT_TRUE(cmpEqual(source, writeFile("module_upload_whole_received.bin", whole.second)));

    // A source that cannot be opened, and missing names, send nothing.
    const size_t sentSoFar = d.script.sentOf("FileManager.uploadFile").size();
    tagQX_IN_UPLOAD_REMOTE_FILE missing{sizeof missing, "/nonexistent/file", "x", nullptr, 0};
    EXPECT_EQ(static_cast<int>(0x80000013), MatrixFunMdl().UploadRemoteFile(d.login, &missing, nullptr, kWait));
    tagQX_IN_UPLOAD_REMOTE_FILE unnamed{sizeof unnamed, source.c_str(), "", nullptr, 0};
    EXPECT_EQ(kBadParam, MatrixFunMdl().UploadRemoteFile(d.login, &unnamed, nullptr, kWait));
    EXPECT_EQ(kBadParam, MatrixFunMdl().UploadRemoteFile(d.login, nullptr, nullptr, kWait));
    EXPECT_EQ(sentSoFar, d.script.sentOf("FileManager.uploadFile").size());
}

TEST(RemoteFileModule, DownloadRunsOnAnInstanceAndAlwaysDestroysIt)
{
    ModuleDevice d;
    const std::string bytes = randomBytes(5000, 5);
    d.script.answerJson("FileManager.downloadFile", R"({"result": true, "params": {"fileLength": 5000}})", bytes);
    d.script.start();
    const std::string expected = writeFile("module_download_expected.bin", bytes);
    const std::string local = testsupport::scratchPath("module_download_local.bin");
    tagQX_IN_DOWNLOAD_REMOTE_FILE in{sizeof in, "/mnt/a.dav", local.c_str()};
    ASSERT_EQ(0, MatrixFunMdl().DownloadRemoteFile(d.login, &in, nullptr, kWait));
    EXPECT_TRUE(cmpEqual(expected, local));
    const auto download = d.script.sentOf("FileManager.downloadFile").back().first;
    EXPECT_TRUE(jqRequestIs(compactText(download),
                            R"({"method":"FileManager.downloadFile","object":21,"params":{"fileName":"/mnt/a.dav"}})"));
    EXPECT_EQ(21u, d.script.sentOf("FileManager.destroy").back().first["object"].asUInt());

    d.script.answerJson("FileManager.downloadFile", R"({"result": false})");
    EXPECT_NE(0, MatrixFunMdl().DownloadRemoteFile(d.login, &in, nullptr, kWait));
    EXPECT_EQ(2u, d.script.sentOf("FileManager.destroy").size());
    EXPECT_TRUE(cmpEqual(expected, local)) << "a refused download leaves the file";

    tagQX_IN_DOWNLOAD_REMOTE_FILE noLocal{sizeof noLocal, "/mnt/a.dav", ""};
    EXPECT_EQ(kBadParam, MatrixFunMdl().DownloadRemoteFile(d.login, &noLocal, nullptr, kWait));
    EXPECT_EQ(2u, d.script.sentOf("FileManager.factory.instance").size());
}

TEST(RemoteFileModule, PieceDownloadChecksTheBytesReceived)
{
    ModuleDevice d;
    const std::string piece = randomBytes(300, 6);
    d.script.start();
    struct Case {
        const char* reply;
        uint32_t bufferLength;
        int result;
    };
    for (const Case& c : {Case{R"({"result":true,"params":{"fileLength":9000,"packetLength":300}})", 512, 0},
                          Case{R"({"result":true,"params":{"fileLength":9000,"packetLength":299}})", 512, kUnusableReply},
                          Case{R"({"result":true,"params":{"fileLength":9000,"packetLength":300}})", 200, kUnusableReply}}) {
        d.script.answerJson("FileManager.downloadPiece", c.reply, piece);
        std::string buffer(c.bufferLength, '\0');
        tagNET_IN_DOWNLOAD_PIECE_FILE in{sizeof in, "/mnt/a.dav", 600, 300};
        tagNET_OUT_DOWNLOAD_PIECE_FILE out{sizeof out, 0, 0, &buffer[0], c.bufferLength};
        EXPECT_EQ(c.result, MatrixFunMdl().DownloadPieceFile(d.login, &in, &out, kWait)) << c.reply;
        if (c.result == 0) {
            EXPECT_EQ(9000u, out.nFileLength);
            EXPECT_EQ(300u, out.nPacketLength);
            EXPECT_EQ(piece, buffer.substr(0, 300));
        } else {
            EXPECT_EQ(0u, out.nPacketLength) << "a refused piece leaves the caller's output";
        }
    }
    EXPECT_TRUE(jqRequestIs(compactText(d.script.sentOf("FileManager.downloadPiece").back().first),
                            R"({"method":"FileManager.downloadPiece","object":21,
                                "params":{"fileName":"/mnt/a.dav","offset":600,"needLength":300}})"));
    // The piece's instance is destroyed without waiting: the last destroy may still be on its way.
    EXPECT_TRUE(devsdktest::waitFor([&] { return d.script.sentOf("FileManager.destroy").size() == 3; }))
        << d.script.sentOf("FileManager.destroy").size();

    tagNET_IN_DOWNLOAD_PIECE_FILE in{sizeof in, "/mnt/a.dav", 0, 1};
    tagNET_OUT_DOWNLOAD_PIECE_FILE noBuffer{sizeof noBuffer, 0, 0, nullptr, 10};
    EXPECT_EQ(kBadParam, MatrixFunMdl().DownloadPieceFile(d.login, &in, &noBuffer, kWait));
}

TEST(RemoteFileModule, ListCopiesIntoTheCallersRecords)
{
    ModuleDevice d;
    std::string entries;
    for (int i = 0; i < 8; ++i)
        entries += std::string(i ? "," : "") + R"({"type":"File","file":{"path":"/mnt/f)" + std::to_string(i) +
                   R"(","Size":3000000000}})";
    d.script.answerJson("FileManager.list", R"({"result":true,"params":{"elementInfo":[)" + entries + "]}}");
    d.script.start();

    std::vector<tagQX_REMOTE_FILE_INFO> files(5);
    for (auto& f : files) f.dwSize = sizeof f;
    tagQX_IN_LIST_REMOTE_FILE in{sizeof in, "/mnt", 0, 0};
    tagQX_OUT_LIST_REMOTE_FILE out{sizeof out, files.data(), 5, 0};
    ASSERT_EQ(0, MatrixFunMdl().ListRemoteFile(d.login, &in, &out, kWait));
    EXPECT_EQ(5, out.nRetFileCount);
    EXPECT_STREQ("/mnt/f4", files[4].szPath);
    EXPECT_EQ(3000000000LL, files[4].nFileSize);
    EXPECT_EQ(files.data(), out.pstuFiles);
    EXPECT_TRUE(jqRequestIs(compactText(d.script.sentOf("FileManager.list").back().first),
                            R"({"method":"FileManager.list","params":{"path":"/mnt"}})"));

    // A third record of another size stops the copy; the count stays.
    std::vector<tagQX_REMOTE_FILE_INFO> mixed(5);
    for (auto& f : mixed) f.dwSize = sizeof f;
    mixed[2].dwSize = 8;
    out = {sizeof out, mixed.data(), 5, 0};
    ASSERT_EQ(0, MatrixFunMdl().ListRemoteFile(d.login, &in, &out, kWait));
    EXPECT_EQ(5, out.nRetFileCount);
    EXPECT_STREQ("/mnt/f1", mixed[1].szPath);
    EXPECT_STREQ("", mixed[2].szPath);
    EXPECT_STREQ("", mixed[3].szPath);

    // Refusals send nothing.
    const size_t lists = d.script.sentOf("FileManager.list").size();
    tagQX_IN_LIST_REMOTE_FILE badCondition{sizeof badCondition, "/mnt", 0, 2};
    EXPECT_EQ(kBadParam, MatrixFunMdl().ListRemoteFile(d.login, &badCondition, &out, kWait));
    tagQX_OUT_LIST_REMOTE_FILE noRoom{sizeof noRoom, files.data(), 0, 0};
    EXPECT_EQ(kBadParam, MatrixFunMdl().ListRemoteFile(d.login, &in, &noRoom, kWait));
    EXPECT_EQ(lists, d.script.sentOf("FileManager.list").size());
}

TEST(RemoteFileModule, CatalogueOperationsOnObjectZero)
{
    ModuleDevice d;
    for (const char* method : {"FileManager.createDirectory", "FileManager.removeFiles", "FileManager.rename",
                               "FileManager.setAttribute"})
        d.script.answerJson(method, R"({"result": true})");
    d.script.start();

    tagQX_IN_CREATE_REMOTE_FILE create{sizeof create, "/mnt/new", 0};
    EXPECT_EQ(0, MatrixFunMdl().CreateRemoteFile(d.login, &create, nullptr, kWait));
    const char* names[] = {"/mnt/a", "/mnt/b", "/mnt/c"};
    tagQX_IN_REMOVE_REMOTE_FILES remove{sizeof remove, names, 2};
    EXPECT_EQ(0, MatrixFunMdl().RemoveRemoteFiles(d.login, &remove, nullptr, kWait));
    tagQX_IN_RENAME_REMOTE_FILE rename{sizeof rename, "/mnt/a", "/mnt/z"};
    EXPECT_EQ(0, MatrixFunMdl().RenameRemoteFile(d.login, &rename, nullptr, kWait));
    tagQX_IN_SET_FILEATTRIBUTE attribute{sizeof attribute, 1, 2, 3, 1, "important"};
    EXPECT_EQ(0, MatrixFunMdl().SetFileAttribute(d.login, &attribute, nullptr, kWait));

    EXPECT_TRUE(jqRequestIs(compactText(d.script.sentOf("FileManager.createDirectory").back().first),
                            R"({"method":"FileManager.createDirectory","params":{"name":"/mnt/new"}})"));
    EXPECT_TRUE(jqRequestIs(compactText(d.script.sentOf("FileManager.removeFiles").back().first),
                            R"({"method":"FileManager.removeFiles","params":{"fileName":["/mnt/a","/mnt/b"]}})"));
    EXPECT_TRUE(jqRequestIs(compactText(d.script.sentOf("FileManager.rename").back().first),
                            R"({"method":"FileManager.rename","params":{"oldName":"/mnt/a","newName":"/mnt/z"}})"));
    EXPECT_TRUE(jqRequestIs(compactText(d.script.sentOf("FileManager.setAttribute").back().first),
                            R"({"method":"FileManager.setAttribute","object":21,"params":{"file":{"Disk":1,
                                "Partition":2,"Cluster":3},"property":{"Action":"Mark","Value":"important"}}})"));
    EXPECT_EQ(1u, d.script.sentOf("FileManager.destroy").size());

    // Missing texts, an empty list and a method the device does not list.
    tagQX_IN_REMOVE_REMOTE_FILES none{sizeof none, names, 0};
    EXPECT_EQ(kBadParam, MatrixFunMdl().RemoveRemoteFiles(d.login, &none, nullptr, kWait));
    tagQX_IN_RENAME_REMOTE_FILE half{sizeof half, "/mnt/a", ""};
    EXPECT_EQ(kBadParam, MatrixFunMdl().RenameRemoteFile(d.login, &half, nullptr, kWait));
}

TEST(RemoteFileModule, UnlistedMethodSendsNothing)
{
    ModuleDevice d;
    d.script.offer({"FileManager.rename"});
    d.script.start();
    tagQX_IN_CREATE_REMOTE_FILE create{sizeof create, "/mnt/new", 0};
    EXPECT_EQ(static_cast<int>(0x8000004f), MatrixFunMdl().CreateRemoteFile(d.login, &create, nullptr, kWait));
    EXPECT_TRUE(d.script.sentOf("FileManager.createDirectory").empty());
}
