// Starting a test's web server.
#pragma once

#include <thread>

namespace httplib {
class Server;
}

namespace support {

/// Starts `server`, bound already, listening on `thread`, and returns once its workers are there as well: the library
/// calls a server running before it starts them, and a test that leaves no thread to spare right after would take
/// them from it and end the process. Throws where the server does not start within twenty seconds.
void serveOn(httplib::Server& server, std::thread& thread);

}  // namespace support
