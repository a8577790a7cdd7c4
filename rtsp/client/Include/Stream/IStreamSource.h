#pragma once
// A stream-source component: a place frames come from (a live channel, a
// recording) that several consumers attach to. Sources are made by the
// factories of interface "StreamSource"; the class id picks the kind.

#include "Component/ComponentHelper.h"
#include "Infra/Function.h"
#include "Infra/Time.h"
#include "StreamRuv/MediaFrame.h"

namespace Json {
class Value;
}

namespace Velkor {
namespace Stream {

enum SeekPosition { seekBegin = 0, seekCurrent = 1, seekEnd = 2 };

class IStreamSource : public Component::IUnknown {
public:
    typedef Infra::TFunction1<void, const CMediaFrame&> FrameProc;

    // One factory per class id; each kind answers the creation it offers,
    // the others answer null with the last error 0x10030010.
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "StreamSource"; }
        // The shared source of a channel (0-based) and stream type.
        virtual IStreamSource* instance(int channel, int streamType, const char* protocol);
        // A new source for a path on the server, or for a JSON description.
        virtual IStreamSource* create(const char* path, const char* protocol);
        virtual IStreamSource* create(const Json::Value& description, const char* protocol);
    };

    // Attaches a consumer; the first one starts the stream.
    virtual bool start(FrameProc proc) = 0;
    // Detaches a consumer; the last one stops the stream.
    virtual bool stop(FrameProc proc) = 0;

    // What a kind does not offer sets the last error 0x10030010 and answers false.
    virtual bool pause();
    virtual bool resume();
    virtual bool setSpeed(float speed);
    virtual bool seek(int offset, SeekPosition position);
    virtual bool seekByTime(const Infra::CTime& time);
    virtual bool stepFrame(int count, bool forward);
    virtual bool getTime(Infra::CTime& time);
    virtual bool getSpeed(float& speed);
    virtual bool getError(int& error);
    virtual bool setOptions(const Json::Value& options);
    virtual bool seekBySeconds(int seconds, SeekPosition position);
    virtual bool setIFrame();
    // What a recorded-media source adds: playback limited to a span, the
    // type of the packet last delivered (1: the recording's last), the
    // recording's encode format, and playing anew for a new request.
    virtual bool limit(const Infra::CTime& start, const Infra::CTime& end);
    virtual bool getPacketType(int& type);
    virtual bool getEncodeFormat(Json::Value& format);
    virtual bool newPlay();
};

} // namespace Stream
} // namespace Velkor
