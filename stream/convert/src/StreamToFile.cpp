/*
 * Converts a stream, put in piece by piece, into a file or into a caller's callback, and supplies
 * the name tables and start-up registration for the converter components. One of the open calls
 * has to succeed before put, which hands the bytes to the shared file target; close then ends the
 * output. The lookup functions turn format names into the numeric codes that the conversions are
 * opened with. The library's init function registers the three component factories and sets the
 * error texts.
 */
#include "StreamConvertor/StreamConvertorComponent.h"

#include "ConvertorData.h"
#include "FileTarget.h"

#include "Infra/Error.h"
#include "Infra/Version.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace Velkor {
namespace StreamConvertor {

namespace {

class CStreamToFile : public TFileTargetComponent<IStreamToFile> {
public:
    CStreamToFile(const char* sourceName, const char* targetName) : TFileTargetComponent(sourceName, targetName) {}

    bool open(const char* path) override { return m_target.OpenFile(path); }
    bool open(ConvertorDataProc proc) override { return m_target.OpenProc(proc); }

    // Only a failure inside the target sets the last error, with the target's result as the code.
    // Null data, zero length or a target that is not open return false and leave the last error as
    // it was.
    bool put(const void* data, unsigned int length) override
    {
        if (!data || length == 0 || !m_target.IsOpen())
            return false;
        const unsigned result = m_target.Input(data, length);
        if (result != SC_OK) {
            Infra::setLastError(static_cast<int>(result));
            return false;
        }
        return true;
    }

    bool close() override
    {
        // End has to run while the target is still open, so it comes before Close. Closing when
        // nothing is open does nothing and still reports true, so a repeated close does no harm.
        if (m_target.IsOpen()) {
            m_target.End();
            m_target.Close();
        }
        return true;
    }

    bool setExceptionProc(ConvertorExceptionProc proc) override { return m_target.SetExceptionProc(proc); }
};

} // namespace

Infra::CVersion ConvertorVersion()
{
    return Infra::CVersion("Application", 1, 0, 0, "$Rev: 23572 $", "Apr 27 2017");
}

// Compares with the two listed spellings exactly: "ts" and "TS" match, "Ts" gives `otherwise`, and
// so does a null name.
int LookupName(const NameCode* table, size_t count, const char* name, int otherwise)
{
    if (!name)
        return otherwise;
    for (size_t i = 0; i < count; ++i)
        if (std::strcmp(name, table[i].first) == 0 || std::strcmp(name, table[i].second) == 0)
            return table[i].code;
    return otherwise;
}

void RegisterStreamToFileFactory()
{
    RegisterLocalFactory<IStreamToFile, CStreamToFile>();
}

int SourceParserType(const char* name)
{
    // An unknown or null name gives 0, not -1 as for the targets. The 20 of "rtp" is also tested
    // by number in StreamConvParams.cpp.
    static const NameCode sources[] = {
        {"ts", "TS", 12},         {"rtp", "RTP", 20},           {"PS", "ps", 7},
        {"KAV", "kav", 8},        {"avi", "AVI", 14},           {"RAW264", "raw264", 22},
        {"RAW265", "raw265", 23}, {"RAWMPEG4", "rawmpeg4", 21}, {"RAWMPEG2", "rawmpeg2", 25},
        {"QXPT", "qxpt", 3},      {"NEW", "new", 4},            {"HB", "hb", 5},
        {"RAW", "raw", 11},       {"CGI", "cgi", 16},           {"WAV", "wav", 17},
        {"FLV", "flv", 18},       {"HIKPS", "hikps", 145},      {"liyuan", "LIYUAN", 147},
        {"ZWSJ", "zwsj", 142},    {"STAR", "star", 146}};
    return LookupName(sources, sizeof(sources) / sizeof(sources[0]), name, 0);
}

int FileTargetType(const char* name)
{
    // These codes are a separate set from those of StreamTargetType: "flv" is 6 here and 9 there,
    // so the two lookups cannot stand in for each other.
    static const NameCode targets[] = {{"mp4", "MP4", 3},  {"mp4noseek", "MP4NOSEEK", 10}, {"mov", "MOV", 17},
                                       {"mp464", "MP464", 18}, {"mov64", "MOV64", 19},     {"flv", "FLV", 6},
                                       {"asf", "ASF", 7},  {"avi", "AVI", 13},             {"kav", "KAV", 11},
                                       {"wav", "WAV", 20}, {"qxps", "QXPS", 21}};
    return LookupName(targets, sizeof(targets) / sizeof(targets[0]), name, -1);
}

} // namespace StreamConvertor
} // namespace Velkor

void initStreamConvertorComponentLibrary()
{
    using namespace Velkor::StreamConvertor;
    // Repeated or simultaneous calls register the factories once, and a second caller waits until
    // the first has finished. The messages below are set again on every call.
    static std::once_flag registered;
    std::call_once(registered, [] {
        RegisterStreamToStreamFactory();
        RegisterStreamToFileFactory();
        RegisterFileToFileFactory();
    });
    // The apostrophe of "Can't" is U+2019 in its GBK form, the bytes A1 AF.
    Velkor::Infra::setErrorMessage(1, "Can\xA1\xAFt Create Handle, seriously");
    Velkor::Infra::setErrorMessage(4, "Input Param Error, normal");
    // A hex escape takes in every hex digit that follows it; the t is none, so the literal needs
    // no split after \xAF.
    Velkor::Infra::setErrorMessage(5, "Can\xA1\xAFt Open File, seriously");
    Velkor::Infra::setErrorMessage(12, "Can\xA1\xAFt Get Packet, skip");
}
