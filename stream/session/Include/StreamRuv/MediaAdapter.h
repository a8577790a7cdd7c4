#pragma once
// An optional transform that a transport channel or transformat passes the
// frames of each track through (protection, replay headers). Tracks are
// interleave channels divided by two.

namespace Velkor {
namespace StreamRuv {

class CMediaFrame;

class IMediaAdapterParameter {
public:
    virtual ~IMediaAdapterParameter() {}
};

class IMediaAdapter {
public:
    virtual ~IMediaAdapter() {}
    virtual int setParameter(const IMediaAdapterParameter& param) = 0;
    // 1: output is ready for get; 0: nothing to change; -1: failure.
    virtual int put(int track, const CMediaFrame& frame) = 0;
    // -1: nothing more.
    virtual int get(int track, CMediaFrame& frame) = 0;
    virtual int getParam(int track, unsigned short& seq, unsigned& rtpTime, unsigned& ssrc) = 0;
    virtual void destroy() = 0;
};

} // namespace StreamRuv
} // namespace Velkor
