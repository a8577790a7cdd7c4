// The page's port-mapping calls, answered by the placeholder P2P client.
#include "MainFrameCommands.h"

#include "QMainFrame.h"

using namespace MainFrameArgs;

namespace {

// The members are read without a presence check: absent, or of another
// kind, or in a root that is no object, they read as empty text or 0.

// False (with the failed reply) when the parameters are no JSON.
bool parsed(const QString& params, Json::Value* root, QString& reply) {
    if (CommandJson::parse(params, root))
        return true;
    reply = CommandJson::kFailed;
    return false;
}

}  // namespace

MainFrameCommandTable MainFrameCommandFamilies::P2P() {
    static const MainFrameCommand kCommands[] = {
        {"InitP2P",
         [](QMainFrame& f, const QString& p, QString& r) {
             Json::Value root;
             if (parsed(p, &root, r))
                 f.m_p2pClient.Init(text(root, "svrip"), integer(root, "svrport"), text(root, "passwordkey"));
         },
         false},
        {"PortN",
         [](QMainFrame& f, const QString& p, QString& r) {
             Json::Value root;
             if (parsed(p, &root, r))
                 f.m_p2pClient.PortN(text(root, "deviceid"), integer(root, "targetport"));
         },
         false},
        {"AddPort",
         [](QMainFrame& f, const QString& p, QString& r) {
             Json::Value root;
             if (!parsed(p, &root, r))
                 return;
             int localPort = 0;
             f.m_p2pClient.AddPort(text(root, "deviceid"), integer(root, "targetport"), localPort);
             r = decimal(localPort);
         },
         false},
    };
    return commandTable(kCommands);
}
