// Typed request instances: a request over an input and an output structure
// whose "params" are written by `serialize` of the input and read by
// `deserialize` of the output. Include where requests are built: this brings
// in the JSON value.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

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

// How an instance writes "params" and reads the reply's: None leaves "params"
// null (and reads nothing), Ser and Des call the free serialize and
// deserialize of the structure, Chan writes the input's channel alone and
// ChanSer the channel, then the structure; Proc is the attach form, ChanProc
// the attach form of one channel.
enum class ParamsKind { None, Ser, Chan, ChanSer, Proc, ChanProc };
enum class ReplyKind { None, Des };
template <class In>
struct reqres_params {
    static constexpr ParamsKind kind = ParamsKind::Ser;
};
template <class Out>
struct reqres_reply {
    static constexpr ReplyKind kind = ReplyKind::Des;
};
template <>
struct reqres_params<reqres_default<true>> {
    static constexpr ParamsKind kind = ParamsKind::Chan;
};
template <>
struct reqres_params<reqres_default<false>> {
    static constexpr ParamsKind kind = ParamsKind::None;
};
template <>
struct reqres_reply<reqres_default<false>> {
    static constexpr ReplyKind kind = ReplyKind::None;
};

// An attach request's input: "params" holds {"proc": session XOR id}, the
// number the device's later notifications name.
template <bool WithChannel>
struct Request_attach;
template <>
struct Request_attach<false> {};
template <>
struct Request_attach<true> {
    int nChannel;
};
template <bool WithChannel>
struct reqres_params<Request_attach<WithChannel>> {
    static constexpr ParamsKind kind = WithChannel ? ParamsKind::ChanProc : ParamsKind::Proc;
};

// "channel": the structure's first number after its size member (the only
// one of reqres_default<true>).
template <class In>
void serialize_channel(const In& in, DuzADE::Json::Value& params)
{
    int channel = 0;
    memcpy(&channel, reinterpret_cast<const char*>(&in) + (HasDwSize<In>::value ? 4 : 0), sizeof channel);
    params["channel"] = channel;
}

// A reply reader that also sees the request, for replies whose caller's
// arrays carry no capacity of their own: the request's count bounds them.
template <class In, class Out, class = void>
struct HasBoundedDeserialize : std::false_type {};
template <class In, class Out>
struct HasBoundedDeserialize<In, Out,
                             std::void_t<decltype(deserialize(std::declval<const DuzADE::Json::Value&>(),
                                                              std::declval<const In&>(), std::declval<Out&>()))>>
    : std::true_type {};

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
    bool OnSerialize(DuzADE::Json::Value& root) override
    {
        constexpr ParamsKind kind = reqres_params<In>::kind;
        DuzADE::Json::Value& params = root["params"];
        if constexpr (kind == ParamsKind::Chan || kind == ParamsKind::ChanSer || kind == ParamsKind::ChanProc)
            serialize_channel(*m_pIn, params);
        if constexpr (kind == ParamsKind::Proc || kind == ParamsKind::ChanProc) params["proc"] = m_nSession ^ m_nId;
        if constexpr (kind == ParamsKind::Ser || kind == ParamsKind::ChanSer) return serialize(*m_pIn, params);
        return true;
    }
    bool OnDeserialize(const DuzADE::Json::Value& root) override
    {
        if constexpr (reqres_reply<Out>::kind == ReplyKind::Des && HasBoundedDeserialize<In, Out>::value)
            return deserialize(root["params"], *m_pIn, *m_pOut);
        else if constexpr (reqres_reply<Out>::kind == ReplyKind::Des)
            return deserialize(root["params"], *m_pOut); // const access creates nothing
        return true;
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
