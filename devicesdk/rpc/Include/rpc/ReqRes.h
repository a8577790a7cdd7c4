// Typed request instances: a request over an input and an output structure
// whose "params" are written by `serialize` of the input and read by
// `deserialize` of the output. Include where requests are built: this brings
// in the JSON value.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"
#include "rpc/ParamConvert.h"

// Requests without input or output: <false> writes and reads nothing
// ("params" : null), <true> carries one channel number.
template <bool WithChannel>
struct reqres_default;
template <>
struct reqres_default<false> {};
template <>
struct reqres_default<true> {
    int nChannel;
};

inline bool serialize(const reqres_default<false>&, DuzADE::Json::Value&)
{
    return true;
}
inline bool deserialize(const DuzADE::Json::Value&, reqres_default<false>&)
{
    return true;
}
inline bool serialize(const reqres_default<true>& in, DuzADE::Json::Value& params)
{
    params["channel"] = in.nChannel;
    return true;
}

template <class In, class Out>
class CReqRes : public IREQ {
public:
    explicit CReqRes(const std::string& method)
        : IREQ(method.c_str()), m_pIn(newZeroed<In>()), m_pOut(newZeroed<Out>())
    {
    }
    In& input() { return *m_pIn; }
    Out& output() { return *m_pOut; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override { return serialize(*m_pIn, root["params"]); }
    bool OnDeserialize(const DuzADE::Json::Value& root) override
    {
        return deserialize(root["params"], *m_pOut); // const access creates nothing
    }

private:
    template <class T>
    static std::unique_ptr<T> newZeroed()
    {
        static_assert(std::is_trivially_copyable<T>::value, "request structures are plain");
        auto p = std::make_unique<T>();
        memset(static_cast<void*>(p.get()), 0, sizeof(T));
        if constexpr (HasDwSize<T>::value) p->dwSize = sizeof(T);
        return p;
    }
    std::unique_ptr<In> m_pIn;
    std::unique_ptr<Out> m_pOut;
};
