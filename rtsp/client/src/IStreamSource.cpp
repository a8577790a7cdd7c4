// What a stream source offers when its kind does not implement an operation.
#include "Stream/IStreamSource.h"

#include "Infra/Error.h"

namespace Velkor {
namespace Stream {

namespace {
const int kUnsupported = 0x10030010;

IStreamSource* noSource()
{
    Infra::setLastError(kUnsupported);
    return nullptr;
}
} // namespace

using Component::Detail::unsupportedOperation;

IStreamSource* IStreamSource::IFactory::instance(int, int, const char*) { return noSource(); }
IStreamSource* IStreamSource::IFactory::create(const char*, const char*) { return noSource(); }
IStreamSource* IStreamSource::IFactory::create(const Json::Value&, const char*) { return noSource(); }

bool IStreamSource::pause() { return unsupportedOperation(); }
bool IStreamSource::resume() { return unsupportedOperation(); }
bool IStreamSource::setSpeed(float) { return unsupportedOperation(); }
bool IStreamSource::seek(int, SeekPosition) { return unsupportedOperation(); }
bool IStreamSource::seekByTime(const Infra::CTime&) { return unsupportedOperation(); }
bool IStreamSource::stepFrame(int, bool) { return unsupportedOperation(); }
bool IStreamSource::getTime(Infra::CTime&) { return unsupportedOperation(); }
bool IStreamSource::getSpeed(float&) { return unsupportedOperation(); }
bool IStreamSource::getError(int&) { return unsupportedOperation(); }
bool IStreamSource::setOptions(const Json::Value&) { return unsupportedOperation(); }
bool IStreamSource::seekBySeconds(int, SeekPosition) { return unsupportedOperation(); }
bool IStreamSource::setIFrame() { return unsupportedOperation(); }
bool IStreamSource::limit(const Infra::CTime&, const Infra::CTime&) { return unsupportedOperation(); }
bool IStreamSource::getPacketType(int&) { return unsupportedOperation(); }
bool IStreamSource::getEncodeFormat(Json::Value&) { return unsupportedOperation(); }
bool IStreamSource::newPlay() { return unsupportedOperation(); }

} // namespace Stream
} // namespace Velkor
