#include "Platform/Engine/Script/Pb.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <lua.hpp>

#include "Platform/Engine/Script/NodeBindings.h"

namespace engine::script {
namespace {

constexpr char IOSTRING_TYPE[] = "protobuf.IOString";
constexpr double TWO_63 = 9223372036854775808.0, TWO_64 = 18446744073709551616.0;
constexpr int MAX_VARINT_BYTES = 10;

/// Plain memory, so that no destructor is skipped when a script error unwinds. It comes from the state's own
/// allocator, and counts towards what the state may hold.
struct IOString {
  char* data;
  std::size_t size;
  std::size_t capacity;
};

IOString* checkBuffer(lua_State* lua, int index, const char* function) {
  void* data = lua_touserdata(lua, index);
  if (!data || !lua_getmetatable(lua, index)) raiseTypeError(lua, function);
  luaL_getmetatable(lua, IOSTRING_TYPE);
  const bool isBuffer = lua_rawequal(lua, -1, -2);
  lua_pop(lua, 2);
  if (!isBuffer) raiseTypeError(lua, function);
  return static_cast<IOString*>(data);
}

void append(lua_State* lua, IOString* buffer, const char* bytes, std::size_t size) {
  if (buffer->size + size > buffer->capacity) {
    std::size_t capacity = buffer->capacity ? buffer->capacity : 64;
    while (capacity < buffer->size + size) capacity *= 2;
    void* state = nullptr;
    const lua_Alloc allocate = lua_getallocf(lua, &state);
    void* grown = allocate(state, buffer->data, buffer->capacity, capacity);
    if (!grown) luaL_error(lua, "not enough memory");
    buffer->data = static_cast<char*>(grown);
    buffer->capacity = capacity;
  }
  if (size > 0) std::memcpy(buffer->data + buffer->size, bytes, size);
  buffer->size += size;
}

const char* checkBytes(lua_State* lua, int index, const char* function, std::size_t* size) {
  if (lua_type(lua, index) != LUA_TSTRING) raiseTypeError(lua, function);
  return lua_tolstring(lua, index, size);
}

/// A 1-based position within the bytes, which may point just past them.
std::size_t checkPosition(lua_State* lua, int index, const char* function, std::size_t size) {
  const double position = checkNumber(lua, index, function, 1, static_cast<double>(size) + 1);
  return static_cast<std::size_t>(position) - 1;
}

/// A whole number from the script; fractions are cut off.
std::uint64_t checkUnsigned(lua_State* lua, int index, const char* function) {
  const double value = std::trunc(checkNumber(lua, index, function, 0, TWO_64 - 1));
  if (value >= TWO_64) raiseTypeError(lua, function);
  return static_cast<std::uint64_t>(value);
}

std::int64_t checkSigned(lua_State* lua, int index, const char* function) {
  const double value = std::trunc(checkNumber(lua, index, function, -TWO_63, TWO_63));
  if (value >= TWO_63) raiseTypeError(lua, function);
  return static_cast<std::int64_t>(value);
}

void appendVarint(lua_State* lua, IOString* buffer, std::uint64_t value) {
  char bytes[MAX_VARINT_BYTES];
  int count = 0;
  do {
    const auto low = static_cast<std::uint8_t>(value & 0x7F);
    value >>= 7;
    bytes[count++] = static_cast<char>(value ? low | 0x80 : low);
  } while (value);
  append(lua, buffer, bytes, static_cast<std::size_t>(count));
}

/// Reads a varint at `at`; false when it runs past the bytes or over ten bytes.
bool readVarint(const char* bytes, std::size_t size, std::size_t& at, std::uint64_t& value) {
  value = 0;
  for (int shift = 0, count = 0; count < MAX_VARINT_BYTES; shift += 7, ++count) {
    if (at >= size) return false;
    const auto byte = static_cast<std::uint8_t>(bytes[at++]);
    if (count == MAX_VARINT_BYTES - 1 && byte > 1) return false;
    value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
    if (!(byte & 0x80)) return true;
  }
  return false;
}

// ---- The buffer ----

int newBuffer(lua_State* lua) {
  auto* buffer = static_cast<IOString*>(lua_newuserdata(lua, sizeof(IOString)));
  *buffer = {nullptr, 0, 0};
  luaL_getmetatable(lua, IOSTRING_TYPE);
  lua_setmetatable(lua, -2);
  return 1;
}

int bufferCollect(lua_State* lua) {
  // Only the collector calls it, but it frees nothing that is not a buffer.
  IOString* buffer = checkBuffer(lua, 1, "IOString:__gc");
  void* state = nullptr;
  const lua_Alloc allocate = lua_getallocf(lua, &state);
  if (buffer->data) allocate(state, buffer->data, buffer->capacity, 0);
  *buffer = {nullptr, 0, 0};
  return 0;
}

int bufferToString(lua_State* lua) {
  IOString* buffer = checkBuffer(lua, 1, "IOString:__tostring");
  lua_pushlstring(lua, buffer->data ? buffer->data : "", buffer->size);
  return 1;
}

int bufferLength(lua_State* lua) {
  IOString* buffer = checkBuffer(lua, 1, "IOString:__len");
  lua_pushnumber(lua, static_cast<lua_Number>(buffer->size));
  return 1;
}

int bufferWrite(lua_State* lua) {
  IOString* buffer = checkBuffer(lua, 1, "IOString:write");
  std::size_t size = 0;
  const char* bytes = checkBytes(lua, 2, "IOString:write", &size);
  append(lua, buffer, bytes, size);
  return 0;
}

/// As string.sub.
int bufferSub(lua_State* lua) {
  IOString* buffer = checkBuffer(lua, 1, "IOString:sub");
  const auto size = static_cast<double>(buffer->size);
  double from = std::trunc(checkNumber(lua, 2, "IOString:sub", -HUGE_VAL, HUGE_VAL));
  double to = lua_isnoneornil(lua, 3) ? -1 : std::trunc(checkNumber(lua, 3, "IOString:sub", -HUGE_VAL, HUGE_VAL));
  if (from < 0) from = std::max(size + from + 1, 0.0);
  if (to < 0) to = size + to + 1;
  from = std::max(from, 1.0);
  to = std::min(to, size);
  if (from > to) {
    lua_pushliteral(lua, "");
  } else {
    lua_pushlstring(lua, buffer->data + static_cast<std::size_t>(from) - 1, static_cast<std::size_t>(to - from) + 1);
  }
  return 1;
}

int bufferClear(lua_State* lua) {
  checkBuffer(lua, 1, "IOString:clear")->size = 0;
  return 0;
}

// ---- Varints ----

int varintEncoder(lua_State* lua) {
  checkCount(lua, "pb.varint_encoder", 2, 2);
  IOString* buffer = checkBuffer(lua, 1, "pb.varint_encoder");
  // A negative value is written as its 64-bit two's complement, as protobuf writes a negative int32.
  const double value = checkNumber(lua, 2, "pb.varint_encoder", -TWO_63, TWO_64);
  const std::uint64_t bits = value < 0 ? static_cast<std::uint64_t>(checkSigned(lua, 2, "pb.varint_encoder"))
                                       : checkUnsigned(lua, 2, "pb.varint_encoder");
  appendVarint(lua, buffer, bits);
  return 0;
}

int signedVarintEncoder(lua_State* lua) {
  checkCount(lua, "pb.signed_varint_encoder", 2, 2);
  IOString* buffer = checkBuffer(lua, 1, "pb.signed_varint_encoder");
  appendVarint(lua, buffer, static_cast<std::uint64_t>(checkSigned(lua, 2, "pb.signed_varint_encoder")));
  return 0;
}

/// Reads the varint at the position, or raises for one that is cut off or too long.
std::uint64_t decode(lua_State* lua, const char* function) {
  checkCount(lua, function, 2, 2);
  std::size_t size = 0;
  const char* bytes = checkBytes(lua, 1, function, &size);
  std::size_t at = checkPosition(lua, 2, function, size);
  std::uint64_t value = 0;
  if (!readVarint(bytes, size, at, value)) luaL_error(lua, "%s: a truncated or over-long varint", function);
  lua_pushnumber(lua, static_cast<lua_Number>(at + 1));
  return value;
}

int varintDecoder(lua_State* lua) {
  const std::uint64_t value = decode(lua, "pb.varint_decoder");
  lua_pushnumber(lua, static_cast<lua_Number>(value));
  lua_insert(lua, -2);
  return 2;
}

int signedVarintDecoder(lua_State* lua) {
  const std::uint64_t value = decode(lua, "pb.signed_varint_decoder");
  lua_pushnumber(lua, static_cast<lua_Number>(static_cast<std::int64_t>(value)));
  lua_insert(lua, -2);
  return 2;
}

int readTag(lua_State* lua) {
  const std::uint64_t value = decode(lua, "pb.read_tag");
  if (value > UINT32_MAX) return luaL_error(lua, "pb.read_tag: a tag beyond 32 bits");
  lua_pushnumber(lua, static_cast<lua_Number>(value));
  lua_insert(lua, -2);
  return 2;
}

// ---- Fixed-size values ----

char checkFormat(lua_State* lua, int index, const char* function) {
  std::size_t size = 0;
  const char* format = checkBytes(lua, index, function, &size);
  if (size != 1 || !std::strchr("iIqQfd", format[0])) raiseTypeError(lua, function);
  return format[0];
}

template <class T>
void appendLittleEndian(lua_State* lua, IOString* buffer, T value) {
  char bytes[sizeof(T)];
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof(T));
  for (std::size_t at = 0; at < sizeof(T); ++at) bytes[at] = static_cast<char>(bits >> (8 * at));
  append(lua, buffer, bytes, sizeof(T));
}

template <class T>
T readLittleEndian(const char* bytes) {
  std::uint64_t bits = 0;
  for (std::size_t at = 0; at < sizeof(T); ++at)
    bits |= std::uint64_t{static_cast<std::uint8_t>(bytes[at])} << (8 * at);
  T value;
  std::memcpy(&value, &bits, sizeof(T));
  return value;
}

int structPack(lua_State* lua) {
  checkCount(lua, "pb.struct_pack", 3, 3);
  IOString* buffer = checkBuffer(lua, 1, "pb.struct_pack");
  switch (checkFormat(lua, 2, "pb.struct_pack")) {
    case 'i':
      appendLittleEndian(lua, buffer,
                         static_cast<std::int32_t>(checkNumber(lua, 3, "pb.struct_pack", INT32_MIN, INT32_MAX)));
      break;
    case 'I':
      appendLittleEndian(lua, buffer, static_cast<std::uint32_t>(checkNumber(lua, 3, "pb.struct_pack", 0, UINT32_MAX)));
      break;
    case 'q':
      appendLittleEndian(lua, buffer, checkSigned(lua, 3, "pb.struct_pack"));
      break;
    case 'Q':
      appendLittleEndian(lua, buffer, checkUnsigned(lua, 3, "pb.struct_pack"));
      break;
    case 'f':
      appendLittleEndian(lua, buffer, static_cast<float>(checkNumber(lua, 3, "pb.struct_pack", -HUGE_VAL, HUGE_VAL)));
      break;
    default:
      appendLittleEndian(lua, buffer, checkNumber(lua, 3, "pb.struct_pack", -HUGE_VAL, HUGE_VAL));
      break;
  }
  return 0;
}

int structUnpack(lua_State* lua) {
  checkCount(lua, "pb.struct_unpack", 3, 3);
  const char format = checkFormat(lua, 1, "pb.struct_unpack");
  std::size_t size = 0;
  const char* bytes = checkBytes(lua, 2, "pb.struct_unpack", &size);
  const std::size_t at = checkPosition(lua, 3, "pb.struct_unpack", size);
  const std::size_t width = format == 'q' || format == 'Q' || format == 'd' ? 8 : 4;
  if (size - at < width) return luaL_error(lua, "pb.struct_unpack: the bytes end before the value");
  const char* from = bytes + at;
  lua_Number value = 0;
  switch (format) {
    case 'i':
      value = readLittleEndian<std::int32_t>(from);
      break;
    case 'I':
      value = readLittleEndian<std::uint32_t>(from);
      break;
    case 'q':
      value = static_cast<lua_Number>(readLittleEndian<std::int64_t>(from));
      break;
    case 'Q':
      value = static_cast<lua_Number>(readLittleEndian<std::uint64_t>(from));
      break;
    case 'f':
      value = readLittleEndian<float>(from);
      break;
    default:
      value = readLittleEndian<double>(from);
      break;
  }
  lua_pushnumber(lua, value);
  return 1;
}

// ---- Zig-zag ----

int zigZagEncode32(lua_State* lua) {
  checkCount(lua, "pb.zig_zag_encode32", 1, 1);
  const auto value = static_cast<std::int32_t>(checkNumber(lua, 1, "pb.zig_zag_encode32", INT32_MIN, INT32_MAX));
  lua_pushnumber(lua, (static_cast<std::uint32_t>(value) << 1) ^ static_cast<std::uint32_t>(value >> 31));
  return 1;
}

int zigZagDecode32(lua_State* lua) {
  checkCount(lua, "pb.zig_zag_decode32", 1, 1);
  const auto value = static_cast<std::uint32_t>(checkNumber(lua, 1, "pb.zig_zag_decode32", 0, UINT32_MAX));
  lua_pushnumber(lua, static_cast<std::int32_t>((value >> 1) ^ (~(value & 1) + 1)));
  return 1;
}

int zigZagEncode64(lua_State* lua) {
  checkCount(lua, "pb.zig_zag_encode64", 1, 1);
  const std::int64_t value = checkSigned(lua, 1, "pb.zig_zag_encode64");
  const std::uint64_t encoded = (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
  lua_pushnumber(lua, static_cast<lua_Number>(encoded));
  return 1;
}

int zigZagDecode64(lua_State* lua) {
  checkCount(lua, "pb.zig_zag_decode64", 1, 1);
  const std::uint64_t value = checkUnsigned(lua, 1, "pb.zig_zag_decode64");
  lua_pushnumber(lua, static_cast<lua_Number>(static_cast<std::int64_t>((value >> 1) ^ (~(value & 1) + 1))));
  return 1;
}

constexpr luaL_Reg BUFFER_METHODS[] = {{"__tostring", bufferToString}, {"__len", bufferLength},
                                       {"write", bufferWrite},         {"sub", bufferSub},
                                       {"clear", bufferClear},         {nullptr, nullptr}};

constexpr luaL_Reg PB_FUNCTIONS[] = {{"varint_encoder", varintEncoder},
                                     {"signed_varint_encoder", signedVarintEncoder},
                                     {"read_tag", readTag},
                                     {"struct_pack", structPack},
                                     {"struct_unpack", structUnpack},
                                     {"varint_decoder", varintDecoder},
                                     {"signed_varint_decoder", signedVarintDecoder},
                                     {"zig_zag_decode32", zigZagDecode32},
                                     {"zig_zag_encode32", zigZagEncode32},
                                     {"zig_zag_decode64", zigZagDecode64},
                                     {"zig_zag_encode64", zigZagEncode64},
                                     {"new_iostring", newBuffer},
                                     {nullptr, nullptr}};

}  // namespace

int luaopen_pb(lua_State* lua) {
  luaL_newmetatable(lua, IOSTRING_TYPE);
  luaL_register(lua, nullptr, BUFFER_METHODS);
  // The methods are fields of every buffer, the collector is not: a buffer's fields are a table of their own.
  lua_newtable(lua);
  luaL_register(lua, nullptr, BUFFER_METHODS);
  lua_setfield(lua, -2, "__index");
  lua_pushcfunction(lua, bufferCollect);
  lua_setfield(lua, -2, "__gc");
  // A script that reached the metatable could give it a collector of its own, which no hook would stop.
  lua_pushliteral(lua, "locked");
  lua_setfield(lua, -2, "__metatable");
  lua_pop(lua, 1);
  luaL_register(lua, "pb", PB_FUNCTIONS);
  return 1;
}

}  // namespace engine::script
