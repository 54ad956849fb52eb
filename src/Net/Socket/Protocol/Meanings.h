// The numbers of a message from the game server, read within what their fields mean (the proto marks each).
#pragma once

namespace google::protobuf {
class Message;
}

/// Of every field that holds a card, a seat, a count or a wait, in the message and in the messages within it: a card
/// that is no card leaves its list, a seat that is none becomes nobody, and a count or a wait is held within its
/// range, as the web's numbers are read. Called where a frame, or a message that a frame's bytes hold, is read.
void readWithinMeanings(google::protobuf::Message& message);
