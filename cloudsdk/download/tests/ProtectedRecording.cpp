/*
 * Builds a protected recording on disk and publishes it as a playlist for a test server. The first
 * call makes a TS with ffmpeg, enciphers it under a key derived from kKeyText, cuts the stream in
 * three and moves the finished folder into place. Callers check the error field before using the
 * paths, then link the slices into a web folder.
 */
#include "ProtectedRecording.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "CloudStandIn.h"
#include "CryptTestSupport.h"
#include "HlsFixture.h"
#include "MediaTools.h"
#include "QxavStreams.h"

namespace downloadtest {

const char* const kKeyText = "camera-key-of-the-recording";

// The folder keeps its own copy of the TS it was made from: parallel test
// processes may each make a source, and the check must use the one whose
// frames the slices hold.
const ProtectedRecording& protectedRecording() {
    // A static local runs the lambda once even when threads call together; a failure is kept too,
    // so later calls return the same error.
    static ProtectedRecording made = [] {
        ProtectedRecording r;
        // 25 pictures a second for 4 seconds gives 100 frames, the count the MP4 test expects.
        const std::string ts = MediaTools::MakeOnce(
            MediaTools::FixtureDir("download") + "/source.ts",
            MediaTools::Ffmpeg("-f lavfi -i testsrc2=size=320x240:rate=25 -t 4 -c:v libx264 -preset ultrafast -g 25 "
                               "-bf 0 -f mpegts {out}"));
        r.dir = MediaTools::FixtureDir("download") + "/protected-recording";
        r.ts = r.dir + "/source.ts";
        if (ts.empty()) {
            r.error = "ffmpeg gave no source";
            return r;
        }
        const bool ok = MediaTools::MakeOnceWith(r.dir + ".stamp", [&](const std::string& temp) {
            const MediaTools::Bytes source = MediaTools::ReadFile(ts);
            const std::string key = crypttest::pythonDoubleDigestKey(kKeyText);
            // The pair 9, 99 must be the same in the key check and in Protect.
            const QxavStreams::Bytes stream = QxavStreams::Protect(
                ts, QxavStreams::Bytes(key.begin(), key.end()), crypttest::pythonKeyCheck(key, 9, 99), 9, 99);
            if (stream.empty())
                return false;
            const std::string work = temp + ".dir";
            mkdir(work.c_str(), 0755);
            // The added 7 and 1001 shift the cuts off exact thirds: 30000 bytes are cut at 10007
            // and 21001, giving slices of 10007, 10994 and 8999 bytes.
            const size_t cuts[] = {0, stream.size() / 3 + 7, stream.size() * 2 / 3 + 1001, stream.size()};
            for (int s = 0; s < 3; ++s)
                MediaTools::WriteFile(work + "/p" + std::to_string(s) + ".qxav", stream.data() + cuts[s],
                                      cuts[s + 1] - cuts[s]);
            MediaTools::WriteFile(work + "/source.ts", source.data(), source.size());
            // One step; a process that was first keeps its folder, ours goes.
            if (std::rename(work.c_str(), r.dir.c_str()) != 0)
                cloudtest::runCommand("rm -rf '" + work + "'");
            hlstest::writeFile(temp, "made\n");
            return true;
        });
        if (!ok)
            r.error = "the protected recording could not be made";
        return r;
    }();
    return made;
}

void serveProtectedRecording(const ProtectedRecording& recording, const std::string& www, const std::string& name) {
    for (int s = 0; s < 3; ++s)
        symlink((recording.dir + "/p" + std::to_string(s) + ".qxav").c_str(),
                (www + "/p" + std::to_string(s) + ".qxav").c_str());
    // The end tag makes the list finite, so a download of it ends by itself.
    hlstest::writeFile(www + "/" + name,
                       "#EXTM3U\n#EXTINF:2,\np0.qxav\n#EXTINF:1,\np1.qxav\n#EXTINF:1,\np2.qxav\n#EXT-X-ENDLIST\n");
}

}  // namespace downloadtest
