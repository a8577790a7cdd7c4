// The classes of user rights a device reports ("userAuth" "getClassify"):
// authority and class names to their numbers, per-channel rights included.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "rpc/ReqRes.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/DeviceSdk.h"

static_assert(sizeof(tagNET_OUT_GET_AUTHORITY_INFO_LIST) == 35848, "the authority list's layout");

template <>
struct reqres_params<tagNET_IN_GET_AUTHORITY_INFO_LIST> {
    static constexpr ParamsKind kind = ParamsKind::None;
};

// The two fixed tables, filled when the library loads and only read after.
class CAuthority {
public:
    CAuthority();
    int GetMainAuthority(const std::string& name) const;
    // A per-channel right ("Monitor_3") gives its "_xx" row and the channel;
    // anything else leaves the channel -1.
    int GetSubAuthority(const std::string& name, int& channel) const;

private:
    std::map<std::string, int> m_mainAuthority;
    std::map<std::string, int> m_subAuthority;
};
extern const CAuthority g_Authority;

// "list": {authority name: class name, ...}, the first 256 in member order;
// without "list" nothing is touched.
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_AUTHORITY_INFO_LIST& out);
