// Cuts the bytes of a connection into whole frames.
#pragma once

#include "Net/Socket/Transport/Frame.h"
#include "Net/Socket/Transport/NwAsyncSocketX.h"

class NwGameSocket : public NwAsyncSocketX {
 protected:
  /// Called on the receive thread, once a frame. The body is valid only during the call. False ends the connection.
  virtual bool OnProcessMsg(const tagMSGHEADER& header, std::string_view body) = 0;

 private:
  bool OnReceive(std::string& received) final;
};
