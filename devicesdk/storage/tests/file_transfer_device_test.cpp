// File transfers against the scripted stand-in device: a whole-file
// download whose bytes follow the reply's JSON text, and an upload in
// pieces whose bytes the device received, both compared with cmp.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

#include "ManagerTestSupport.h"
#include "RecordTestSupport.h"
#include "ScriptedDevice.h"
#include "manager/Manager.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ReqPublicParam.h"
#include "storage/FileManagerRequests.h"
#include "devicesdk/SdkTestCodes.h"

namespace {

using recordtest::cmpEqual;
using recordtest::randomBytes;
using sdktest::kWait;

struct Device {
    Device() : script(fake) { login = mgrtest::loginOverFake(g_Manager, fake); }
    ~Device() { g_Manager.Uninit(); }
    int send(IPDU& request)
    {
        auto* matrix = dynamic_cast<CMatrixFunMdl*>(g_Manager.Module(ModuleSlot::MatrixFunMdl));
        const tagReqPublicParam pub = GetReqPublicParam(reinterpret_cast<long>(login), 17, kJsonRpcChannelKind);
        static_cast<IREQ&>(request).SetRequestInfo(pub);
        return matrix->BlockCommunicate(login, &request, pub.nRequestId >> 8, kWait, 0, binary, binaryLength, 1);
    }
    devsdktest::FakeDevice fake;
    devsdktest::ScriptedDevice script;
    afk_device_s* login = nullptr;
    unsigned char* binary = nullptr;
    unsigned int binaryLength = 0;
};

} // namespace

TEST(FileTransferDevice, WholeFileDownloadWritesTheReplysBytes)
{
    Device d;
    ASSERT_NE(nullptr, d.login);
    const std::string bytes = randomBytes(5000, 9);
    d.script.answerJson("FileManager.downloadFile", R"({"result": true, "params": {"fileLength": 5000}})", bytes);
    d.script.start();
    const std::string expected = testing::TempDir() + "/device_download_expected.bin";
    const std::string local = testing::TempDir() + "/device_download_local.bin";
    std::ofstream(expected, std::ios::binary) << bytes;
    CReqFileManagerDownload request;
    request.SetRequestInfo({}, {"/mnt/a.dav", local.c_str()});
    ASSERT_EQ(0, d.send(request));
    EXPECT_TRUE(cmpEqual(expected, local));
    std::remove(expected.c_str());
    std::remove(local.c_str());
}

TEST(FileTransferDevice, UploadInPiecesReachesTheDeviceWhole)
{
    Device d;
    ASSERT_NE(nullptr, d.login);
    d.script.answerJson("FileManager.uploadFile", R"({"result": true})");
    d.script.start();
    const std::string bytes = randomBytes(10000, 4);
    const std::string expected = testing::TempDir() + "/device_upload_expected.bin";
    const std::string received = testing::TempDir() + "/device_upload_received.bin";
    std::ofstream(expected, std::ios::binary) << bytes;

    const auto upload = [&](EM_UPLOAD_STATUS status, const std::string& piece, const char* folder) {
        CReqFileManagerUpload request;
        request.SetRequestInfo({}, {"up.bin", piece.data(), static_cast<uint32_t>(piece.size()), folder}, status);
        d.binary = reinterpret_cast<unsigned char*>(const_cast<char*>(piece.data()));
        d.binaryLength = static_cast<unsigned int>(piece.size());
        return d.send(request);
    };
    ASSERT_EQ(0, upload(EM_UPLOAD_STATUS_BEGIN, "", "/mnt/up"));
    const size_t pieceLength = 4096;
    for (size_t at = 0; at < bytes.size(); at += pieceLength)
        ASSERT_EQ(0, upload(EM_UPLOAD_STATUS_UPLOADING, bytes.substr(at, pieceLength), nullptr));
    ASSERT_EQ(0, upload(EM_UPLOAD_STATUS_END, "", nullptr));

    const auto sent = d.script.sentOf("FileManager.uploadFile");
    ASSERT_EQ(5u, sent.size());
    std::string joined;
    for (const auto& request : sent) joined += request.second;
    std::ofstream(received, std::ios::binary) << joined;
    EXPECT_TRUE(cmpEqual(expected, received));
    EXPECT_EQ("Begin", sent.front().first["params"]["Status"].asString());
    EXPECT_EQ("/mnt/up", sent.front().first["params"]["Path"].asString());
    EXPECT_EQ(1808u, sent[3].first["params"]["fileLength"].asUInt());
    EXPECT_EQ("End", sent.back().first["params"]["Status"].asString());

    // Whole, in one request: no status and no path.
    ASSERT_EQ(0, upload(EM_UPLOAD_STATUS_NONE, bytes, nullptr));
    const auto whole = d.script.sentOf("FileManager.uploadFile").back();
    EXPECT_EQ(bytes, whole.second);
    EXPECT_FALSE(whole.first["params"].isMember("Status"));
    EXPECT_FALSE(whole.first["params"].isMember("Path"));
    std::remove(expected.c_str());
    std::remove(received.c_str());
}
