#pragma once
// The RTSP client as plain exported functions: a handle with a frame and a
// state callback, started on a URL, whose announced media the caller sets up
// and plays, then closes and destroys. Talk-back handles push audio with
// put_audio. Both callbacks run on network threads. The client's log goes to
// standard error (StrovinExport.h says how much).
//
// State codes: 1 failure, 2 ready (set up and play now), 3 a challenge came
// although credentials were sent, 4 playing, 5 the recording ended, 6 paused,
// 7 the protected stream could not be opened, 99 server unavailable (503),
// 100 + n the server's user code n.
#include "StrovinExport.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t stream_type;  // 2 talk-back, anything else receiving
typedef int32_t conn_type;    // 0 TCP, 1 UDP, 3 TCP with RTP forced, 4 "QX/RTP/TCP"

typedef void (*rtsp_frame_proc)(const char* data, int length, void* user);
typedef void (*rtsp_state_proc)(int state, void* user);

struct rtsp_client_cb {
    rtsp_frame_proc frame_proc;
    rtsp_state_proc state_proc;
    stream_type type;
};

struct rtsp_play_param {
    uint8_t use_scale;  // a speed other than 1 goes as "Scale:" (else "Speed:")
    float start;        // seconds; negative: no Range (resume)
    float end;          // seconds; 0 or negative: open-ended
    float speed;
};

struct rtsp_start_param {
    char url[1024];  // credentials may stand before an "@"
    conn_type conn;
    int32_t sock;    // a connected socket to use, or below 1
    struct rtsp_play_param play;
};

typedef struct rtsp_client_handle rtsp_client_handle;

// stream_start_up starts what every session runs on (the network threads and
// the client's components) and answers 0; call it before the first
// create_handler. Each stream_clean_up undoes one stream_start_up and answers
// 0 (one without a start-up before it does nothing); call it after the last
// handle is closed and destroyed. Pairs may nest and repeat.
STROVIN_API int stream_start_up(void);
STROVIN_API int stream_clean_up(void);
STROVIN_API rtsp_client_handle* create_handler(const struct rtsp_client_cb* callbacks, void* user);
STROVIN_API int stream_start(rtsp_client_handle* handle, const struct rtsp_start_param* param);
STROVIN_API int stream_play(rtsp_client_handle* handle, const struct rtsp_play_param* param);
STROVIN_API void stream_pause(rtsp_client_handle* handle);
STROVIN_API int stream_setup(rtsp_client_handle* handle, int mediaIndex);
STROVIN_API int set_user_agent(rtsp_client_handle* handle, const char* text);
STROVIN_API int set_connectInfo(rtsp_client_handle* handle, const char* text);
STROVIN_API int set_encrypt(rtsp_client_handle* handle, const void* data, int size);
STROVIN_API void put_audio(rtsp_client_handle* handle, const char* data, int length);
// No callback follows once it returns; only destroy_handler may come next.
STROVIN_API int stream_close(rtsp_client_handle* handle);
STROVIN_API void destroy_handler(rtsp_client_handle* handle);
STROVIN_API int stream_getMediaTotal(rtsp_client_handle* handle);
// info[0]: 0 video, 1 audio, 2 application, 3 other or none;
// info[1]: 0 sendrecv or none, 1 recvonly, 2 sendonly, 3 no such media.
STROVIN_API int stream_getMediaInfoByIndex(rtsp_client_handle* handle, int index, int info[2]);
STROVIN_API const char* stream_getSdpInfo(rtsp_client_handle* handle);

#ifdef __cplusplus
}  // extern "C"
#endif
