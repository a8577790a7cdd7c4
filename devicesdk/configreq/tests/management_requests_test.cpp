#include <gtest/gtest.h>

#include <memory>

#include "AdapterTestSupport.h"
#include "configreq/ReqConfigChange.h"
#include "configreq/ReqConfigInstance.h"
#include "configreq/ReqConfigPack.h"
#include "configreq/ReqConfigRestore.h"
#include "rpc/ListRequests.h"


TEST(ConfigManagement, AttachDetachAndNotify)
{
    ReqAttachConfigChange attach;
    attach.SetRequestInfo({5, 299, 0}, tagNET_IN_ATTACH_CONFIGCHANNGE{32, "Encode", nullptr, nullptr});
    EXPECT_TRUE(jqTrue(textOf(attach), R"(.method == "configManager.attach" and .params == {"name":"Encode","proc":302})"));
    ReqDetachConfigChange detach;
    detach.SetRequestInfo({5, 300, 0}, "Encode", -2);
    EXPECT_TRUE(jqTrue(textOf(detach), R"(.params == {"name":"Encode","proc":-2})"));

    tagNET_IN_ATTACH_CONFIGCHANNGE from{24, "Record", nullptr, reinterpret_cast<void*>(1)};
    tagNET_IN_ATTACH_CONFIGCHANNGE to{32, nullptr, nullptr, nullptr};
    ReqAttachConfigChange::InterfaceParamConvert(&from, &to);
    EXPECT_STREQ(to.szName, "Record");
    EXPECT_EQ(to.dwUser, nullptr); // beyond the smaller size

    const struct {
        const char* push;
        unsigned int result;
    } pushes[] = {
        {R"({"method":"client.notifyConfigChange","params":{}})", 0},
        {R"({"method":"client.notifyConfigChangeEx"})", 0x80000015},
        {R"({"method":"Client.NotifyConfigChange"})", 0x80000015},
        {"not json", 0x80000015},
    };
    for (const auto& p : pushes) {
        ReqConfigChangeNotify notify;
        EXPECT_EQ(static_cast<unsigned>(notify.Deserialize(p.push, 0)), p.result) << p.push;
    }
}

TEST(ConfigManagement, InstancesOldAndNew)
{
    CReqConfigInstance instance;
    instance.SetRequestInfo(3, 4);
    EXPECT_TRUE(jqTrue(textOf(instance), R"(. == {"id":4,"method":"configManager.factory.instance","session":3})"));
    EXPECT_EQ(instance.Deserialize(R"({"result":77})", 0), 0);
    EXPECT_EQ(instance.GetInstance(), 77u);
    EXPECT_EQ(static_cast<unsigned>(instance.Deserialize(R"({"result":0})", 0)), 0x80000015u);
    // 0x11030001 (285409281) maps to 0x80000007.
    EXPECT_EQ(static_cast<unsigned>(instance.Deserialize(R"({"result":0,"error":{"code":285409281}})", 0)), 0x80000007u);

    CReqConfigDestroy destroy;
    destroy.SetRequestInfo(3, 5, 77);
    EXPECT_TRUE(jqTrue(textOf(destroy), R"(. == {"id":5,"method":"configManager.destroy","object":77,"session":3})"));
    EXPECT_EQ(destroy.Deserialize(R"({"result":true})", 0), 0);
    EXPECT_EQ(static_cast<unsigned>(destroy.Deserialize("{", 0)), 0x80000015u);

    CReqConfigInstanceNew created;
    EXPECT_TRUE(jqTrue(textOf(created), R"(.params == null and .method == "configManager.factory.instance")"));
    EXPECT_EQ(created.Deserialize(R"({"result":9})", 0), 0);
    EXPECT_EQ(created.GetInstance(), 9u);
    EXPECT_EQ(static_cast<unsigned>(created.Deserialize(R"({"result":0})", 0)), 0x80000015u);
}

TEST(ConfigManagement, MemberNames)
{
    CReqConfigGetMemberNames names;
    names.SetRequestInfo({1, 2, 3}, nullptr);
    EXPECT_TRUE(jqTrue(textOf(names), R"(.params == {"name":""} and .object == 3)"));
    names.names = {"old"};
    EXPECT_EQ(names.Deserialize(R"({"result":true,"params":{"names":[]}})", 0), 0);
    EXPECT_TRUE(names.names.empty());
    EXPECT_EQ(names.Deserialize(R"({"result":true,"params":{"names":["a",5]}})", 0), 0);
    EXPECT_EQ(names.names, (std::list<std::string>{"a", ""}));
    EXPECT_NE(names.Deserialize(R"({"result":false,"params":{"names":["b"]}})", 0), 0);
    EXPECT_EQ(names.names.size(), 2u);
}

TEST(ConfigManagement, PackExportAndImport)
{
    // The JSON text, its terminator and what follows: 30 bytes in all, the
    // pack taken from bytes 19 to 28.
    std::string reply = R"({"params":{"length":10}})";
    reply += '\0';
    reply += "ABCD";
    reply += '\0';
    ASSERT_EQ(reply.size(), 30u);
    char pack[16] = {};
    CReqConfigPackExport exported;
    exported.SetRequestInfo({1, 2, 0}, pack, 10);
    EXPECT_EQ(exported.Deserialize(reply.data(), 30), 0);
    EXPECT_EQ(std::string(pack, 10), reply.substr(19, 10));
    EXPECT_EQ(exported.GetPackLength(), 10);

    const struct {
        int capacity, total;
        const char* reply;
        unsigned int result;
    } cases[] = {
        {9, 30, nullptr, 0x80000016},
        {64, 30, R"({"result":true,"params":{"length":30}})", 0x80000015},
        {64, 30, R"({"result":true,"params":{"length":-1}})", 0x80000015},
        {64, 30, R"({"result":false})", 0x80000015},
    };
    for (const auto& c : cases) {
        CReqConfigPackExport request;
        std::vector<char> buffer(static_cast<size_t>(c.capacity));
        request.SetRequestInfo({1, 2, 0}, buffer.data(), c.capacity);
        std::string text = c.reply ? std::string(c.reply) : reply;
        text.resize(static_cast<size_t>(c.total), '\0');
        EXPECT_EQ(static_cast<unsigned>(request.Deserialize(text.data(), c.total)), c.result) << (c.reply ? c.reply : "");
    }
    CReqConfigPackExport noBuffer;
    EXPECT_EQ(noBuffer.Deserialize(reply.data(), 30), -1);

    CReqConfigPackImport imported;
    imported.SetRequestInfo({1, 2, 0}, 4096);
    EXPECT_TRUE(jqTrue(textOf(imported), R"(.params == {"length":4096})"));
}

TEST(ConfigManagement, RestoreNames)
{
    CReqConfigRestore restore;
    restore.SetRequestInfo({1, 2, 7}, "Encode && Record&&");
    EXPECT_TRUE(jqTrue(textOf(restore), R"(.params.names == ["Encode","Record",""] and .object == 7)"));
    CReqConfigRestore none;
    EXPECT_EQ(textOf(none), "(none)");
    none.SetRequestInfo({1, 2, 7}, "");
    EXPECT_EQ(textOf(none), "(none)");

    tagNET_CTRL_RESTORE_EXCEPT from{132, {}};
    memset(from.szCfgNames, 'a', sizeof from.szCfgNames);
    tagNET_CTRL_RESTORE_EXCEPT to{132, {}};
    CReqConfigRestoreExcept::InterfaceParamConvert(&from, &to);
    EXPECT_EQ(std::string(to.szCfgNames), std::string(127, 'a'));
    tagNET_CTRL_RESTORE_EXCEPT older{131, {'x', 0}};
    tagNET_CTRL_RESTORE_EXCEPT empty{132, {}};
    CReqConfigRestoreExcept::InterfaceParamConvert(&older, &empty);
    CReqConfigRestoreExcept except;
    except.SetRequestInfo({1, 2, 7}, empty.szCfgNames);
    EXPECT_EQ(textOf(except), "(none)");
    except.SetRequestInfo({1, 2, 7}, "VideoColor");
    EXPECT_TRUE(jqTrue(textOf(except), R"(.method == "configManager.restoreExcept" and .params.names == ["VideoColor"])"));
}
