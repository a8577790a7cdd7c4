#pragma once
// The player operations that PlayerManager offers and WinPlayerManager
// forwards unchanged, listed once: KQ_PLAYER_OPERATIONS(X) expands
// X(result, name, parameters, arguments) for each of them.

#define KQ_PLAYER_OPERATIONS(X)                                                                 \
    X(void, createPlayer, (const char* description), (description))                            \
    X(void, destoryPlayer, (), ())                                                             \
    X(void, setCleanScreenColor, (int red, int green, int blue, int alpha), (red, green, blue, alpha)) \
    X(int, play, (), ())                                                                       \
    X(int, stop, (), ())                                                                       \
    X(int, pause, (), ())                                                                      \
    X(int, resume, (), ())                                                                     \
    X(int, seek, (long position), (position))                                                  \
    X(void, playAsync, (), ())                                                                 \
    X(void, stopAsync, (), ())                                                                 \
    X(void, pauseAsync, (), ())                                                                \
    X(void, resumeAsync, (), ())                                                               \
    X(void, seekAsync, (long position), (position))                                            \
    X(int, playAudio, (), ())                                                                  \
    X(int, stopAudio, (), ())                                                                  \
    X(void, setPlaySpeed, (float speed), (speed))                                              \
    X(float, getPlaySpeed, (), ())                                                             \
    X(int, getStreamType, (), ())                                                              \
    X(void, setStreamType, (int streamType), (streamType))                                     \
    X(int, getPlayerStatus, (), ())                                                            \
    X(int, snapPic, (const char* path), (path))                                                \
    X(int, startRecord, (const char* path, int type), (path, type))                            \
    X(int, stopRecord, (), ())                                                                 \
    X(void, playNextFrame, (), ())                                                             \
    X(void, playContinuousFrame, (), ())                                                       \
    X(void, translate, (float x, float y), (x, y))                                             \
    X(float, getTranslateX, (), ())                                                            \
    X(float, getTranslateY, (), ())                                                            \
    X(void, scale, (float factor), (factor))                                                   \
    X(float, getScale, (), ())                                                                 \
    X(void, setMaxScale, (float maxScale), (maxScale))                                         \
    X(void, setIdentity, (), ())                                                               \
    X(long, getCurTime, (), ())                                                                \
    X(bool, isStreamPlayed, (), ())                                                            \
    X(bool, isRecording, (), ())                                                               \
    X(void, enableDecode, (bool enable), (enable))

// Declares one operation of the list as a member function.
#define KQ_PLAYER_DECLARE_OPERATION(result, name, parameters, arguments) result name parameters;
