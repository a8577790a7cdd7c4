#pragma once
// The RTSP client as plain exported functions: a handle with a frame and a
// state callback, started on a URL, whose announced media the caller sets up
// and plays, then closes and destroys. Talk-back handles push audio with
// put_audio. Both callbacks run on network threads. The client's log goes to
// standard error (StrovinExport.h says how much).
//
// The order of calls:
//   stream_start_up()                      once before the first handle
//   create_handler(callbacks, user)        one handle per session
//   stream_start(handle, param)            connects and asks for the media
//   ... state RTSP_CLIENT_STATE_READY: stream_setup(handle, i) for each i
//       below stream_getMediaTotal(handle), then stream_play(handle, play)
//   ... state RTSP_CLIENT_STATE_PLAYING: frames arrive
//   stream_close(handle), destroy_handler(handle)
//   stream_clean_up()                      after the last handle is closed
//
// Start-up and clean-up. stream_start_up starts what every session runs on
// (the network threads and the client's components). It answers
// RTSP_CLIENT_OK and counts one start-up, or RTSP_CLIENT_START_UP_FAILED
// when the network threads could not start (no descriptor left for their
// poll and pipes), and then counts nothing. Each stream_clean_up undoes one
// start-up; pairs may nest and repeat in one process, and the clean-up of
// the last start-up stops the network threads, which the next start-up
// starts again (they run on while the library's own users hold them). A
// clean-up answers RTSP_CLIENT_NOT_STARTED_UP and does nothing when no
// start-up is in force. The clean-up of the last start-up answers
// RTSP_CLIENT_SESSIONS_OPEN and changes nothing while a handle is created and
// not yet closed with stream_close: close those handles, then call it again.
// With every handle closed it returns within a second. Without a start-up in
// force create_handler answers NULL, so no session starts either. A handle
// closed but not yet destroyed holds nothing: destroy_handler may come after
// the clean-up. The library's own users (the cloud SDK's player and talker)
// keep a start-up count of their own, which a caller's calls neither take
// nor give back. Neither call may be made from a callback.
//
// Delivered frames. The frame callback gets one whole frame per call in the
// library's own framing, not the stream's raw units; the bytes are the
// library's until the callback returns. A frame is, all numbers little-endian:
//   bytes 0-3    the magic 51 58 41 56 ("QXAV")
//   byte 4       the frame kind, an rtsp_client_frame_kind
//   byte 5       its sub-kind; byte 6 the channel
//   bytes 8-11   the frame's sequence number
//   bytes 12-15  the frame's whole length, header to trailer (the callback's
//                length)
//   bytes 16-19  the wall-clock time, packed: year - 2000 in bits 26-31,
//                month 22-25, day 17-21, hour 12-16, minute 6-11, second 0-5
//   bytes 20-21  a millisecond clock (it wraps at 65536)
//   byte 22      the length of the extension records after these 24 bytes
//                (the codec, picture size and rate of a key frame, the sound's
//                parameters of an audio frame)
//   byte 23      the sum of bytes 0-22, modulo 256
//   then the payload, the stream's own units (an H.264 or H.265 picture as
//   NAL units each after a start code 00 00 00 01; a sound frame as the
//   stream carries it), and last an 8-byte trailer: "qxav" and the frame's
//   whole length again.
// The stream parser (StreamParser/StreamParserApi.h) reads this framing as
// its stream type 8, which its header names SP_STREAM_TYPE_QXAV: hand the
// frames to a parser made with SP_CreateStreamParserEx(8, ...) to get the
// codec's frames with their kinds and times.
#include "StrovinExport.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// What the exported calls answer.
enum rtsp_client_result {
    RTSP_CLIENT_OK = 0,
    // A null, closed, destroyed or unknown handle, a null or invalid
    // parameter, or a request that could not be sent.
    RTSP_CLIENT_ERROR = -1,
    // No stream_start_up is in force.
    RTSP_CLIENT_NOT_STARTED_UP = -2,
    // stream_clean_up of the last start-up while a handle is not yet closed.
    RTSP_CLIENT_SESSIONS_OPEN = -3,
    // stream_start_up could not start the network threads.
    RTSP_CLIENT_START_UP_FAILED = -4
};

// The states the state callback gets.
enum rtsp_client_state {
    RTSP_CLIENT_STATE_FAILED = 1,
    RTSP_CLIENT_STATE_READY = 2,          // set the media up and play now
    RTSP_CLIENT_STATE_AUTH_REFUSED = 3,   // a challenge came although credentials were sent
    RTSP_CLIENT_STATE_PLAYING = 4,
    RTSP_CLIENT_STATE_ENDED = 5,          // the recording ended
    RTSP_CLIENT_STATE_PAUSED = 6,
    RTSP_CLIENT_STATE_PROTECTION_FAILED = 7,  // the protected stream could not be opened
    RTSP_CLIENT_STATE_UNAVAILABLE = 99,   // the server answered 503
    RTSP_CLIENT_STATE_USER = 100          // + n: the server's user code n
};

// What a handle does (rtsp_client_cb.type); any other number receives too.
enum rtsp_client_stream_kind {
    RTSP_CLIENT_STREAM_RECEIVE = 0,
    RTSP_CLIENT_STREAM_TALK_BACK = 2
};

// How the session is carried (rtsp_start_param.conn).
enum rtsp_client_conn_kind {
    RTSP_CLIENT_CONN_TCP = 0,         // media interleaved on the RTSP connection
    RTSP_CLIENT_CONN_UDP = 1,         // media on UDP ports of their own
    RTSP_CLIENT_CONN_TCP_RTP = 3,     // interleaved, with RTP asked for whatever the server offers
    RTSP_CLIENT_CONN_QX_RTP_TCP = 4   // interleaved as the private "QX/RTP/TCP" transport
};

// stream_getMediaInfoByIndex: info[0], the kind of medium.
enum rtsp_client_media_kind {
    RTSP_CLIENT_MEDIA_VIDEO = 0,
    RTSP_CLIENT_MEDIA_AUDIO = 1,
    RTSP_CLIENT_MEDIA_APPLICATION = 2,
    RTSP_CLIENT_MEDIA_OTHER = 3       // another kind, or no such medium
};

// stream_getMediaInfoByIndex: info[1], the medium's direction.
enum rtsp_client_media_direction {
    RTSP_CLIENT_DIRECTION_SENDRECV = 0,   // also when the description names no direction
    RTSP_CLIENT_DIRECTION_RECVONLY = 1,
    RTSP_CLIENT_DIRECTION_SENDONLY = 2,
    RTSP_CLIENT_DIRECTION_NONE = 3        // no such medium
};

// Byte 4 of a delivered frame.
enum rtsp_client_frame_kind {
    RTSP_CLIENT_FRAME_AUDIO = 0xF0,
    RTSP_CLIENT_FRAME_DATA = 0xF1,        // a data frame that goes with the pictures
    RTSP_CLIENT_FRAME_JPEG = 0xFB,        // a picture of its own (MJPEG)
    RTSP_CLIENT_FRAME_VIDEO = 0xFC,       // a picture predicted from earlier ones
    RTSP_CLIENT_FRAME_VIDEO_KEY = 0xFD,   // a key picture, with the codec and size
    RTSP_CLIENT_FRAME_VIDEO_B = 0xFE      // a picture predicted from both sides
};

// The redirects one start follows at most (see "How a failure is heard").
#define RTSP_CLIENT_MAX_REDIRECTS 5
// rtsp_start_param.sock when the client is to connect itself.
#define RTSP_CLIENT_NO_SOCKET 0
// rtsp_play_param.start: play on from where the session is (no Range).
#define RTSP_CLIENT_PLAY_RESUME (-1.0f)

typedef int32_t stream_type;  // an rtsp_client_stream_kind
typedef int32_t conn_type;    // an rtsp_client_conn_kind

typedef void (*rtsp_frame_proc)(const char* data, int length, void* user);
typedef void (*rtsp_state_proc)(int state, void* user);  // an rtsp_client_state

struct rtsp_client_cb {
    rtsp_frame_proc frame_proc;
    rtsp_state_proc state_proc;
    stream_type type;
};

struct rtsp_play_param {
    uint8_t use_scale;  // a speed other than 1 goes as "Scale:" (else "Speed:")
    float start;        // seconds; negative (RTSP_CLIENT_PLAY_RESUME): no Range
    float end;          // seconds; 0 or negative: open-ended
    float speed;        // 1 for normal speed
};

struct rtsp_start_param {
    // rtsp://[user:password@]host[:port]/path (port 554 when none). The host
    // is a numeric address only, IPv4 dotted or IPv6 in brackets: no name
    // is looked up, and a URL with a name (rtsp://localhost/...) makes
    // stream_start answer RTSP_CLIENT_ERROR at once.
    char url[1024];
    conn_type conn;
    int32_t sock;    // a connected socket to use, or below 1 (RTSP_CLIENT_NO_SOCKET)
    struct rtsp_play_param play;
};

typedef struct rtsp_client_handle rtsp_client_handle;

// Each answers an rtsp_client_result, as the text at the top says.
STROVIN_API int stream_start_up(void);
STROVIN_API int stream_clean_up(void);
// NULL for NULL callbacks, or without a start-up in force.
STROVIN_API rtsp_client_handle* create_handler(const struct rtsp_client_cb* callbacks, void* user);
// The calls that take a handle answer RTSP_CLIENT_OK or RTSP_CLIENT_ERROR.
// stream_setup and stream_play answer RTSP_CLIENT_ERROR, and send nothing,
// before RTSP_CLIENT_STATE_READY, on a session that failed (a failure state
// was told, or the request could not be sent), and after a redirect until
// the next READY; stream_pause then sends nothing either. A later
// stream_start starts over.
STROVIN_API int stream_start(rtsp_client_handle* handle, const struct rtsp_start_param* param);
STROVIN_API int stream_play(rtsp_client_handle* handle, const struct rtsp_play_param* param);
STROVIN_API void stream_pause(rtsp_client_handle* handle);
STROVIN_API int stream_setup(rtsp_client_handle* handle, int mediaIndex);
// The text goes as "User-Agent" (or "Connect-Type") with every request of
// the next start; NULL (or "") clears it, answering RTSP_CLIENT_OK, and the
// requests go with the client's own User-Agent and no Connect-Type.
STROVIN_API int set_user_agent(rtsp_client_handle* handle, const char* text);
STROVIN_API int set_connectInfo(rtsp_client_handle* handle, const char* text);
STROVIN_API int set_encrypt(rtsp_client_handle* handle, const void* data, int size);
STROVIN_API void put_audio(rtsp_client_handle* handle, const char* data, int length);
// No callback follows once it returns; only destroy_handler may come next.
STROVIN_API int stream_close(rtsp_client_handle* handle);
STROVIN_API void destroy_handler(rtsp_client_handle* handle);
// How a failure is heard. Every start ends in a failure state or in
// RTSP_CLIENT_STATE_PLAYING, within these bounds; one failure state at most
// is told per start, and nothing after it.
// - At once (within the exchange that shows it): a refused or closed
//   connection, also one closed before a reply was whole; an answer that is
//   no RTSP (an HTTP server); an error status to any request (state
//   RTSP_CLIENT_STATE_FAILED, or RTSP_CLIENT_STATE_UNAVAILABLE for 503); a
//   description (DESCRIBE reply) that is empty or has no medium to set up
//   (not SDP, cut short, m= lines without port, profile or format); a
//   redirect that is not followed (below). Challenges are answered with the
//   URL's credentials at most twice: each after the first tells
//   RTSP_CLIENT_STATE_AUTH_REFUSED, and the third fails the session.
// - A connection not made within 5 s fails then.
// - A server that stops answering before the play (to OPTIONS, DESCRIBE,
//   SETUP or PLAY) while the connection stays open: 10 to 20 s after its
//   last reply.
// - Once playing, a server that stops answering while the connection stays
//   open (a stalled process, a peer gone without a reset) is heard only by
//   the keep-alive: the session's time-out is the server's Session time-out
//   (30 s when it gives none), checked every two thirds of it, so the
//   failure comes between one and five thirds of the time-out after the
//   last sign of the server: with a 30 s time-out, 30 to 50 s (37 to 39 s
//   measured after a playing server was stopped with SIGSTOP, against 0.02 s
//   after it was killed).
// Redirects. A 301 or 302 reply to DESCRIBE or SETUP whose Location is an
// rtsp:// URL is followed: the session closes its connection and starts
// over at that URL (a new connection, OPTIONS, DESCRIBE), forgetting the
// first server's description (the getters answer as before a description
// came) and telling RTSP_CLIENT_STATE_READY again for the new one, after
// which the media are set up and played again. The bounds hold anew on each
// connection. A start follows at most RTSP_CLIENT_MAX_REDIRECTS redirects;
// one more, a Location that is missing or no rtsp:// URL (relative ones
// included), one back to a URL this start already asked (the start's own
// included), or one to a host name fails the session at once. Other 3xx
// replies to DESCRIBE (303 to 399) fail it at once; 300 counts as 200.
//
// The number of announced media, or RTSP_CLIENT_ERROR while the handle holds
// no description: before RTSP_CLIENT_STATE_READY (also after a start that
// failed before it), and after a redirect until the next READY.
STROVIN_API int stream_getMediaTotal(rtsp_client_handle* handle);
// info[0] an rtsp_client_media_kind, info[1] an rtsp_client_media_direction;
// an index past the media gives RTSP_CLIENT_MEDIA_OTHER and
// RTSP_CLIENT_DIRECTION_NONE.
STROVIN_API int stream_getMediaInfoByIndex(rtsp_client_handle* handle, int index, int info[2]);
// The session's description as the client read it, or NULL while the
// handle holds none (as for stream_getMediaTotal); the text is the handle's
// until the next stream_getSdpInfo or stream_close.
STROVIN_API const char* stream_getSdpInfo(rtsp_client_handle* handle);

#ifdef __cplusplus
}  // extern "C"
#endif
