// The "FileManager" requests: the texts they write (checked by jq), the list
// replies into full-size records, the whole-file download's binary tail
// (compared with cmp) and the piece and upload texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "RecordTestSupport.h"
#include "storage/FileManagerRequests.h"
#include "devicesdk/SdkTestCodes.h"

using devsdktest::jqRequestIs;
using recordtest::cmpEqual;
using recordtest::reply;
using recordtest::textOf;

namespace {

const tagReqPublicParam kPublic{7, 11 * 256 + 43, 0};
const tagReqPublicParam kOnObject{7, 11 * 256 + 43, 99};
using sdktest::kUnusableReply;
const int kFileError = static_cast<int>(0x800001fe);

tagQX_IN_LIST_REMOTE_FILE listInput(const char* path, int namesOnly, int condition)
{
    return {sizeof(tagQX_IN_LIST_REMOTE_FILE), path, namesOnly, condition};
}

std::unique_ptr<CReqResRemoteFile> listRequest(const tagQX_IN_LIST_REMOTE_FILE& in, int max)
{
    std::unique_ptr<CReqResRemoteFile> request(GetReqResFileManager(in));
    if (request) {
        request->SetRequestInfo(kPublic, in);
        request->SetMaxFileCount(max);
    }
    return request;
}

std::string tempPath(const char* name) { return std::string(testing::TempDir()) + "/" + name; }

} // namespace

TEST(FileManagerRequests, ListFormsFollowTheInput)
{
    struct Case {
        int namesOnly, condition;
        const char* expected;
    } cases[] = {
        {0, 0, R"({"method":"FileManager.list","params":{"path":"/mnt/sd"}})"},
        {1, 0, R"({"method":"FileManager.getFileNames","params":{"directory":"/mnt/sd"}})"},
        // The condition form writes no path, whatever the input holds.
        {1, 1, R"({"method":"FileManager.listCondition","params":{"condition":"Voice"}})"},
    };
    for (const Case& c : cases) {
        auto request = listRequest(listInput("/mnt/sd", c.namesOnly, c.condition), 4);
        ASSERT_TRUE(request);
        EXPECT_TRUE(jqRequestIs(textOf(*request), c.expected)) << c.expected;
    }
    recordtest::SdkLogFile log;
    EXPECT_EQ(nullptr, GetReqResFileManager(listInput("/mnt/sd", 0, 2)));
    EXPECT_NE(std::string::npos, log.closed().find("remote file condition invalid"));
}

TEST(FileManagerRequests, ListReplyFillsAtMostTheCapacity)
{
    auto request = listRequest(listInput("/", 0, 0), 3);
    const std::string longName(300, 'n');
    ASSERT_EQ(0, reply(*request, R"({"result":true,"params":{"elementInfo":[
        {"type":"File","file":{"Size":3000000000,"FileType":"dav","path":")" + longName + R"(",
                               "CreateTime":"2020-01-02 03:04:05","ModifyTime":"2021-06-07 08:09:10"}},
        {"type":"Link","file":{"path":"ignored"}},
        {"type":"Directory","directory":{"path":"/rec","CreateTime":"2019-12-31 23:59:59"}},
        {"type":"File","file":{"path":"beyond"}}]}})"));
    EXPECT_EQ(3, request->output().nRetFileCount);
    const tagQX_REMOTE_FILE_INFO* files = request->Files();
    EXPECT_EQ(3000000000LL, files[0].nFileSize);
    EXPECT_EQ(259u, strlen(files[0].szPath));
    EXPECT_STREQ("dav", files[0].szFileType);
    EXPECT_EQ(2021u, files[0].stuModifyTime.dwYear);
    EXPECT_EQ(10u, files[0].stuModifyTime.dwSecond);
    // A third kind is counted but left as set up: zero with its size.
    EXPECT_EQ(sizeof(tagQX_REMOTE_FILE_INFO), files[1].dwSize);
    EXPECT_EQ('\0', files[1].szPath[0]);
    EXPECT_EQ(1, files[2].bDirectory);
    EXPECT_STREQ("/rec", files[2].szPath);
    EXPECT_EQ(2019u, files[2].stuCreateTime.dwYear);

    // Sizes no 64-bit count holds read as 0; reals are cut toward zero.
    auto huge = listRequest(listInput("/", 0, 0), 4);
    ASSERT_EQ(0, reply(*huge, R"({"result":true,"params":{"elementInfo":[
        {"type":"File","file":{"Size":1e300}},{"type":"File","file":{"Size":-1e300}},
        {"type":"File","file":{"Size":9.3e18}},{"type":"File","file":{"Size":1536.9}}]}})"));
    ASSERT_EQ(4, huge->output().nRetFileCount);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(0, huge->Files()[i].nFileSize) << i;
    EXPECT_EQ(1536, huge->Files()[3].nFileSize);

    auto names = listRequest(listInput("/", 1, 1), 2);
    ASSERT_EQ(0, reply(*names, R"({"result":true,"params":{"fileList":["a.wav","b.wav","c.wav"]}})"));
    EXPECT_EQ(2, names->output().nRetFileCount);
    EXPECT_STREQ("b.wav", names->Files()[1].szPath);
}

TEST(FileManagerRequests, CatalogueTexts)
{
    CReqFileManagerCreate create;
    create.SetRequestInfo(kPublic, nullptr);
    EXPECT_EQ("", textOf(create));
    create.SetRequestInfo(kPublic, "/mnt/new");
    EXPECT_TRUE(jqRequestIs(textOf(create), R"({"method":"FileManager.createDirectory","params":{"name":"/mnt/new"}})"));

    CReqFileManagerRemove remove;
    const char* names[] = {"a", "b"};
    remove.SetRequestInfo(kPublic, names, 2);
    EXPECT_TRUE(jqRequestIs(textOf(remove), R"({"method":"FileManager.removeFiles","params":{"fileName":["a","b"]}})"));
    remove.SetRequestInfo(kPublic, names, 0);
    EXPECT_TRUE(jqRequestIs(textOf(remove), R"({"method":"FileManager.removeFiles","params":{"fileName":null}})"));

    CReqFileManagerRename rename;
    rename.SetRequestInfo(kPublic, "old", "");
    EXPECT_EQ("", textOf(rename));
    rename.SetRequestInfo(kPublic, "old", "new");
    EXPECT_TRUE(jqRequestIs(textOf(rename),
                            R"({"method":"FileManager.rename","params":{"oldName":"old","newName":"new"}})"));

    CReqFileManagerSetAttribute attribute;
    tagQX_IN_SET_FILEATTRIBUTE in{sizeof in, 1, 2, 3000000000u, 0, {}};
    memset(in.szValue, 'v', sizeof in.szValue); // no terminator: 63 kept
    attribute.SetRequestInfo(kOnObject, in);
    EXPECT_TRUE(jqRequestIs(textOf(attribute), R"({"method":"FileManager.setAttribute","object":99,"params":{
        "file":{"Disk":1,"Partition":2,"Cluster":3000000000},
        "property":{"Action":"","Value":")" + std::string(63, 'v') + R"("}}})"));
    in.emAction = 1;
    attribute.SetRequestInfo(kOnObject, in);
    EXPECT_TRUE(devsdktest::jqHolds(textOf(attribute), R"(.params.property.Action == "Mark")"));

    CReqFileManagerInstance instance;
    instance.SetRequestInfo(kPublic);
    EXPECT_TRUE(jqRequestIs(textOf(instance), R"({"method":"FileManager.factory.instance","params":null})"));
    EXPECT_EQ(kUnusableReply, reply(instance, R"({"result":0})"));
    EXPECT_EQ(0, reply(instance, R"({"result":42})"));
    EXPECT_EQ(42u, instance.GetRequestInfo().nObjectId);
}

// The reply of a whole-file download: its JSON text, a zero, then the file.
std::string downloadReply(const std::string& json, const std::string& bytes)
{
    return json + std::string(1, '\0') + bytes + std::string(1, '\0');
}

TEST(FileManagerDownload, BinaryTailBecomesTheLocalFile)
{
    std::mt19937 random(5);
    std::string bytes(5000, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    const std::string expected = tempPath("download_expected.bin"), local = tempPath("download_local.bin");
    std::ofstream(expected, std::ios::binary) << bytes;

    CReqFileManagerDownload request;
    request.SetRequestInfo(kOnObject, {"/mnt/a.dav", local.c_str()});
    EXPECT_TRUE(jqRequestIs(textOf(request),
                            R"({"method":"FileManager.downloadFile","object":99,"params":{"fileName":"/mnt/a.dav"}})"));
    const std::string whole = downloadReply(R"({"result":true,"params":{"fileLength":5000}})", bytes);
    ASSERT_EQ(0, request.Deserialize(whole.data(), static_cast<int>(whole.size())));
    EXPECT_TRUE(cmpEqual(expected, local));

    // A false result and lengths outside the buffer leave the file as it was.
    for (const std::string& json : {std::string(R"({"result":false,"params":{"fileLength":5000}})"),
                                    std::string(R"({"result":true,"params":{"fileLength":-1}})"),
                                    std::string(R"({"result":true,"params":{"fileLength":5100}})"),
                                    std::string(R"({"result":true,"params":{"fileLength":2000000000}})")}) {
        const std::string text = downloadReply(json, bytes);
        EXPECT_EQ(kUnusableReply, request.Deserialize(text.data(), static_cast<int>(text.size()))) << json;
        EXPECT_TRUE(cmpEqual(expected, local)) << json;
    }
    const std::string empty = downloadReply(R"({"result":true,"params":{"fileLength":0}})", "");
    EXPECT_EQ(kFileError, request.Deserialize(empty.data(), static_cast<int>(empty.size())));
    EXPECT_EQ("0", recordtest::run("stat -c %s '" + local + "'"));

    CReqFileManagerDownload nowhere;
    nowhere.SetRequestInfo(kOnObject, {"/mnt/a.dav", "/nonexistent-dir/x.bin"});
    EXPECT_EQ(kFileError, nowhere.Deserialize(whole.data(), static_cast<int>(whole.size())));
    nowhere.SetRequestInfo(kOnObject, {"/mnt/a.dav", ""});
    EXPECT_EQ("", textOf(nowhere));
    std::remove(expected.c_str());
    std::remove(local.c_str());
}

TEST(FileManagerTransfer, PieceAndUploadTexts)
{
    tagNET_IN_DOWNLOAD_PIECE_FILE in{sizeof in, {}, 4096, 3000000000u};
    tagNET_OUT_DOWNLOAD_PIECE_FILE out{sizeof out, 0, 0, nullptr, 0};
    CReqFileManagerDownloadPiece piece;
    piece.SetRequestInfo(kOnObject, in, out);
    EXPECT_EQ("", textOf(piece));
    snprintf(in.szFileName, sizeof in.szFileName, "/mnt/b.dav");
    piece.SetRequestInfo(kOnObject, in, out);
    EXPECT_TRUE(jqRequestIs(textOf(piece), R"({"method":"FileManager.downloadPiece","object":99,"params":{
        "fileName":"/mnt/b.dav","offset":4096,"needLength":3000000000}})"));
    EXPECT_EQ(0, reply(piece, R"({"result":true,"params":{"fileLength":9000,"packetLength":512}})"));
    EXPECT_EQ(9000u, piece.Output().nFileLength);
    EXPECT_EQ(512u, piece.Output().nPacketLength);

    struct Case {
        EM_UPLOAD_STATUS status;
        const char* path;
        const char* expected;
    } cases[] = {
        {EM_UPLOAD_STATUS_NONE, nullptr, R"({"fileName":"up.bin","fileLength":5})"},
        {EM_UPLOAD_STATUS_BEGIN, "", R"({"fileName":"up.bin","fileLength":5,"Path":"","Status":"Begin"})"},
        {EM_UPLOAD_STATUS_UPLOADING, "/d", R"({"fileName":"up.bin","fileLength":5,"Path":"/d","Status":"Uploading"})"},
        {EM_UPLOAD_STATUS_END, nullptr, R"({"fileName":"up.bin","fileLength":5,"Status":"End"})"},
    };
    for (const Case& c : cases) {
        CReqFileManagerUpload upload;
        upload.SetRequestInfo(kOnObject, {"up.bin", "abcde", 5, c.path}, c.status);
        EXPECT_TRUE(jqRequestIs(textOf(upload), std::string(R"({"method":"FileManager.uploadFile","object":99,"params":)") +
                                                    c.expected + "}"))
            << c.expected;
    }
    CReqFileManagerUpload unnamed;
    unnamed.SetRequestInfo(kOnObject, {"", nullptr, 0, nullptr}, EM_UPLOAD_STATUS_END);
    EXPECT_EQ("", textOf(unnamed));
}
