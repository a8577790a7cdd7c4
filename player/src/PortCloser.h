#pragma once
// Closes the engine ports whose close a player's call could not make: a stop
// or release made from one of the player's own listener calls runs inside a
// callback of the player's port, where the engine refuses the close (it would
// wait for that very callback). Such a port is handed here and closed on the
// closer's own thread, outside every callback, where the engine's close waits
// for the port's callbacks to end and then frees the port.
//
// Threads: any thread hands a port over and returns at once; the closes run
// one after the other on the closer's thread, which lives from the first
// hand-over to the process's end.
namespace Velkor {
namespace KQCommon {

class PortCloser {
public:
    enum Kind { PORT_FILE, PORT_STREAM };

    // After a close of `port` answered 0: true when the engine refused it
    // for a callback that ran (or a call that held the port), and the port
    // is then closed later; false when there was nothing to close.
    static bool closeLaterIfRefused(int port, Kind kind);
};

}  // namespace KQCommon
}  // namespace Velkor
