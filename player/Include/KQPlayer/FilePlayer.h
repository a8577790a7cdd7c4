#pragma once
// Plays a local recording through the play engine's file mode: reports the
// file's span (onFileTime), an unreadable file (onBadFile) and its end
// (onPlayFinished). Seeking moves within MP4 files.
#include <atomic>

#include "KQPlayer/Player.h"

namespace Velkor {
namespace KQCommon {

class FilePlayer : public Player {
public:
    ~FilePlayer() override;
    int getPlayerType() override { return PLAYER_FILE; }
    bool isAsyncPlayer() override { return false; }
    void attachWindow(void* view) override { m_view = view; }
    void detachWindow() override { m_view = nullptr; }
    int play() override;
    int stop() override;
    // `seconds` from the start of the file.
    int seekByTime(long seconds) override;

    void onFileTime(long begin, long end);
    void onFilePlayEnd();
    void onFileIndexed(int port);
    void onFileTimeDone(unsigned begin, unsigned end);

private:
    // Installs (true) or removes the file-time, file-end, picture and
    // file-index callbacks on `port`.
    void setFileCallbacks(int port, bool install);
    bool isMp4() const;

    std::atomic<int> m_fileTotalTime{0};
    std::atomic<long> m_beginTime{0}, m_endTime{0};
};

// Play-engine file callbacks; `user` is the player, checked against the
// live-player set before it is touched.
void FilePlayer_FileEndCBFun(int port, void* user);
void FilePlayer_FileTimeDoneCBFun(int port, unsigned int begin, unsigned int end, void* user);
void FilePlayer_FileRefDoneCBFun(int port, void* user);

}  // namespace KQCommon
}  // namespace Velkor
