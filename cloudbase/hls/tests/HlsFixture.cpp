/*
 * Supplies the HLS tests with slices, a server and a record of what a client delivers. media()
 * encodes a test picture into slices and caches the result, Served links them into a temporary
 * folder and starts nginx on it, and Collector stores bytes and messages under a mutex as
 * callbacks bring them. Problems during set-up end up in error fields, which a test checks before
 * it uses the rest.
 */
#include "HlsFixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "CloudStandIn.h"
#include "MediaTools.h"

namespace hlstest {

std::string readFile(const std::string& path) { return cloudtest::readText(path); }

void writeFile(const std::string& path, const std::string& text) {
    // The temporary file sits beside the target, so the rename stays within one file system. The
    // unnamed stream closes at the end of its statement, which puts the text in the file before
    // the rename.
    const std::string temp = path + ".tmp";
    std::ofstream(temp, std::ios::binary) << text;
    std::rename(temp.c_str(), path.c_str());  // whole or nothing, for a server reading it
}

std::string ddRange(const std::string& path, long skip, long count) {
    // The flags make dd count skip and count in bytes instead of blocks: skip 196084 with count
    // 11280 gives bytes 196084 to 207363.
    return cloudtest::runCommand("dd status=none iflag=skip_bytes,count_bytes if=" + MediaTools::Quote(path) +
                                 " skip=" + std::to_string(skip) +
                                 (count > 0 ? " count=" + std::to_string(count) : std::string()));
}

std::string Media::sliceBytes(size_t i) const { return readFile(dir + "/" + slices.at(i)); }

// from must be below the number of slices: without a file name, cat would read standard input.
std::string Media::allBytes(size_t from) const {
    std::string files;
    for (size_t i = from; i < slices.size(); ++i)
        files += " " + MediaTools::Quote(dir + "/" + slices[i]);
    return cloudtest::runCommand("cat" + files);
}

const Media& media() {
    // Made once per process through the static, and the stamp file beside the folder lets later
    // processes use the same slices.
    static Media made = [] {
        Media m;
        m.dir = MediaTools::FixtureDir("hls") + "/slices";
        const std::string done = m.dir + "/keyed.m3u8";
        const bool ok = MediaTools::MakeOnceWith(m.dir + ".stamp", [&](const std::string& temp) {
            // The process id keeps the work folders of test programs that run at the same time
            // apart.
            const std::string work = m.dir + ".work" + std::to_string(getpid());
            cloudtest::runCommand("rm -rf '" + work + "' && mkdir -p '" + work + "'");
            int status = 0;
            // At 25 frames a second, a key frame every 50 frames comes every 2 s, so each 4 s
            // slice can start on one; 48 s make 12 slices. List size 0 keeps them all in the
            // playlist.
            cloudtest::runCommand(
                "cd '" + work + "' && " +
                    MediaTools::Ffmpeg("-f lavfi -i testsrc2=size=320x240:rate=25 -t 48 -c:v libx264 -preset "
                                       "ultrafast -g 50 -bf 0 -f hls -hls_time 4 -hls_list_size 0 "
                                       "-hls_segment_filename 'seg%d.ts' index.m3u8") +
                    " && /usr/bin/python3 '" + cloudtest::sourceDir() +
                    "/tests/support/cloud/hls_keypoints.py' index.m3u8 keyed.m3u8 0",
                &status);
            if (status != 0)
                return false;
            // One step; a process that was first keeps its folder, ours goes.
            if (std::rename(work.c_str(), m.dir.c_str()) != 0)
                cloudtest::runCommand("rm -rf '" + work + "'");
            // Written after the rename, when the slices are already in their final folder.
            writeFile(temp, "made\n");
            return MediaTools::FileExists(done);
        });
        if (!ok || !MediaTools::FileExists(done)) {
            m.error = "ffmpeg, ffprobe or hls_keypoints.py could not make the slices";
            return m;
        }
        m.playlist = readFile(done);
        std::istringstream lines(m.playlist);
        std::string line;
        while (std::getline(lines, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty() && line[0] != '#')
                m.slices.push_back(line);
        }
        // The tests address slices up to seg11 by name, so another count would make their
        // expectations meaningless.
        if (m.slices.size() != 12)
            m.error = "expected 12 slices of 4 s, got " + std::to_string(m.slices.size());
        return m;
    }();
    return made;
}

Served::Served(const std::string& tag, const std::string& directives) {
    const Media& m = media();
    const cloudtest::TestPki& pki = cloudtest::testPki();
    if (!m.error.empty() || !pki.error.empty()) {
        // Returns with nginx still null, so http() and https() may be called only after error was
        // found empty.
        error = m.error + pki.error;
        return;
    }
    dir = cloudtest::makeTempDir("hls-" + tag);
    mkdir((dir + "/www").c_str(), 0755);
    mkdir((dir + "/nginx").c_str(), 0755);
    // Links spare each test a copy of the media; the playlist below is a real file of this folder.
    for (const std::string& slice : m.slices)
        symlink((m.dir + "/" + slice).c_str(), (dir + "/www/" + slice).c_str());
    writeFile(dir + "/www/keyed.m3u8", m.playlist);
    nginx.reset(new NginxStandIn(dir + "/www", pki.path("server.pem"), pki.path("server.key"), dir + "/nginx", true,
                                 directives));
    if (!nginx->ready())
        error = nginx->error();
}

std::string Served::http(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(nginx->httpPort()) + "/" + path;
}

std::string Served::https(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(nginx->port()) + "/" + path;
}

// The client gets a raw pointer to this collector, so the collector has to outlive it.
void Collector::fill(Velkor::KQHLS::HlsClientParams& params) {
    params.userData = this;
    params.dataCallback = &Collector::onData;
    params.messageCallback = &Collector::onMessage;
}

int Collector::onData(const char* data, int length, void* self) {
    auto* c = static_cast<Collector*>(self);
    std::lock_guard<std::mutex> guard(c->m_lock);
    c->m_bytes.append(data, static_cast<size_t>(length));
    c->m_changed.notify_all();
    return length;
}

void Collector::onMessage(Velkor::KQHLS::HLS_CLIENT_MESSAGE message, void* self) {
    auto* c = static_cast<Collector*>(self);
    std::lock_guard<std::mutex> guard(c->m_lock);
    c->m_messages.push_back(message);
    // Written under the same lock as the message, so equal indexes in both vectors belong
    // together.
    c->m_at.push_back(c->m_bytes.size());
    c->m_changed.notify_all();
}

std::string Collector::bytes() {
    // The getters return copies taken under the lock, so a test can compare them while the client
    // goes on delivering.
    std::lock_guard<std::mutex> guard(m_lock);
    return m_bytes;
}

size_t Collector::byteCount() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_bytes.size();
}

std::vector<int> Collector::messages() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_messages;
}

std::vector<size_t> Collector::bytesAtMessages() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_at;
}

bool Collector::waitFor(const std::function<bool()>& done, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // The condition runs without m_lock held, because the usual ones call messages() or
    // byteCount(), which take that lock themselves. It is checked at least once, even with a wait
    // of 0 seconds.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // Short waits: an event between the check and the wait is not lost.
        std::unique_lock<std::mutex> lock(m_lock);
        // The short limit also serves conditions that nobody signals, such as a new line in the
        // nginx log.
        m_changed.wait_for(lock, std::chrono::milliseconds(50));
    }
    return true;
}

bool Collector::waitForMessage(int message, int seconds) {
    // Looks through the whole record, so a message that came before the call counts too.
    return waitFor([&] {
        for (int m : messages())
            if (m == message)
                return true;
        return false;
    }, seconds);
}

}  // namespace hlstest
