// The organisation tree on an object made for each call: the caller's
// arrays at their first element's size, never past their capacity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatrixFixture.h"
#include "status/OrganizationRequests.h"

using matrixtest::Device;
using matrixtest::kBadParam;
using matrixtest::kNotSupported;
using matrixtest::kWait;

TEST(MatrixOrganization, NodesAndResultsStayInsideTheCallersArrays)
{
    Device d;
    d.script.offer({"OrganizationManager.getNodes", "OrganizationManager.addNodes", "OrganizationManager.factory.instance"});
    d.script.answerJson("OrganizationManager.factory.instance", R"({"result":4})");
    d.script.answerJson("OrganizationManager.destroy", R"({"result":true})");
    d.script.answerJson("OrganizationManager.getNodes", R"({"result":true,"params":{"nodes":[
        {"Type":"Directory","Directory":{"Name":"a"}},{"Type":"Directory","Directory":{"Name":"b"}},
        {"Type":"Directory","Directory":{"Name":"c"}}]}})");
    d.script.answerJson("OrganizationManager.addNodes", R"({"result":true,"params":{"nodes":[{"result":0,"path":"/x/1"}]}})");
    d.script.start();

    // Elements larger than the SDK's own: the nodes land at the caller's stride.
    struct Wider {
        tagQX_ORGANIZATION_NODE node;
        char tail[16];
    } nodes[3] = {};
    for (Wider& w : nodes) w.node.dwSize = sizeof(Wider);
    tagQX_IN_ORGANIZATION_GET_NODES in{sizeof in, "/", 1};
    tagQX_OUT_ORGANIZATION_GET_NODES out{sizeof out, &nodes[0].node, 2, 0};
    EXPECT_EQ(0, d.matrix.OrganizationGetNodes(d.login(), &in, &out, kWait));
    EXPECT_EQ(2, out.nRetNodeNum);
    EXPECT_EQ(std::string(16, '\0'), std::string(nodes[0].tail, 16));
    EXPECT_EQ(0u, nodes[2].node.emNodeType) << "nothing past the capacity";
    out.nMaxNodeNum = 0;
    EXPECT_EQ(0, d.matrix.OrganizationGetNodes(d.login(), &in, &out, kWait));
    EXPECT_EQ(0, out.nRetNodeNum);
    EXPECT_EQ(2u, d.count("OrganizationManager.destroy"));

    out.pstuNodes = nullptr;
    EXPECT_EQ(kBadParam, d.matrix.OrganizationGetNodes(d.login(), &in, &out, kWait));
    tagQX_ORGANIZATION_ADD_NODE_PARAM add{};
    add.dwSize = sizeof add;
    tagQX_IN_ORGANIZATION_ADD_NODES addIn{sizeof addIn, "/x", &add, 1};
    tagQX_OUT_ORGANIZATION_ADD_NODES addOut{sizeof addOut, nullptr, 1, 0};
    EXPECT_EQ(kBadParam, d.matrix.OrganizationAddNodes(d.login(), &addIn, &addOut, kWait));
    EXPECT_EQ(2u, d.count("OrganizationManager.factory.instance")) << "refused before any object";
    tagQX_ORGANIZATION_ADD_NODE_RESULT result{};
    result.dwSize = sizeof result;
    addOut.pstuResults = &result;
    EXPECT_EQ(0, d.matrix.OrganizationAddNodes(d.login(), &addIn, &addOut, kWait));
    EXPECT_EQ(1, addOut.nRetResult);
    EXPECT_STREQ("/x/1", result.szPath);
    EXPECT_EQ("/x", d.script.sentOf("OrganizationManager.addNodes")[0].first["params"]["path"].asString());

    tagQX_IN_ORGANIZATION_SET_NODE set{};
    set.dwSize = sizeof set;
    set.pszPath = "/x";
    EXPECT_EQ(kNotSupported, d.matrix.OrganizationSetNode(d.login(), &set, nullptr, kWait));
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests()));
}
