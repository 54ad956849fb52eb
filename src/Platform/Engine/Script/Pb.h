// The "pb" module of the scripts: the protocol-buffer wire format by hand, for the payloads that a game exchanges
// with its server. Script numbers are doubles, so 64-bit values above 2^53 arrive rounded.
//
// `new_iostring()` makes a buffer with `write(bytes)`, `sub(i [, j])`, `clear()`, `#` and `tostring`.
// `varint_encoder(buf, n)` and `signed_varint_encoder(buf, n)` append a varint (signed: 64-bit two's complement);
// `varint_decoder(bytes, pos)`, `signed_varint_decoder(bytes, pos)` and `read_tag(bytes, pos)` give the value and
// the next position (1-based). `struct_pack(buf, format, value)` and `struct_unpack(format, bytes, pos)` take "i",
// "I", "q", "Q", "f" and "d", little-endian. The zig-zag functions come for 32 and 64 bits.
#pragma once

struct lua_State;

namespace engine::script {

/// Registers the global "pb" and its buffer type; for a protected call.
int luaopen_pb(lua_State* lua);

}  // namespace engine::script
