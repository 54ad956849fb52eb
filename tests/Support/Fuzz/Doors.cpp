/*
 * Feeds broken and hostile input to the readers that take bytes from outside: archives, manifests,
 * pictures, scripts, web replies, the store, recordings and server frames. A door couples sample
 * inputs and typical words with a `feed` that returns an empty text or a description of the fault,
 * and it may bring its own `make` to build inputs. `makeDoors` builds the doors asked for,
 * `nextInput` draws an input, `tryInput` feeds it and measures time and memory, and `firstFault`
 * runs them in turn. Some doors keep a script state or a connection from one input to the next, so
 * a fault can depend on the inputs before it.
 */
#include "Support/Fuzz/Doors.h"

#include <fmt/format.h>
#include <zlib.h>

#include <lua.hpp>
#include <map>
#include <memory>
#include <set>
#include <thread>

#include "Models/AppModel.h"
#include "Models/Replay/GameVideoModel.h"
#include "Models/Replay/ReplayPackage.h"
#include "Net/Socket/Transport/Frame.h"
#include "Net/Web/Request/Json.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Scheduler.h"
#include "Platform/Engine/Graphics/Image.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Platform/Engine/Script/Cipher.h"
#include "Platform/Engine/Script/Pb.h"
#include "Platform/Engine/Script/ScriptState.h"
#include "Platform/Engine/Storage/KeyValueFile.h"
#include "Platform/Engine/Updates/Manifest.h"
#include "Platform/Engine/Updates/Zip.h"
#include "Support/GameServerTest.h"
#include "Support/Hostile.h"
#include "Support/Manifests.h"
#include "Support/Paths.h"
#include "Support/ProcessorTime.h"
#include "Support/ReadFile.h"
#include "Support/ReplayPackages.h"
#include "Support/ScriptCipher.h"
#include "Support/ScriptedPeer.h"
#include "Support/Zips.h"

namespace support::fuzz {
namespace {

namespace fs = std::filesystem;
using engine::Image;

/// The files under `folder` whose names end in `ending`, at most `most` of them and none above `largest` bytes.
std::vector<std::string> filesUnder(const fs::path& folder, std::string_view ending, std::size_t most,
                                    std::uintmax_t largest = 1 << 20) {
  // Paths are sorted because a folder is walked in no fixed order. When there are more files than
  // wanted, the step spreads the choice over them: 25 files with `most` 8 give a step of 3 and
  // take numbers 0, 3 and so on up to 21.
  std::vector<fs::path> found;
  // A folder that does not exist sets the error code and yields no files, so a door can do without
  // samples that were not built.
  std::error_code failure;
  for (fs::recursive_directory_iterator entry(folder, failure), end; !failure && entry != end; entry.increment(failure))
    if (entry->is_regular_file() && entry->path().string().ends_with(ending) && entry->file_size() <= largest)
      found.push_back(entry->path());
  std::sort(found.begin(), found.end());
  std::vector<std::string> contents;
  for (std::size_t at = 0; at < found.size() && contents.size() < most;
       at += std::max<std::size_t>(1, found.size() / most))
    contents.push_back(support::readFile(found[at]).value_or(""));
  return contents;
}

// ---- The package's archive ----

constexpr engine::updates::Limits ZIP_LIMITS{.largestDownload = 1 << 20,
                                             .largestFile = 256 << 10,
                                             .largestUnpacked = 1 << 20,
                                             .largestRatio = 100,
                                             .mostEntries = 64};

/// What lies in the folder after an unpacking, or why it should not be there.
std::string checkUnpacked(const fs::path& folder, const std::string& game, bool succeeded) {
  // Judges the folder by what is on the disk, not by what the unpacking reported. Sizes may reach
  // the limits but not pass them: four files of 256 KiB make exactly 1 MiB and are accepted.
  std::uintmax_t total = 0;
  std::error_code failure;
  for (fs::recursive_directory_iterator entry(folder, failure), end; !failure && entry != end;
       entry.increment(failure)) {
    const fs::path relative = entry->path().lexically_relative(folder);
    // A refused archive must leave nothing behind, not even an empty folder.
    if (!succeeded) return fmt::format("a refused archive left {}", relative.string());
    if (*relative.begin() != game) return fmt::format("the archive wrote {} beside the game", relative.string());
    // Links are asked about first, because the test for a regular file follows a link and would
    // judge its target.
    if (entry->is_symlink() || !(entry->is_regular_file() || entry->is_directory()))
      return fmt::format("the archive made {}, which is no plain file", relative.string());
    if (entry->is_regular_file()) {
      if (entry->file_size() > ZIP_LIMITS.largestFile) return fmt::format("{} is past the limit", relative.string());
      total += entry->file_size();
    }
  }
  if (total > ZIP_LIMITS.largestUnpacked) return fmt::format("{} bytes unpacked, past the limit", total);
  if (succeeded && !fs::is_directory(folder / game)) return "an archive unpacked without its game";
  return {};
}

// Most inputs are damaged copies of the sample archives. The rest are well-formed archives whose
// entries have hostile names, sizes or links, which reach the checks on entries that a damaged
// archive seldom gets to.
Door zipDoor(const fs::path& scratch) {
  Door door{.name = "zip"};
  GameRelease release;
  release.files = {{"src/main.lua", "print('hello')\n"}, {"res/a.txt", std::string(3000, 'a')}, {"res/b/c.txt", "c"}};
  door.samples.push_back(packageOf("game", release));
  door.samples.push_back(makeZip({{"game/"}, {"game/a/"}, {"game/a/b", "bee"}, {"game/c", std::string(200, '\0')}}));
  door.samples.push_back(zipOfEmptyFiles(5));
  for (std::string& built : filesUnder(buildRoot() / "smallgame", ".zip", 2)) door.samples.push_back(std::move(built));
  // Names that an archive may give its entries, sound and not.
  const std::vector<std::string> names = {"game/",
                                          "game/a",
                                          "game/../x",
                                          "../game/x",
                                          "/game/x",
                                          "game//x",
                                          "game/./x",
                                          "game\\x",
                                          "game/.staging/x",
                                          "GAME/x",
                                          "game/a/../../x",
                                          "game/\xff\xfe",
                                          "game/sub/",
                                          "x",
                                          "",
                                          "game/..",
                                          "game/...",
                                          "game/.",
                                          "game/" + std::string(600, 'a'),
                                          "game/a/b/c/d/e/f/g",
                                          "game/a",
                                          std::string("game/\0x", 7)};
  door.words = names;
  door.make = [names, samples = door.samples](Mutator& mutator) {
    // Two inputs in three are mutated samples.
    if (!mutator.oneIn(3)) return mutator.mutate(samples);
    // A sound archive of hostile entries.
    std::vector<ZipEntry> entries;
    for (std::size_t count = 1 + mutator.below(6); count > 0; --count) {
      ZipEntry entry{.name = names[mutator.below(names.size())]};
      if (mutator.oneIn(3)) mutator.edit(entry.name, names);
      // Contents run up to just under 400 KiB, so some entries pass the limit of 256 KiB for one
      // file and others stay below it.
      entry.content = mutator.oneIn(4) ? std::string(mutator.edgeNumber() % (400 << 10), 'z')
                                       : mutator.randomBytes(mutator.below(100));
      entry.link = mutator.oneIn(8);
      entries.push_back(std::move(entry));
    }
    return makeZip(entries);
  };
  const fs::path place = scratch / "zip";
  door.feed = [place](std::string_view bytes) -> std::string {
    const fs::path archive = place / "in.zip", folder = place / "games";
    std::error_code failure;
    // What an earlier input left would otherwise be blamed on this one.
    fs::remove_all(place, failure);
    fs::create_directories(folder);
    if (!engine::writeFile(archive, bytes)) return "cannot write the archive";
    // The stand-ins' games lie under their own names.
    std::string game = "game";
    // An archive that names one of these folders is unpacked as that game. Under the name "game"
    // even an undamaged one would be refused, and its contents never reached.
    for (const char* name : {"flipcard", "stackup"})
      if (bytes.find(std::string(name) + "/") != std::string_view::npos) game = name;
    const std::string why = engine::updates::unpack(archive, folder, game, nullptr, ZIP_LIMITS);
    // Looks one level above the target folder, where an entry that climbs out with ".." would
    // land.
    for (const auto& entry : fs::directory_iterator(place))
      if (entry.path() != archive && entry.path() != folder)
        return fmt::format("the archive wrote {} beside its folder", entry.path().filename().string());
    return checkUnpacked(folder, game, why.empty());
  };
  return door;
}

// ---- The manifest ----

/// The words of any JSON, with the edges of its numbers and texts, and then a format's own.
std::vector<std::string> jsonWords(std::initializer_list<std::string> own) {
  std::vector<std::string> words = {"\"",
                                    "{",
                                    "}",
                                    "[",
                                    "]",
                                    ",",
                                    ":",
                                    "\"\\u0000\"",
                                    "18446744073709551616",
                                    "-1",
                                    "1e309",
                                    "null",
                                    "true",
                                    std::string(70, '['),
                                    "\"\\ud800\"",
                                    "\xff",
                                    std::string(1, '\0')};
  words.insert(words.end(), own);
  return words;
}

// Input that does not parse is a fine outcome. Once a manifest is read, though, writing it and
// reading it again must give the same version, the same search paths and as many assets.
Door manifestDoor() {
  Door door{.name = "manifest"};
  GameRelease release{.packageUrl = "http://games.example.org/p.zip",
                      .remoteVersionUrl = "http://games.example.org/version.manifest",
                      .remoteManifestUrl = "http://games.example.org/project.manifest",
                      .searchPaths = {"src/", "res"},
                      .files = {{"src/main.lua", "x"}, {"res/pack.zip", "zip"}, {"res/a/b.png", "png"}},
                      .compressed = {"res/pack.zip"},
                      .extra = R"("engineVersion":"3","other":{"deep":[1,2,{"x":null}]})"};
  // The two bare objects give the mutator a start without the weight of a full manifest.
  door.samples = {manifestJson(release), versionJson(release), "{}", R"({"assets":{}})"};
  for (std::string& built : filesUnder(buildRoot() / "smallgame", ".manifest", 4))
    door.samples.push_back(std::move(built));
  door.words = jsonWords({"\"assets\"", "\"size\"", "\"compressed\":true", "\"sha256\"", "\"../x\"", "\".staging/x\"",
                          "\"a.zip\"", "\"searchPaths\"", "\"version\""});
  door.feed = [](std::string_view bytes) -> std::string {
    using engine::updates::Manifest;
    const auto manifest = Manifest::parse(bytes);
    if (!manifest) return {};
    const auto again = Manifest::parse(manifest->serialise());
    if (!again) return "a manifest that was read does not read again once written";
    if (again->version() != manifest->version() || again->searchPaths() != manifest->searchPaths() ||
        again->assets().size() != manifest->assets().size())
      return "a manifest reads otherwise once written";
    // The version file is the manifest less its assets, and it has to be readable by the same
    // parser.
    if (!Manifest::parse(manifest->withoutAssets().serialise())) return "a manifest's version file does not read";
    return {};
  };
  return door;
}

// ---- Pictures ----

Door pictureDoor() {
  // The samples mix pictures drawn here, specially built JPEG files and pictures from the package
  // where it has been built.
  Door door{.name = "picture"};
  Image drawn(33, 17, engine::Color::Red);
  // A translucent diagonal gives the encoders an alpha channel and some edges. It wraps at the
  // height of 17, so x = 20 is drawn at y = 3.
  for (int x = 0; x < drawn.width; ++x) drawn.at(x, x % drawn.height) = engine::Color(0, 0, 255, 128);
  door.samples = {drawn.toPng(),       drawn.toJpeg(),         drawn.toJpeg(20),
                  Image(1, 1).toPng(), jpegOfManyScans(16, 3), jpegHeaderBefore(drawn.toPng(), 16)};
  for (std::string& file : filesUnder(buildRoot() / "package", ".png", 12, 64 << 10))
    door.samples.push_back(std::move(file));
  for (std::string& file : filesUnder(buildRoot() / "package", ".jpg", 4, 64 << 10))
    door.samples.push_back(std::move(file));
  door.make = [samples = door.samples](Mutator& mutator) {
    std::string bytes = mutator.mutate(samples);
    // PNG chunks carry checksums, and a decoder may give up at the first wrong one. Setting them
    // right for three damaged files in four lets the damage reach the code behind that check; the
    // fourth still tries the check itself.
    if (bytes.starts_with("\x89PNG") && !mutator.oneIn(4)) fixPngChecks(bytes);
    return bytes;
  };
  door.feed = [](std::string_view bytes) -> std::string {
    const auto size = Image::measure(bytes);
    // A picture may be measured and then fail to decode, but not the other way round.
    const auto image = Image::decode(bytes, engine::Image::LONGEST_SIDE);
    if (!image) return {};
    if (!size) return "a picture decoded that could not be measured";
    // The width is widened before it is multiplied, so the comparison with the number of pixels
    // cannot overflow an int.
    if (image->width <= 0 || image->height <= 0 || image->width > 4096 || image->height > 4096 ||
        image->pixels.size() != static_cast<std::size_t>(image->width) * image->height)
      return fmt::format("a picture decoded as {}x{} with {} pixels", image->width, image->height,
                         image->pixels.size());
    return {};
  };
  // Decoding has to hold the whole picture, so this door sets a bound of 320 MiB. `tryInput`
  // raises it further by the sanitizers' factor.
  door.mostMemory = 320 << 20;
  return door;
}

// ---- The scripts' cipher ----

Door cipherDoor() {
  // Samples are enciphered with the test key, so undamaged ones decipher and mutated ones start
  // close to a valid file.
  Door door{.name = "cipher"};
  // The short texts lie on both sides of four bytes, and the empty one leaves nothing to encipher.
  std::vector<std::string> texts = {"", "a", "abc", "abcd", "abcde", "print('x')\n", std::string(1000, 'q')};
  for (std::string& script : filesUnder(sourceRoot() / "tests/Support/AttachedGame", ".lua", 4))
    texts.push_back(std::move(script));
  for (const std::string& text : texts) door.samples.push_back(encipherScript(text, TEST_SCRIPT_KEY));
  // As the stand-ins ship their games' scripts.
  for (std::string& built : filesUnder(buildRoot() / "smallgame", ".lua", 4)) door.samples.push_back(std::move(built));
  door.words = {std::string(engine::script::CIPHER_SIGN), "\x1bLua", std::string(4, '\0'), std::string(4, '\xff')};
  // The key is derived once and kept in the closure, not worked out anew for each input.
  door.feed = [key = *engine::script::cipherKey(TEST_SCRIPT_KEY)](std::string_view bytes) -> std::string {
    const auto plain = engine::script::decipher(bytes, key);
    // An accepted file must be exactly what enciphering its text yields, so no two different files
    // can pass for the same script.
    if (plain && encipherScript(*plain, TEST_SCRIPT_KEY) != bytes)
      return "a file deciphered into a text that enciphers otherwise";
    const auto source = engine::script::scriptSource(bytes, key);
    // Precompiled Lua chunks begin with these four bytes. Such a text may come back only together
    // with an error.
    if (source.error.empty() && source.text.starts_with("\x1bLua")) return "a compiled chunk was let through";
    return {};
  };
  return door;
}

// ---- Script data: the "pb" module, and chunks ----

/// Every reading of the bytes that a script of an attached game could make of a server's payload.
constexpr char PB_PROBE[] = R"(
local formats = { 'i', 'I', 'q', 'Q', 'f', 'd' }
local function walk(bytes, depth)
  local at = 1
  while at <= #bytes do
    local ok, tag, after = pcall(pb.read_tag, bytes, at)
    if not ok then return end
    at = after
    local kind = tag % 8
    if kind == 0 then
      local value
      ok, value, after = pcall(pb.varint_decoder, bytes, at)
      if not ok then return end
      pcall(pb.zig_zag_decode64, value)
      pcall(pb.zig_zag_decode32, value)
      if value < 2 ^ 53 then
        local out = pb.new_iostring()
        pb.varint_encoder(out, value)
        local again = pb.varint_decoder(tostring(out), 1)
        assert(again == value, 'a varint reads otherwise once written')
      end
      at = after
    elseif kind == 1 or kind == 5 then
      local width = kind == 1 and 8 or 4
      if not pcall(pb.struct_unpack, kind == 1 and 'd' or 'f', bytes, at) then return end
      at = at + width
    elseif kind == 2 then
      local length
      ok, length, after = pcall(pb.varint_decoder, bytes, at)
      if not ok then return end
      at = after
      if depth < 4 then walk(string.sub(bytes, at, at + length - 1), depth + 1) end
      at = at + length
    else
      return
    end
  end
end

function probe(bytes)
  for at = 1, math.min(#bytes + 1, 48) do
    pcall(pb.varint_decoder, bytes, at)
    pcall(pb.signed_varint_decoder, bytes, at)
    pcall(pb.read_tag, bytes, at)
    for _, format in ipairs(formats) do
      local ok, value = pcall(pb.struct_unpack, format, bytes, at)
      if ok and value == value and math.abs(value) < 2 ^ 52 and format ~= 'f' then
        local out = pb.new_iostring()
        pb.struct_pack(out, format, value)
        assert(pb.struct_unpack(format, tostring(out), 1) == value, 'a value reads otherwise once packed')
      end
    end
  end
  pcall(pb.varint_decoder, bytes, #bytes + 2)
  walk(bytes, 0)
  local out = pb.new_iostring()
  out:write(bytes)
  assert(tostring(out) == bytes and #out == #bytes, 'the buffer changed the bytes')
  local n = #bytes
  for _, range in ipairs({ { 1, -1 }, { -5, -1 }, { 0, 0 }, { n, n + 10 }, { -1e15, 1e15 }, { 3, 2 }, { n + 1, n } }) do
    assert(out:sub(range[1], range[2]) == string.sub(bytes, range[1], range[2]), 'a part of the buffer differs')
  end
  out:clear()
  assert(#out == 0 and tostring(out) == '', 'a cleared buffer holds bytes')
end
)";

/// A state with what an attached game's scripts have, less the views.
std::unique_ptr<engine::script::ScriptState> scriptState(std::shared_ptr<std::string> error) {
  // The handler shares ownership of the error text, so a door can read the message after a run and
  // the text outlives whichever state wrote it.
  auto state = std::make_unique<engine::script::ScriptState>(
      std::nullopt, [error](const engine::script::ScriptError& failure) { *error = failure.message; });
  // Opening the module in a protected call keeps a Lua error there from ending the process.
  lua_cpcall(state->lua(), engine::script::luaopen_pb, nullptr);
  return state;
}

// Writes fields 1 to 8 in order, leaving out about a third of them. A field holds an edge number
// or, while `depth` is above 0, now and then a nested message one level shallower. This is what
// ends the recursion: at depth 0 there are numbers only.
std::string protobufOfNonsense(Mutator& mutator, int depth) {
  std::string body;
  for (int number = 1; number <= 8; ++number) {
    if (mutator.oneIn(3)) continue;
    if (depth > 0 && mutator.oneIn(3))
      body += wire::field(number, protobufOfNonsense(mutator, depth - 1));
    else
      body += wire::field(number, static_cast<std::int64_t>(mutator.edgeNumber()));
  }
  return body;
}

Door pbDoor() {
  Door door{.name = "pb"};
  // A fixed seed makes the samples the same in every run, so a fault found once can be reached
  // again.
  Mutator maker(1);
  // The lengths are given because these texts hold zero bytes, where a plain C string would end.
  door.samples = {wire::field(1, std::string("\0flip\0", 6)) + wire::field(2, 1000) + wire::field(3, 5000),
                  wire::field(1, 7), std::string("\x09\0\0\0\0\0\0\xf0\x3f", 9), std::string("\x15\0\0\x80\x3f", 5)};
  for (int made = 0; made < 8; ++made) door.samples.push_back(protobufOfNonsense(maker, 2));
  auto error = std::make_shared<std::string>();
  // The state sits behind a shared pointer to its owner because `std::function` needs a closure
  // that can be copied, while the state has to be replaced from inside it.
  auto state = std::make_shared<std::unique_ptr<engine::script::ScriptState>>();
  door.feed = [state, error](std::string_view bytes) -> std::string {
    // The probe's calls add up to the share of time that the scripts may take, and a stopped state runs no more.
    if (!*state || (*state)->stopped() != engine::script::Stop::None) {
      *state = scriptState(error);
      // A new state knows nothing of the probe, so its text runs first and defines the global
      // function that is called below.
      if ((*state)->runText(PB_PROBE, "probe") != 0) return "the probe does not run: " + *error;
    }
    // The text is shared by all runs, and an old message would otherwise be reported with a new
    // failure.
    error->clear();
    const auto done = (*state)->callGlobal("probe", {engine::script::ScriptArg::of(std::string(bytes))});
    // A call that did not finish is a fault only if the state still runs: then an assertion in the
    // probe failed. A state stopped at one of its limits has done its duty and is replaced at the
    // next input.
    if (done != engine::script::CallResult::Done && (*state)->stopped() == engine::script::Stop::None)
      return "the probe failed: " + *error;
    return {};
  };
  return door;
}

Door chunkDoor() {
  // Runs the input as a script. Syntax errors and failing calls are expected and pass; what counts
  // is that the state keeps to its memory limit and the run to the door's time.
  Door door{.name = "chunk"};
  door.samples = filesUnder(sourceRoot() / "tests/Support/AttachedGame", ".lua", 8);
  door.samples.push_back("local t = {} for i = 1, 100 do t[i] = string.rep('x', i) end return #t\n");
  door.samples.push_back(
      "local s = ('%d'):format(12) .. tostring(nil) local f = loadstring('return 1') return f and f()\n");
  // Besides plain syntax these words try the limits: an endless loop, a string of 1e8 bytes and
  // three hundred nested brackets.
  door.words = {"while true do end ",
                "function",
                " end ",
                "(",
                ")",
                "{",
                "}",
                "[[",
                "]]",
                "--[[",
                "\"",
                "'",
                "\\",
                "..",
                "...",
                "=",
                "local ",
                "return ",
                "string.rep('x', 1e8)",
                "coroutine.wrap(",
                "setmetatable(",
                "loadstring(",
                "require(",
                "pcall(",
                "\x1bLua",
                std::string(1, '\0'),
                std::string(300, '('),
                std::string(300, '{')};
  // Lives in one shared block, so the copyable closure can replace the state and count the runs
  // between calls.
  struct Held {
    std::shared_ptr<std::string> error = std::make_shared<std::string>();
    std::unique_ptr<engine::script::ScriptState> state;
    // Counts only the inputs that find a usable state. The first input makes a state without
    // counting, so if none stops, the 201st brings the count to 200 and gets a fresh one.
    int runs = 0;
  };
  auto held = std::make_shared<Held>();
  door.feed = [held](std::string_view bytes) -> std::string {
    // A stopped state runs nothing more, and one that ran many chunks holds what they left.
    if (!held->state || held->state->stopped() != engine::script::Stop::None || ++held->runs % 200 == 0)
      held->state = scriptState(held->error);
    held->state->runText(bytes, "chunk");
    if (held->state->memoryUsed() > held->state->limits().memory) return "the scripts hold more than they may";
    return {};
  };
  // Set apart from the limit on the scripts' own memory that is checked in `feed`: this one bounds
  // what the whole process grows by.
  door.mostMemory = 192 << 20;
  return door;
}

// ---- Web replies ----

/// Reads every field of every object as each reading would, as far down as a reply goes.
/// Readers look a map's keys up by name: only as many as a list has elements are read here.
void readAll(const JsonObject& object, int depth) {
  // Bounds the recursion, which would otherwise go as deep as the reply is nested.
  if (depth > 80) return;
  std::size_t keys = 0;
  for (const auto& [key, member] : object.value().asMap()) {
    // Ends the walk over the keys only; the elements of a list are still read below.
    if (++keys > wire::MOST_ENTRIES) break;
    (void)object.text(key), (void)object.code(key), (void)object.userId(key), (void)object.count(key);
    (void)object.amount(key), (void)object.bigAmount(key), (void)object.holding(key), (void)object.wait(key);
    (void)object.seconds(key), (void)object.seconds64(key), (void)object.moment(key), (void)object.real(key);
    (void)object.isTrue(key);
    readAll(object[key], depth + 1);
  }
  (void)object.ints(), (void)object.texts();
  for (const JsonObject& element : object.elements()) readAll(element, depth + 1);
}

// A reply that does not parse passes, and the values read from one that does are thrown away. The
// door therefore catches crashes, and `tryInput` the replies that cost too much time or memory.
Door replyDoor() {
  Door door{.name = "reply"};
  door.samples = filesUnder(sourceRoot() / "tests/Support/Servers/Web/Replies", ".json", 60);
  door.words = jsonWords({"false", "-1e309", "9223372036854775808", "-9223372036854775809", "0.5", "\xc3", "\"code\"",
                          "\"data\"", "\"list\"", "1E400", "-0"});
  door.make = [samples = door.samples, words = door.words](Mutator& mutator) {
    // The giant replies are rare, since building and reading one costs far more than a mutated
    // sample.
    if (!mutator.oneIn(200)) return mutator.mutate(samples, words);
    // As large as a reply may come unpacked, in the shapes that cost a reader the most.
    constexpr std::size_t LARGEST = 16 << 20;
    std::string big;
    switch (mutator.below(4)) {
      case 0:
        // Half opening and half closing brackets, which with the outer pair make exactly 16 MiB of
        // pure nesting.
        big = "[" + std::string(LARGEST / 2 - 1, '[') + std::string(LARGEST / 2 - 1, ']') + "]";
        break;
      case 1:
        for (big = "["; big.size() < LARGEST - 4;) big += "0,";
        big += "0]";
        break;
      case 2:
        // The text grows with each member, so its length serves as a key that does not repeat, and
        // the map really gets that many entries. The 32 bytes held back leave room for one more
        // member and the closing one.
        for (big = "{"; big.size() < LARGEST - 32;) big += fmt::format("\"{}\":{{}},", big.size());
        big += "\"end\":1}";
        break;
      default:
        for (big = "["; big.size() < LARGEST - 4;) big += "\"\",";
        big += "\"\"]";
        break;
    }
    return big;
  };
  door.feed = [](std::string_view bytes) -> std::string {
    const auto value = parseReply(bytes);
    // Reading starts at depth 0 on whatever the reply's outermost value is, a list or an object.
    if (value) readAll(JsonObject(*value), 0);
    return {};
  };
  return door;
}

// ---- Web replies as they come over the wire: the status, the headers and the body's framing and packing ----

/// A body sent in chunks of the sizes given, the last of them the end.
std::string chunked(std::string_view body, Mutator& mutator) {
  // Cuts the body into pieces of 1 to 300 bytes, each behind its length in hexadecimal. The text
  // "hello" in one piece becomes 5, the text and then the closing 0, each with its line ends. One
  // body in five ends in a made-up length with nothing after it instead, so the client waits for
  // data that does not come.
  std::string framed;
  while (!body.empty()) {
    const std::size_t size = std::min<std::size_t>(body.size(), 1 + mutator.below(300));
    framed += fmt::format("{:x}{}\r\n", size, mutator.oneIn(10) ? ";ext=1" : "");
    framed.append(body.substr(0, size)).append("\r\n");
    body.remove_prefix(size);
  }
  return framed + (mutator.oneIn(5) ? fmt::format("{:x}\r\n", mutator.edgeNumber()) : "0\r\n\r\n");
}

/// The bounds that the door's transfers have: small, so that a bomb is seen at once.
constexpr engine::BodyBound HTTP_BOUND{.raw = 64 << 10, .unpacked = 256 << 10};

// Sends replies over a real loopback connection, so the client's handling of headers, framing,
// packing and redirects is tried as a whole. The limits are staggered: a transfer may take 3
// seconds, `feed` waits 6, and the door's patience of 8 stays above both, so a stuck transfer is
// named as such.
Door httpDoor() {
  Door door{.name = "http", .patience = std::chrono::seconds(8)};
  door.samples = filesUnder(sourceRoot() / "tests/Support/Servers/Web/Replies", ".json", 12, 8 << 10);
  door.words = {"\r\n",
                "\r\n\r\n",
                ":",
                " ",
                "\t",
                "\0",
                "Content-Length: ",
                "Transfer-Encoding: chunked\r\n",
                "Content-Encoding: gzip\r\n",
                "HTTP/1.1 ",
                "0\r\n\r\n",
                "ffffffffffffffff\r\n",
                "\n"};
  door.make = [samples = door.samples, words = door.words](Mutator& mutator) {
    const std::string statuses[] = {"HTTP/1.1 200 OK",
                                    "HTTP/1.0 200",
                                    "HTTP/1.1 204 No Content",
                                    "HTTP/1.1 302 Found",
                                    "HTTP/1.1 999 Odd",
                                    "HTTP/1.1 -1",
                                    "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK",
                                    "HTTP/1.1 200 " + std::string(20000, 'r'),
                                    "HTTP/2 200",
                                    "ICY 200 OK",
                                    "200 OK"};
    // Body, packing, framing and headers are drawn one after another and need not agree, which is
    // where the awkward replies come from.
    std::string body = samples[mutator.below(samples.size())];
    std::vector<std::string> headers;
    switch (mutator.below(6)) {
      case 0:
        // Zeros pack about a thousandfold, so even 8 MiB of them stay far below the 64 KiB allowed
        // on the wire. Only the bound on the unpacked size can stop them.
        body = gzipOfZeros(std::uint64_t{1 + mutator.below(8)} << 20);
        headers.push_back("Content-Encoding: gzip");
        break;
      case 1:
        // In zlib, 15 + 16 window bits write a gzip wrapper and 15 a zlib one. The header is drawn
        // separately, so it often names the other packing.
        body = deflatedOnce(body, mutator.oneIn(2) ? 15 + 16 : 15);
        headers.push_back(mutator.oneIn(2) ? "Content-Encoding: gzip" : "Content-Encoding: deflate");
        break;
      case 2:
        // These announce a packing that the body does not have.
        headers.push_back(mutator.oneIn(3) ? "Content-Encoding: br" : "Content-Encoding: gzip, gzip");
        break;
      default:
        break;
    }
    if (mutator.oneIn(3)) {
      body = chunked(body, mutator);
      headers.push_back("Transfer-Encoding: chunked");
    } else if (!mutator.oneIn(4)) {
      // One length in four is an edge number, which may promise more than is sent or less. Some
      // replies get neither a length nor chunks, so the end of the connection has to mark the end
      // of the body.
      const std::uint64_t length = mutator.oneIn(4) ? mutator.edgeNumber() : body.size();
      headers.push_back(fmt::format("Content-Length: {}", mutator.oneIn(8) ? "-1" : std::to_string(length)));
    }
    // A second Content-Length can contradict the first, and the Location lines matter when the
    // status is a redirect.
    const std::string more[] = {"Content-Type: application/json; charset=utf-8",
                                "Set-Cookie: a=" + std::string(5000, 'c'),
                                "Set-Cookie: =; Domain=.; Path=",
                                "Location: file:///etc/passwd",
                                "Location: //",
                                "X-Long: " + std::string(200 << 10, 'h'),
                                "no colon at all",
                                " folded",
                                "Connection: keep-alive",
                                "Content-Length: 5"};
    for (std::size_t count = mutator.below(3); count > 0; --count)
      headers.push_back(more[mutator.below(std::size(more))]);
    // Two replies in three keep the plain 200 status, so that the client goes on to the headers
    // and the body.
    std::string reply = statuses[mutator.oneIn(3) ? mutator.below(std::size(statuses)) : 0] + "\r\n";
    for (const std::string& header : headers) reply += header + "\r\n";
    reply += "\r\n" + body;
    // Edits the finished reply as bytes, which can also break what the steps above got right, such
    // as line ends and lengths.
    if (mutator.oneIn(3)) mutator.edit(reply, {reply}, words);
    return reply;
  };
  auto peer = std::make_shared<ScriptedPeer>();
  peer->listen();
  engine::HttpBounds bounds;
  bounds.reply = HTTP_BOUND;
  // These settings belong to the one client of the process, so they stay in force for whatever
  // uses it after this door is made.
  engine::http().setBounds(bounds);
  engine::http().setTimeouts({.connect = std::chrono::seconds(2), .transfer = std::chrono::seconds(3)});
  // Shared by `feed`, which counts, and `tell`, which reports. The sorted map gives a line such as
  // "12 answered, 3 too large".
  auto outcomes = std::make_shared<std::map<std::string, int>>();
  door.tell = [outcomes] {
    std::string told;
    for (const auto& [outcome, count] : *outcomes)
      told += fmt::format("{}{} {}", told.empty() ? "" : ", ", count, outcome);
    return told;
  };
  door.feed = [peer, outcomes](std::string_view bytes) -> std::string {
    // Owned by the callback as well, so an answer that comes after `feed` has given up still
    // writes to living memory.
    auto response = std::make_shared<std::optional<engine::HttpResponse>>();
    engine::http().sendImmediate(engine::HttpKind::Reply,
                                 {.url = fmt::format("http://127.0.0.1:{}/fuzz", peer->port())},
                                 [response](const engine::HttpResponse& answer) { *response = answer; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(6);
    bool answering = false;
    // One thread plays both sides: it serves the peer and steps the client's scheduler until the
    // answer is in. The short sleep keeps the wait from counting as heavy processor time.
    while (!*response) {
      if (std::chrono::steady_clock::now() > deadline) return "the transfer outlasted its time-out";
      if (!answering && peer->accept()) answering = true;
      // Each request, the redirected ones among them, gets the reply and the end of its connection.
      if (answering && peer->received().find("\r\n\r\n") != std::string::npos) {
        // The request is cleared before the reply goes out, so the next connection, after a
        // redirect for instance, is not taken for one whose request has already come.
        peer->take(peer->received().size());
        peer->send(bytes);
        peer->hangUp();
        answering = false;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      engine::scheduler().step(0);
    }
    const engine::HttpResponse& answer = **response;
    // Error messages are cut to 40 characters to keep the report short.
    ++(*outcomes)[answer.succeeded ? "answered" : answer.tooLarge ? "too large" : answer.error.substr(0, 40)];
    // Checked whether or not the transfer succeeded: a refused body must not have been kept past
    // the bound either.
    if (answer.body.size() > HTTP_BOUND.unpacked) return fmt::format("a body of {} bytes came in", answer.body.size());
    if (answer.succeeded && answer.tooLarge) return "a body past its bound counts as an answer";
    return {};
  };
  return door;
}

// ---- The store on disk ----

Door storeDoor(const fs::path& scratch) {
  // Whatever a damaged file yields is accepted as the starting point. The test is that the store,
  // once it has written that itself, reads the same entries back and does not take its own file
  // for damaged.
  Door door{.name = "store"};
  const fs::path place = scratch / "store";
  fs::create_directories(place);
  {
    engine::KeyValueFile written(place / "sample.txt");
    written.set("VXNlck5hbWU=", "5byg5LiJ");
    // Keys and values hold the format's own signs, line ends, a zero byte and an empty key, so the
    // sample contains the escapes that the mutator then breaks.
    written.set("plain", "a=b%c[d\n\te");
    written.set(std::string("zero\0key", 8), std::string(300, '%'));
    written.set("", "empty");
    written.flush();
  }
  door.samples = {support::readFile(place / "sample.txt").value_or(""), "[values]\n[end]\n", ""};
  door.words = {"[values]\n", "[end]\n", "\n", "=", "%", "%0", "%zz", "%00", "%0A", "["};
  door.feed = [place](std::string_view bytes) -> std::string {
    const fs::path file = place / "store.txt";
    std::error_code failure;
    // Removes the files of the last input too, since the folder's entries are counted below.
    fs::remove_all(place, failure);
    fs::create_directories(place);
    if (!engine::writeFile(file, bytes)) return "cannot write the store";
    engine::KeyValueFile first(file);
    // Taken after reading and before the change, so it holds exactly what the store made of the
    // input.
    auto expected = first.entries();
    first.set("fuzz", "x\n=%[\x01");
    expected["fuzz"] = "x\n=%[\x01";
    // A store that cannot be written is not counted as a fault of reading.
    if (!first.flush()) return {};
    // Counted after the first opening, which may itself have set a damaged input aside. A second
    // opening that adds a file has found fault with what the store has just written.
    const std::size_t asideBefore = std::distance(fs::directory_iterator(place), fs::directory_iterator());
    engine::KeyValueFile second(file);
    if (std::distance(fs::directory_iterator(place), fs::directory_iterator()) != static_cast<long>(asideBefore))
      return "a store that the game wrote itself reads as damaged";
    if (second.entries() != expected) return "a store reads otherwise once written";
    return {};
  };
  return door;
}

// ---- Recorded games ----

Door replayDoor(bool modelsMade) {
  // A recording that parses is handed to the model as the game would do it, so the door covers the
  // use of the data as well as the parsing.
  Door door{.name = "replay"};
  // The models are made once per process. If the frames' door was asked for, its connection has
  // made them already.
  if (!modelsMade) models().initialize();
  Mutator maker(2);
  for (int made = 0; made < 6; ++made) {
    ZZPLAYBACKPACKAGE replay{.playbackid = fmt::format("1_{}_1717387200", made)};
    for (int seat = 0; seat < 4; ++seat)
      replay.users.push_back({.seatid = seat, .userid = 100u + seat, .moneychg = -50, .scorechg = 2, .propid = {1, 2}});
    const MsgId ids[] = {MsgId::NTFMain5River, MsgId::NTFActivityInfo, MsgId{0x04010101}, MsgId{0x04010120}};
    // Frames carry nonsense bodies under ids picked from the four, so the samples are sound
    // packages around contents that need not fit their id.
    for (int frame = 0; frame < 10; ++frame)
      replay.frames.push_back({frame, ids[maker.below(std::size(ids))], protobufOfNonsense(maker, 2)});
    door.samples.push_back(packageOf(replay).SerializeAsString());
  }
  door.feed = [](std::string_view bytes) -> std::string {
    auto package = parsePlayBackPackage(bytes);
    if (!package) return {};
    // The parser has to refuse a recording without users or frames, since the model is given
    // whatever it lets through.
    if (package->users.empty() || package->frames.empty()) return "an empty recording was taken";
    models().getGameVideoModel()->setPlayBackPgeInfo(std::move(*package), "http://example.org/r.dat");
    return {};
  };
  return door;
}

// ---- The game server's frames ----

/// The game's connection and its channels, against a peer that sends what it is given.
class Connection : public GameServerTest {
 public:
  // Logs in and opens the channels once, when the door is made; the inputs then share this
  // connection.
  Connection() {
    logIn();
    online().createBroadChannel();
    online().createMatchTableChannel();
    online().createMatchChannel();
  }
  // The fixture is used here as a plain object outside the test runner, and without this override
  // the class would stay abstract.
  void TestBody() override {}

  /// Empty when every frame was heard and the connection stands, or was closed by a frame and comes back.
  std::string tellAll(const std::string& frames) {
    // A runtime error from the fixture means that the frames were not all heard. That is a fault
    // if the client neither closed the connection nor tried a new one; otherwise a frame ended the
    // connection and it is set up again for the next input.
    try {
      tell(frames);
      return {};
    } catch (const std::runtime_error&) {
      if (!peer.clientHasClosed() && attemptsBefore_ == attempts()) return "the client stopped hearing frames";
    }
    // A frame may end the connection, as a kick does: it comes back as it would.
    peer.hangUp();
    try {
      // The steps follow the constructor's: connected and admitted first, then the three channels,
      // so the next input meets the same state.
      connection().DoConnect();
      admit();
      online().createBroadChannel();
      online().createMatchTableChannel();
      online().createMatchChannel();
      // Moves the mark to the attempts made so far. Without it, the attempts of this recovery
      // would later pass for a sign that the client had noticed a new failure.
      attemptsBefore_ = attempts();
      happened();
    } catch (const std::runtime_error&) {
      return "the connection did not come back";
    }
    return {};
  }

 private:
  int attemptsBefore_ = 0;
};

// Seven single ids and two unbroken ranges of 78 and 10, 95 in all.
std::vector<std::uint32_t> knownIds() {
  std::vector<std::uint32_t> ids{0x0401000b, 0x040100ff, 0x02060000, 0x04060000, 0x02010135, 0x02010132, 0x02010139};
  for (std::uint32_t code = 0x100; code <= 0x14d; ++code) ids.push_back(0x04010000 + code);
  for (std::uint32_t code = 0x65; code <= 0x6e; ++code) ids.push_back(0x04030000 + code);
  return ids;
}

// Every input is a run of whole frames with fitting headers, so the mutations fall on the ids, the
// sequence numbers and the bodies and the stream stays in step. The long patience leaves room for
// a connection that has to be made again.
Door framesDoor() {
  Door door{.name = "frames", .patience = std::chrono::seconds(60)};
  const std::vector<std::uint32_t> ids = knownIds();
  Mutator maker(3);
  for (int made = 0; made < 32; ++made) door.samples.push_back(protobufOfNonsense(maker, 3));
  auto connection = std::make_shared<Connection>();
  // A stream of whole frames: a header of an id, a length that fits and a sequence number, and a body of nonsense.
  door.make = [ids, samples = door.samples](Mutator& mutator) {
    std::string frames;
    for (std::size_t count = 1 + mutator.below(8); count > 0; --count) {
      // One frame in ten carries an arbitrary id in place of a known one.
      std::uint32_t id = ids[mutator.below(ids.size())];
      if (mutator.oneIn(10)) id = static_cast<std::uint32_t>(mutator.edgeNumber());
      std::string body = mutator.mutate(samples);
      // Mutation can make a body longer than a header may announce, so it is cut before the frame
      // is built.
      body.resize(std::min<std::size_t>(body.size(), tagMSGHEADER::MAX_BODY_LENGTH));
      frames += wire::frame(id, body, mutator.oneIn(4) ? static_cast<std::uint32_t>(mutator.edgeNumber()) : 0);
    }
    return frames;
  };
  door.feed = [connection](std::string_view bytes) { return connection->tellAll(std::string(bytes)); };
  return door;
}

}  // namespace

namespace {

// Rounds down, so 1999 microseconds are told as 1 ms.
long long milliseconds(std::chrono::nanoseconds time) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(time).count();
}

}  // namespace

// Runs one input and measures it. The measuring starts before the feed and the results are read
// right after it, so the cost of judging is left out. The first fault found is kept: what the door
// says goes before processor time, elapsed time and memory.
Outcome tryInput(Door& door, const std::string& input) {
  const MemoryPeak memory;
  const auto before = std::chrono::steady_clock::now();
  const auto workedBefore = processProcessorTime();
  Outcome outcome{.fault = door.feed(input)};
  outcome.worked = processProcessorTime() - workedBefore;
  outcome.took = std::chrono::steady_clock::now() - before;
  outcome.memory = memory.grownBytes();
  // The sanitizers slow a reader as much as they swell it.
  const auto patience = door.patience * SANITIZED_TIME;
  if (outcome.fault.empty() && outcome.worked > patience)
    outcome.fault = fmt::format("it took {} ms of processor time", milliseconds(outcome.worked));
  // Waiting uses no processor time, so a reader that blocks shows up only here. The factor gives
  // elapsed time more room, since it also grows when the machine is busy with other work.
  if (outcome.fault.empty() && outcome.took > patience * STALLED)
    outcome.fault = fmt::format("it held the reader {} ms", milliseconds(outcome.took));
  // The peak is compared in bytes and told in MiB, which the shift by 20 gives.
  if (outcome.fault.empty() && outcome.memory > door.mostMemory * SANITIZED_MEMORY)
    outcome.fault = fmt::format("it took {} MiB", outcome.memory >> 20);
  return outcome;
}

// A door with its own maker decides alone how its words are used; the others get their samples
// mutated with them.
std::string nextInput(Door& door, Mutator& mutator) {
  return door.make ? door.make(mutator) : mutator.mutate(door.samples, door.words);
}

std::vector<Door> makeDoors(const fs::path& scratch, const std::vector<std::string>& wanted) {
  const auto asked = [&](std::string_view name) {
    // With no names given, every door but the frames' is made; that one has to be asked for by
    // name.
    return wanted.empty() ? name != "frames" : std::ranges::find(wanted, name) != wanted.end();
  };
  std::vector<Door> doors;
  // The connection makes the models, which the recordings' door needs too.
  const bool connecting = asked("frames");
  // The list holds makers rather than doors, so a door that was not asked for creates no folder,
  // opens no port and connects to nothing. The order matters: the frames' door comes first, since
  // the replay door relies on the models its connection makes. The order of `wanted` has no
  // effect.
  const std::pair<const char*, std::function<Door()>> all[] = {
      {"frames", framesDoor},
      {"zip", [&] { return zipDoor(scratch); }},
      {"manifest", manifestDoor},
      {"picture", pictureDoor},
      {"cipher", cipherDoor},
      {"pb", pbDoor},
      {"chunk", chunkDoor},
      {"reply", replyDoor},
      {"http", httpDoor},
      {"store", [&] { return storeDoor(scratch); }},
      {"replay", [&] { return replayDoor(connecting); }},
  };
  for (const auto& [name, make] : all)
    if (asked(name)) doors.push_back(make());
  return doors;
}

// Each door starts from the same seed with a mutator of its own, so its inputs do not depend on
// which other doors run. Inputs are counted from 0. Because some doors carry state along, a fault
// at input 12 is best repeated by running from input 0 with the same seed.
std::string firstFault(std::vector<Door>& doors, int inputs, std::uint64_t seed) {
  for (Door& door : doors) {
    Mutator mutator(seed);
    for (int run = 0; run < inputs; ++run) {
      const std::string input = nextInput(door, mutator);
      const std::string fault = tryInput(door, input).fault;
      if (!fault.empty()) return fmt::format("{}, input {} of {} bytes: {}", door.name, run, input.size(), fault);
    }
  }
  return {};
}

}  // namespace support::fuzz
