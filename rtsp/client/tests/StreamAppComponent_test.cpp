// The component library's start: every family it can reach is registered
// under its interface and class id, and a second start changes nothing.

#include "StreamApp/StreamAppComponent.h"

#include "Component/ComponentHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velkor::Component;

namespace {

IFactoryUnknown* lookup(const char* iid, const char* clsid)
{
    IClient* none = nullptr;
    return Detail::CComponentHelper::getComponentFactory(iid, clsid, ServerInfo::none, none);
}

TEST(StreamAppComponent, RegistersEachFamilyOnceUnderItsIds)
{
    const std::vector<std::pair<const char*, const char*>> ids = {
        {"StreamApp", "Local"},
        {"StreamSource", "Rtsp.MediaRealStream"},
        {"StreamSource", "Rtsp.MediaFileStream"},
        {"Client", "Rtsp"},
        {"Talkback", "Local"},
        {"IStreamRuvStreamParseCreater", "Local"},
        {"IClientEncryptCreater", "Local"},
    };
    Velkor::StreamApp::initStreamAppComponentLibrary();
    std::vector<IFactoryUnknown*> first;
    for (const auto& id : ids) {
        IFactoryUnknown* factory = lookup(id.first, id.second);
        ASSERT_NE(factory, nullptr) << id.first << "/" << id.second;
        EXPECT_STREQ(factory->clsid(), id.second);
        first.push_back(factory);
    }
    EXPECT_NE(first[1], first[2]) << "one interface, two kinds of source";

    Velkor::StreamApp::initStreamAppComponentLibrary();
    for (size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(lookup(ids[i].first, ids[i].second), first[i]) << ids[i].first;
}

} // namespace
