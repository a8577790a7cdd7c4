// Exported functions that take an operation code with untyped input and
// output: one static table per enumeration maps the code to a service, a
// method and a handler that knows the two structures; one dispatcher does the
// checks, the lookup, the call through a protocol manager of the row's
// service and the BOOL-and-last-error result.
#pragma once

#include <cstddef>
#include <map>
#include <string>

class CProtocolManager;

// The enumerations whose codes select a row (their value names are the
// exported headers' business; the tables hold the codes).
enum _CtrlType : int {};
enum NET_STARTFIND : int {};
enum NET_DOFIND : int {};
enum NET_STOPFIND : int {};
enum tagEM_NET_WIDE_VIEW_CTRL : int {};
enum tagEM_DEV_SPECIAL_CTRL_TYPE : int {};
enum tagARMCTRLTYPE_SET : int {};
enum tagARMCTRLTYPE_GET : int {};
enum tagEM_MSGROUP_OPERATE_TYPE : int {};
enum tagNET_EM_NOTIFY_TYPE : int {};
enum tagEM_TESTOSD_OPERATE_TYPE : int {};

using ReqResHandler = int (*)(CProtocolManager& manager, const std::string& method, const void* in, void* out);

struct ReqRes_mapped {
    char szObject[64];
    char szMethod[64];
    ReqResHandler handler;
};

// One row as the tables hold it.
struct ReqRes_row {
    int nCode;
    int nZero;
    char szObject[64];
    char szMethod[64];
    ReqResHandler handler;
};
static_assert(offsetof(ReqRes_row, szObject) == 8 && offsetof(ReqRes_row, szMethod) == 72 &&
                  offsetof(ReqRes_row, handler) == 136,
              "the row layout");

bool insert_info(const ReqRes_row* first, const ReqRes_row* last, std::map<int, ReqRes_mapped>& map);

// The map of one enumeration's table, built once on first use.
template <class Enum, class Key = int, class Value = ReqRes_mapped>
class Static_info_map {
public:
    static const Static_info_map& get();
    // False (and a log line) when the code has no row.
    bool find(Key code, Value& row) const;

private:
    std::map<Key, Value> m_map;
};

// 1 when the request succeeded; 0 with the calling thread's last error set.
template <class Enum>
int reqres_invoke_with_emun(long lLoginID, int code, const void* in, void* out, int nWaitTime);

// 1, or 0 with CLIENT_ERR_INVALID_PARAM (null pointer, negative wait) or CLIENT_ERR_INVALID_HANDLE
// (login not accepted) as last error; on 1 the call holds a login reference.
int pre_reqres(long lLoginID, const void* in, void* out, int nWaitTime);
// Releases the login reference; 1 for a result not negative, else 0 with it
// as last error.
int post_reqres(long lLoginID, int result);
