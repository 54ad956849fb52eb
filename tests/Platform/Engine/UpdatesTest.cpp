// The attached games' fetching and unpacking: which addresses may be reached, and which archives are refused.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Updates/Manifest.h"
#include "Platform/Engine/Updates/Origin.h"
#include "Platform/Engine/Updates/Transfer.h"
#include "Platform/Engine/Updates/Zip.h"
#include "Support/Hostile.h"
#include "Support/Paths.h"
#include "Support/ReadFile.h"
#include "Support/ScriptedWebServer.h"
#include "Support/Zips.h"

namespace {

namespace fs = std::filesystem;
using engine::updates::OriginRule;
using support::makeZip;
using support::ZipEntry;

TEST(OriginRule, OnlyNamedHostsAndPlainHttpOnlyWhereMarked) {
  // The three entries are parted once by a comma and a space and once by a bare space, so both
  // kinds of parting must split the list.
  const OriginRule rule("games.example.com, http://127.0.0.1:8750 cdn.example.com:8443");
  const struct {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://games.example.com/a.zip", true},
      {"https://GAMES.example.com:443/a.zip", true},
      {"http://games.example.com/a.zip", false},
      {"https://games.example.com:8443/a.zip", false},
      {"https://evil.example.com/a.zip", false},
      {"https://games.example.com.evil.com/a.zip", false},
      {"https://games.example.com@evil.com/a.zip", false},
      {"http://127.0.0.1:8750/smallgame/a.zip", true},
      {"http://127.0.0.1:8751/smallgame/a.zip", false},
      {"https://cdn.example.com:8443/x.zip", true},
      {"ftp://games.example.com/a.zip", false},
      {"file:///etc/passwd", false},
      {"games.example.com/a.zip", false},
      {"", false},
  };
  for (const auto& [url, allowed] : cases) EXPECT_EQ(rule.allows(url), allowed) << url;
  EXPECT_FALSE(OriginRule("").allows("https://games.example.com/a.zip")) << "no host named, none reached";
}

// A package that comes at a few bytes a second would take years: the download gives up on it as on a silent one.
TEST(Fetching, AReplyThatTricklesIsGivenUpOnWithinSeconds) {
  support::ScriptedWebServer server;
  // The bytes keep coming here, so a limit on silence alone would not end this transfer.
  server.answer({.trickles = true});
  constexpr double PATIENCE = 20;
  const auto started = std::chrono::steady_clock::now();
  const auto waited = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
  engine::updates::TransferOptions options{.origins = OriginRule("http://" + server.host())};
  // This is the backstop: it asks for a stop after 20 seconds, so a fetch that lacks its own limit
  // fails the test and does not hang it.
  options.progress = [&](double, double) { return waited() < PATIENCE; };
  const engine::updates::TransferResult result = engine::updates::fetch("http://" + server.host() + "/a.zip", options);
  EXPECT_FALSE(result.succeeded);
  // Without this check a connection that failed at once would pass as well, being both
  // unsuccessful and quick.
  EXPECT_GT(result.size, 0u) << "the bytes came, slowly";
  // Ending before 10 seconds shows that the fetch gave up by itself, since the progress callback
  // asks for a stop only at 20.
  EXPECT_LT(waited(), PATIENCE / 2);
}

TEST(PathRules, PlainNamesAndSafeRelativePaths) {
  for (const char* name : {"game", "game-1.2", ".hidden", "a..b"}) EXPECT_TRUE(engine::updates::isPlainName(name));
  // A name whose stem is "." or ".." steps up as well, once an archive's folder is named by it.
  for (const char* name : {"", ".", "..", "..zip", "...zip", "a/b", "a\\b"})
    EXPECT_FALSE(engine::updates::isPlainName(name)) << name;
  // The length is given because a C string would end at the zero, leaving "a", which is a plain
  // name.
  EXPECT_FALSE(engine::updates::isPlainName(std::string("a\0b", 3)));
  for (const char* path : {"main.lua", "src/a/b.lua"}) EXPECT_TRUE(engine::updates::isSafeRelativePath(path));
  // Each segment between slashes is held to the rule for names: "a//b" and "a/" have an empty one,
  // and "a/..zip" has one whose stem is a dot.
  for (const char* path : {"/x", "../x", "a/../b", "a//b", "a/", "a\\b", "./a", "...zip", "a/..zip"})
    EXPECT_FALSE(engine::updates::isSafeRelativePath(path)) << path;
  // The letters are harmless in themselves, so the length of 513 is the one reason left to refuse.
  EXPECT_FALSE(engine::updates::isSafeRelativePath(std::string(513, 'a')));
}

TEST(PathRules, OnlyWhatLiesStrictlyInsideAFolderIsInside) {
  support::TempFolder top;
  const fs::path folder = top.path() / "gameUpdate";
  fs::create_directories(folder / "src");
  // The link leads back to the parent, so "up/records.db" looks inside by its text but resolves to
  // the records.db beside the folder. Comparing the names without following links would let it
  // through.
  fs::create_directory_symlink(top.path(), folder / "up");
  // "new/a/b" does not exist yet still counts as inside, so the answer may not depend on the file
  // being there. "src/.." comes back to the folder itself, which is not strictly inside.
  // "gameUpdate2" begins with the folder's own name, which would fool a comparison of plain text.
  const struct {
    fs::path path;
    bool inside;
  } cases[] = {
      {folder / "src/main.lua", true},
      {folder / "new/a/b", true},
      {folder, false},
      {folder / "", false},
      {folder / ".", false},
      {folder / "src/..", false},
      {folder / "..", false},
      {folder / "../gameUpdate2/x", false},
      {top.path() / "records.db", false},
      {folder / "up/records.db", false},
      {"/", false},
  };
  for (const auto& [path, inside] : cases) EXPECT_EQ(engine::updates::liesInside(folder, path), inside) << path;
}

TEST(ManifestReading, DeepLargeOrSteppingManifestsAreRefusedWithoutHarm) {
  using engine::updates::Manifest;
  // The object is the first level and the arrays make up the rest: nested(64) is one object around
  // 63 arrays. 64 levels are read and 65 refused.
  auto nested = [](int depth) {
    return R"({"version":"1","x":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
  };
  // The doubled braces are fmt's way to write a literal one; only the name and the flag are filled
  // in.
  auto archive = [](const std::string& name, bool compressed) {
    return fmt::format(R"({{"assets":{{"{}":{{"sha256":"","compressed":{}}}}}}})", name, compressed);
  };
  EXPECT_TRUE(Manifest::parse(nested(64)));
  EXPECT_TRUE(Manifest::parse(archive("res/art.zip", true)));
  EXPECT_TRUE(Manifest::parse(archive("res/a..b.zip", true)));
  // White space after the object is allowed, unlike the "x" that follows it in the refused list.
  EXPECT_TRUE(Manifest::parse(R"({"version":"1"} )"
                              "\n"));
  // Millions of open brackets would exhaust the stack of a reader that recursed without a bound.
  // The length 17 is 15 characters of object, the zero and the bracket; without it the string
  // would end at the zero and be a good manifest. The pad alone has LARGEST characters, so the
  // whole is larger than that. In "...zip" the stem is "..", refused whether or not the archive is
  // compressed.
  const std::string refused[] = {
      std::string(3'000'000, '['),
      std::string(3'000'000, '{'),
      nested(65),
      R"({"version":"1"} x)",
      std::string(R"({"version":"1"})"
                  "\0"
                  "[",
                  17),
      R"({"version":"1","pad":")" + std::string(Manifest::LARGEST, ' ') + R"("})",
      archive("...zip", true),
      archive("src/...zip", false),
      archive("..zip", true),
      archive("res/art", true),
      archive("res/.zip", true),
      archive(".staging.zip", true),
  };
  // Cutting the text keeps a failure from printing megabytes.
  for (const std::string& text : refused) EXPECT_FALSE(Manifest::parse(text)) << text.substr(0, 40);
}

// The reading takes a key's first member, while the document keeps every one: a version file written without the
// first "assets" kept the second, unchecked, and no longer read.
TEST(ManifestReading, AKeyNamedTwiceInAnyObjectIsRefused) {
  using engine::updates::Manifest;
  const std::string file = R"({"sha256":"","size":1})";
  // The pairs lie at different depths: in the root, among the assets, within one asset, and in an
  // object inside an array under a key of no special meaning. A check of the known keys alone
  // would miss the last.
  const std::string twice[] = {
      R"({"version":"1","version":"2"})",
      R"({"assets":{"a.lua":)" + file + R"(},"assets":{"../x":)" + file + "}}",
      R"({"assets":{"a.lua":)" + file + R"(,"a.lua":{"sha256":7}}})",
      R"({"assets":{"a.lua":{"size":1,"size":2}}})",
      R"({"other":[{"k":1,"k":2}]})",
  };
  for (const std::string& text : twice) EXPECT_FALSE(Manifest::parse(text)) << text;
  // Here "sha256", "size" and "k" recur, but in separate objects, which is allowed: names are
  // compared within one object.
  const auto sound = Manifest::parse(R"({"version":"1","assets":{"a.lua":)" + file + R"(,"b.lua":)" + file +
                                     R"(},"other":[{"k":1},{"k":2}]})");
  ASSERT_TRUE(sound);
  // What is written out without its assets must be readable again, and the two assets counted
  // below are still there in the manifest it was made from.
  EXPECT_TRUE(Manifest::parse(sound->withoutAssets().serialise()));
  EXPECT_EQ(sound->assets().size(), 2u);
}

/// The writer takes C strings: the names are mended afterwards, in the local header and the directory alike.
std::string withZeroInName(std::string archive) {
  // Index 6 of "game/a@b" is the "@". Once that is overwritten the name no longer matches, so
  // searching again from the same place moves on to the next copy. No byte is added or removed, so
  // the offsets in the archive stay right.
  for (auto at = archive.find("game/a@b"); at != std::string::npos; at = archive.find("game/a@b", at))
    archive[at + 6] = 0;
  return archive;
}

struct Unpacking : testing::Test {
  std::string unpack(const std::string& bytes) {
    engine::writeFile(archive, bytes);
    return engine::updates::unpack(archive, folder, "game");
  }
  /// Everything under the temporary folder but the archive.
  std::vector<std::string> written() const {
    std::vector<std::string> names;
    // The walk starts at the temporary folder and not at the game's, so working files left beside
    // the game show up too.
    for (const auto& entry : fs::recursive_directory_iterator(top.path()))
      if (entry.path() != archive) names.push_back(fs::relative(entry.path(), top.path()).generic_string());
    // The directory iterator promises no order, and the lists are compared element by element.
    std::ranges::sort(names);
    return names;
  }
  // This has to be declared before the two paths below, since members are initialised in order of
  // declaration and both paths are built from it.
  support::TempFolder top;
  fs::path folder = top.path() / "smallgame";
  fs::path archive = top.path() / "package.zip";
};

// The second package lacks old.lua, and the list shows it gone: the game is replaced whole, not
// merged. The folders src and src/a come from the file names alone.
TEST_F(Unpacking, ASoundPackageReplacesTheGameAndNeedsNoFolderEntries) {
  ASSERT_EQ(unpack(makeZip({{"game/old.lua", "old"}})), "");
  ASSERT_EQ(unpack(makeZip({{"game/main.lua", "print(1)"}, {"game/src/a/b.lua", std::string("a\0b", 3)}})), "");
  EXPECT_THAT(written(),
              testing::ElementsAre("smallgame", "smallgame/game", "smallgame/game/main.lua", "smallgame/game/src",
                                   "smallgame/game/src/a", "smallgame/game/src/a/b.lua"));
  EXPECT_EQ(support::readFile(folder / "game/src/a/b.lua"), std::string("a\0b", 3));
  EXPECT_EQ(unpack(makeZip({{"game/"}, {"game/empty/"}})), "") << "folders alone";
  EXPECT_TRUE(fs::is_directory(folder / "game/empty"));
}

TEST_F(Unpacking, AFaultyPackageChangesNothing) {
  ASSERT_EQ(unpack(makeZip({{"game/main.lua", "v1"}})), "");
  // Taken after v1 is installed, this is what the folder must still look like after each refusal.
  const std::vector<std::string> before = written();
  // The long second file gives the damaged and the halved copy some body. A zip's directory stands
  // at its end, so the first half lacks it.
  const std::string good = makeZip({{"game/main.lua", "v2"}, {"game/more.lua", std::string(20000, 'x')}});
  // Several rows put a sound main.lua with "v2" before the faulty entry, so unpacking straight
  // into the game's folder would be caught by the changed text.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"a parent step", makeZip({{"game/main.lua", "v2"}, {"game/../x", "x"}})},
      {"outside the top folder", makeZip({{"game/main.lua", "v2"}, {"other/x.lua", "x"}})},
      {"an absolute name", makeZip({{"/tmp/x", "x"}})},
      {"a backslash", makeZip({{"game\\..\\x", "x"}})},
      {"a zero byte", withZeroInName(makeZip({{"game/a@b", "x"}}))},
      {"a long name", makeZip({{"game/" + std::string(600, 'a'), "x"}})},
      {"a symbolic link", makeZip({{"game/main.lua", "v2"}, {"game/link", "/etc", true}})},
      {"damaged data", support::damaged(good)},
      {"cut short", good.substr(0, good.size() / 2)},
      {"not an archive", "hello"},
      {"empty", makeZip({})},
  };
  for (const auto& [what, bytes] : cases) {
    EXPECT_NE(unpack(bytes), "") << what;
    EXPECT_EQ(written(), before) << what;
    // The list holds names only, so a main.lua overwritten with "v2" shows up here and not in the
    // line above.
    EXPECT_EQ(support::readFile(folder / "game/main.lua"), "v1") << what;
  }
}

TEST_F(Unpacking, AnArchivePastItsLimitsIsRefusedBeforeItFillsTheDisk) {
  ASSERT_EQ(unpack(makeZip({{"game/main.lua", "v1"}})), "");
  const std::vector<std::string> before = written();
  const engine::updates::Limits limits{.largestFile = 1000, .largestUnpacked = 3000, .largestRatio = 5};
  auto unpackWithin = [&](const std::string& bytes) {
    engine::writeFile(archive, bytes);
    return engine::updates::unpack(archive, folder, "game", nullptr, limits);
  };
  // Text that packs no better than twice, so that only the limit named is passed.
  auto text = [](std::size_t size, char seed) {
    std::string made;
    std::uint32_t noise = static_cast<unsigned char>(seed);
    while (made.size() < size) {
      // The unsigned product wraps round, which is well defined. The letter is taken from the top
      // eight bits because the low bits of such a generator repeat after few steps. One of 26
      // letters carries about 4.7 bits of 8, so the text shrinks about 1.7 times, well under the
      // ratio of 5.
      noise = noise * 1664525 + 1013904223;
      made += static_cast<char>('a' + (noise >> 24) % 26);
    }
    return made;
  };
  ASSERT_EQ(unpackWithin(makeZip({{"game/a", text(900, 'a')}, {"game/b", text(900, 'b')}})), "") << "within them";
  // The package just accepted replaced the game with files a and b, so v1 is put back to match the
  // list taken before.
  ASSERT_EQ(unpack(makeZip({{"game/main.lua", "v1"}})), "");
  // Each row passes one bound: 1001 bytes exceed 1000 for a file; four files of 900 make 3600
  // against 3000, though three would fit; two runs of 999 zeros fit both sizes but pack far better
  // than five times.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"a file too large", makeZip({{"game/main.lua", "v2"}, {"game/big", text(1001, 'c')}})},
      {"too much in all", makeZip({{"game/a", text(900, 'a')},
                                   {"game/b", text(900, 'b')},
                                   {"game/c", text(900, 'c')},
                                   {"game/d", text(900, 'd')}})},
      {"packed too well",
       makeZip({{"game/main.lua", "v2"}, {"game/a", std::string(999, '\0')}, {"game/b", std::string(999, '\0')}})},
  };
  for (const auto& [what, bytes] : cases) {
    const std::string why = unpackWithin(bytes);
    // A refusal alone would not do: the reason must be a limit, or a package turned down for
    // another fault would pass here.
    EXPECT_TRUE(engine::updates::isPastLimits(why)) << what << ": " << why;
    EXPECT_EQ(written(), before) << what;
    EXPECT_EQ(support::readFile(folder / "game/main.lua"), "v1") << what;
  }
}

TEST_F(Unpacking, APackageOfManyEmptyFilesIsRefusedBeforeOneIsWritten) {
  ASSERT_EQ(unpack(makeZip({{"game/main.lua", "v1"}})), "");
  const std::vector<std::string> before = written();
  // Empty files add nothing to the unpacked size, so it is the number of entries that has to stop
  // this one, under the default limits.
  const std::string many = support::zipOfEmptyFiles(60'000);
  const auto start = std::chrono::steady_clock::now();
  const std::string why = unpack(many);
  // The time covers writing the archive and refusing it; creating the files one by one first would
  // put the bound at risk.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_TRUE(engine::updates::isPastLimits(why)) << why;
  EXPECT_EQ(written(), before);
  EXPECT_EQ(support::readFile(folder / "game/main.lua"), "v1");

  const engine::updates::Limits three{.mostEntries = 3};
  auto unpackWithin = [&](const std::string& bytes) {
    engine::writeFile(archive, bytes);
    return engine::updates::unpack(archive, folder, "game", nullptr, three);
  };
  EXPECT_EQ(unpackWithin(support::zipOfEmptyFiles(3)), "") << "as many as the bound";
  // The files are numbered from 0, so "2" is the last of three.
  EXPECT_TRUE(fs::exists(folder / "game/2"));
  // Two folders and two files make four entries against a bound of three; counting files alone
  // would let it pass.
  EXPECT_TRUE(engine::updates::isPastLimits(unpackWithin(makeZip({{"game/"}, {"game/a/"}, {"game/a/b"}, {"game/c"}}))))
      << "folders count too";
}

}  // namespace
