// The remote-file exports reach the device through the matrix module and the
// storage family's requests once the SDK started.
#include <gtest/gtest.h>

#include <string>

#include "ApiTestSupport.h"
#include "JqRequest.h"
#include "ScriptedDevice.h"
#include "manager/RemoteFileTypes.h"

TEST(FamilyRemoteFiles, ExportsRunTheFileManagerRequests)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    devsdktest::ScriptedDevice script(fake);
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    script.offer({"FileManager.rename", "FileManager.removeFiles"});
    script.answerJson("FileManager.rename", R"({"result": true})");
    script.answerJson("FileManager.removeFiles", R"({"result": false, "error": {"code": 268959743}})");
    script.start();

    tagQX_IN_RENAME_REMOTE_FILE rename{sizeof rename, "/mnt/old", "/mnt/new"};
    tagQX_OUT_RENAME_REMOTE_FILE out{sizeof out};
    ASSERT_TRUE(CLIENT_RenameRemoteFile(login, &rename, &out, 5000)) << apitest::hex(CLIENT_GetLastError());
    const auto sent = script.sentOf("FileManager.rename");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(devsdktest::jqRequestIs(DuzADE::Json::WriteFastText(sent[0].first),
                                        R"({"method":"FileManager.rename","params":{"oldName":"/mnt/old","newName":"/mnt/new"}})"));

    const char* names[] = {"/mnt/a"};
    tagQX_IN_REMOVE_REMOTE_FILES remove{sizeof remove, names, 1};
    EXPECT_FALSE(CLIENT_RemoveRemoteFiles(login, &remove, nullptr, 5000));
    EXPECT_NE(0u, CLIENT_GetLastError());
    // Not listed by the device: refused before anything is sent.
    tagQX_IN_CREATE_REMOTE_FILE create{sizeof create, "/mnt/dir", 0};
    EXPECT_FALSE(CLIENT_CreateRemoteFile(login, &create, nullptr, 5000));
    EXPECT_EQ(0x8000004fu, CLIENT_GetLastError());
    EXPECT_FALSE(CLIENT_UploadRemoteFile(login, nullptr, nullptr, 5000));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_FALSE(CLIENT_ListRemoteFile(0, nullptr, nullptr, 5000));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
}

// A login the manager does not know goes to the bridge's file operation,
// whose library is absent here: no invalid-login line, no leave line, and
// the refusal of the absent library.
TEST(FamilyRemoteFiles, UploadAndDownloadHandUnknownLoginsToTheBridge)
{
    apitest::Session sdk;
    tagQX_IN_UPLOAD_REMOTE_FILE upload{sizeof upload, "/nonexistent/local.bin", "/mnt/remote.bin", nullptr, 0};
    tagQX_IN_DOWNLOAD_REMOTE_FILE download{sizeof download, "/mnt/remote.bin", "/nonexistent/local.bin"};
    tagQX_OUT_UPLOAD_REMOTE_FILE out{sizeof out};
    struct Row {
        const char* name;
        BOOL (*call)(LLONG, void*, void*, int);
        void* in;
    };
    const Row rows[] = {{"CLIENT_UploadRemoteFile", CLIENT_UploadRemoteFile, &upload},
                        {"CLIENT_DownloadRemoteFile", CLIENT_DownloadRemoteFile, &download}};
    for (const Row& row : rows) {
        for (const LLONG login : {LLONG{0}, LLONG{0x7f0000001234}}) {
            sdk.NewLog();
            EXPECT_FALSE(row.call(login, row.in, &out, 1000)) << row.name;
            EXPECT_EQ(0x80000017u, CLIENT_GetLastError()) << row.name;
            const std::string log = sdk.NewLog();
            EXPECT_NE(std::string::npos, log.find(std::string("Enter ") + row.name)) << log;
            EXPECT_EQ(std::string::npos, log.find("Invalid login handle")) << log;
            EXPECT_EQ(std::string::npos, log.find(std::string("Leave ") + row.name)) << log;
        }
        EXPECT_FALSE(row.call(LLONG{0x7f0000001234}, nullptr, nullptr, 1000)) << row.name;
        EXPECT_EQ(0x80000007u, CLIENT_GetLastError()) << "missing records are refused before the library is asked";
    }
}
