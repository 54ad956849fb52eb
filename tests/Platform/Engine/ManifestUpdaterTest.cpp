// Updating an attached game's copy file by file: only what changed is fetched, only what matches its digest is
// installed, and a failed or abandoned update leaves the copy as it was.
#include <gmock/gmock.h>

#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Updates/Manifest.h"
#include "Platform/Engine/Updates/ManifestUpdater.h"
#include "Support/Manifests.h"
#include "Support/NoThreadToSpare.h"
#include "Support/ReadFile.h"
#include "Support/RunTest.h"
#include "Support/ScriptedWebServer.h"
#include "Support/Zips.h"

namespace {

namespace fs = std::filesystem;
using engine::updates::Manifest;
using engine::updates::ManifestUpdater;
using engine::updates::UpdateEvent;
using support::GameRelease;
using testing::ElementsAre;

/// A server that holds the files of one copy of the game and its manifests, under "/files/".
struct GameServer {
  GameServer() {
    // The reply is looked up on the server's threads while a test may be replacing it, hence the
    // lock. A target must match a key exactly, "/files/" included; anything else gets a 404.
    server.follow([this](const support::SeenRequest& request) {
      std::lock_guard guard(lock);
      const auto file = files.find(request.target);
      if (file == files.end()) return support::ScriptedReply{.status = 404};
      return file->second;
    });
  }
  std::string url(const std::string& path) const { return "http://" + server.host() + path; }
  // Only describes a release whose addresses lead to this server. Nothing of it is served until
  // publish is called.
  GameRelease release(std::string version, std::map<std::string, std::string> content) const {
    return {.version = std::move(version),
            .packageUrl = url("/files/"),
            .remoteVersionUrl = url("/files/version.manifest"),
            .remoteManifestUrl = url("/files/project.manifest"),
            .files = std::move(content)};
  }
  /// Serves this copy: its manifests and every file.
  void publish(const GameRelease& copy) {
    std::lock_guard guard(lock);
    // Whatever was served before goes, replies given through set included, so a test that wants a
    // broken reply calls set after publish.
    files.clear();
    files["/files/project.manifest"] = {.body = support::manifestJson(copy)};
    files["/files/version.manifest"] = {.body = support::versionJson(copy)};
    for (const auto& [path, content] : copy.files) files["/files/" + path] = {.body = content};
  }
  void set(const std::string& path, support::ScriptedReply reply) {
    std::lock_guard guard(lock);
    files[path] = std::move(reply);
  }
  /// The paths asked for since the last call.
  std::vector<std::string> asked() {
    std::vector<std::string> paths;
    const auto all = server.requests();
    for (std::size_t index = seen; index < all.size(); ++index) paths.push_back(all[index].target);
    seen = all.size();
    // Files may be asked for in varying order, so the paths are sorted and the tests compare them
    // with sorted lists. A call whose result is dropped just forgets the requests so far.
    std::ranges::sort(paths);
    return paths;
  }

  // Guards the files, which the test's thread changes while the server's threads read them.
  std::mutex lock;
  std::map<std::string, support::ScriptedReply> files;
  // How many of the server's requests asked() has already reported.
  std::size_t seen = 0;
  /// Last, so that it is stopped first: its threads read the files until then.
  support::ScriptedWebServer server;
};

// Starts each test with 1.0 installed and an empty update folder. From 1.0 to 2.0 one file changes
// (main), one stays (cards), one goes (old) and one comes (new), so a single update shows all four
// cases.
struct Updates : support::RunTest {
  Updates() {
    v1 = web.release("1.0", {{"src/main.lua", "print(1)"}, {"src/cards.lua", "cards"}, {"src/old.lua", "old"}});
    v2 = web.release("2.0", {{"src/main.lua", "print(2)"}, {"src/cards.lua", "cards"}, {"src/new.lua", "new"}});
    // A key that the updater does not know, to see that it survives into the saved manifest.
    v2.extra = R"("engineVersion":"3.17")";
    install(v1);
  }
  /// The copy that a package installed.
  void install(const GameRelease& copy) {
    for (const auto& [path, content] : copy.files) {
      engine::makeFolder((game / path).parent_path());
      engine::writeFile(game / path, content);
    }
    engine::makeFolder(game / "src/manifest");
    engine::writeFile(localManifest(), support::manifestJson(copy));
  }
  std::string localManifest() const { return (game / "src/manifest/project.manifest").string(); }

  /// Events by code, with the file where there is one; the progress of the two manifests left out.
  RefPtr<ManifestUpdater> makeUpdater() {
    auto updater = create<ManifestUpdater>(localManifest(), updates);
    // Transfers are allowed to this server's origin alone; a package address that names another
    // host is refused.
    updater->setTransferOptions({.origins = engine::updates::OriginRule("http://" + web.server.host())});
    updater->setListener([this](const UpdateEvent& event) {
      if (event.code == UpdateEvent::UPDATE_PROGRESSION) {
        // Taken before the manifests' events are filtered out, so the percents include the
        // manifests' own progress and tests look for values among them instead of comparing the
        // whole list.
        percents.push_back(event.percent);
        if (event.assetId == ManifestUpdater::VERSION_ID || event.assetId == ManifestUpdater::MANIFEST_ID) return;
      }
      events.push_back(event.assetId.empty() || event.assetId.starts_with('@')
                           ? std::to_string(event.code)
                           : fmt::format("{} {}", static_cast<int>(event.code), event.assetId));
    });
    return updater;
  }
  /// Runs until the update ends one way or another.
  std::vector<std::string> run(ManifestUpdater& updater, bool onlyFailed = false) {
    // An ending left from the previous run would satisfy the wait below at once.
    events.clear();
    percents.clear();
    onlyFailed ? updater.downloadFailedAssets() : updater.update();
    // These codes end an update. An event about a file carries its name, as in "7 src/new.lua",
    // and so matches none of them: one failed file does not end the run, the "9" after it does.
    support::stepUntil(
        [&] { return !events.empty() && std::set<std::string>{"0", "1", "2", "4", "8", "9"}.contains(events.back()); });
    return events;
  }
  /// Every file under the update folder, with its contents.
  std::map<std::string, std::string> updated() const {
    // Staged files and temporary manifests are listed too, under their paths from the update
    // folder, so an empty map means that the update left no file at all.
    std::map<std::string, std::string> found;
    if (!fs::exists(updates)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(updates))
      if (entry.is_regular_file())
        found[fs::relative(entry.path(), updates).generic_string()] = support::readFile(entry.path()).value_or("");
    return found;
  }

  GameServer web;
  GameRelease v1, v2;
  fs::path game = data.path() / "smallgame/game";
  fs::path updates = data.path() / "gameUpdate";
  std::vector<std::string> events;
  std::vector<float> percents;
};

TEST_F(Updates, OnlyChangedFilesAreFetchedAndInstalledBesideTheCopy) {
  web.publish(v2);
  auto updater = makeUpdater();
  ASSERT_TRUE(updater->isLocalManifestLoaded());
  EXPECT_THAT(run(*updater),
              ElementsAre("3", "6 src/main.lua", "5 src/main.lua", "6 src/new.lua", "5 src/new.lua", "8"));
  // src/cards.lua is the same in both versions and src/old.lua is not in the new one, so neither
  // is asked for.
  EXPECT_THAT(web.asked(), ElementsAre("/files/project.manifest", "/files/src/main.lua", "/files/src/new.lua",
                                       "/files/version.manifest"));
  // Two files are fetched, so the first brings the update to 50 percent and the second to 100.
  EXPECT_THAT(percents, testing::IsSupersetOf({50.f, 100.f}));
  const auto files = updated();
  // The two fetched files and the two manifests; the unchanged src/cards.lua is not copied over.
  EXPECT_THAT(files, testing::SizeIs(4));
  EXPECT_EQ(files.at("src/main.lua"), "print(2)");
  EXPECT_EQ(files.at("src/new.lua"), "new");
  const auto manifest = Manifest::parse(files.at("project.manifest"));
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->version(), "2.0");
  EXPECT_THAT(files.at("project.manifest"), testing::HasSubstr(R"("engineVersion":"3.17")")) << "unknown keys stay";
  EXPECT_THAT(files.at("version.manifest"), testing::Not(testing::HasSubstr("assets")));
  EXPECT_EQ(support::readFile(game / "src/main.lua"), "print(1)") << "the installed copy is never touched";
  EXPECT_TRUE(fs::exists(game / "src/old.lua"));

  // The next update starts from the updated copy: a file dropped by the new version leaves the update folder.
  GameRelease v3 = web.release("3.0", {{"src/main.lua", "print(2)"}, {"src/cards.lua", "cards 3"}});
  web.publish(v3);
  updater = makeUpdater();
  // src/main.lua reads "print(2)" in both 2.0 and 3.0. Compared with the installed 1.0, where it
  // reads "print(1)", it would have been fetched again.
  EXPECT_THAT(run(*updater), ElementsAre("3", "6 src/cards.lua", "5 src/cards.lua", "8"));
  EXPECT_THAT(web.asked(), ElementsAre("/files/project.manifest", "/files/src/cards.lua", "/files/version.manifest"));
  EXPECT_THAT(updated(), ElementsAre(testing::Key("project.manifest"), testing::Key("src/cards.lua"),
                                     testing::Key("src/main.lua"), testing::Key("version.manifest")));
}

TEST_F(Updates, AnEqualVersionIsUpToDate) {
  web.publish(v1);
  auto updater = makeUpdater();
  EXPECT_THAT(run(*updater), ElementsAre("4"));
  EXPECT_THAT(web.asked(), ElementsAre("/files/version.manifest")) << "the version file settles it";

  web.set("/files/version.manifest", {.status = 404});
  EXPECT_THAT(run(*updater), ElementsAre("4")) << "without the version file the manifest settles it";
  EXPECT_THAT(web.asked(), ElementsAre("/files/project.manifest", "/files/version.manifest"));
  EXPECT_TRUE(updated().empty());
}

TEST_F(Updates, AnUnusableManifestEndsTheUpdateBeforeAnyFile) {
  GameRelease parentStep = v2, absolute = v2;
  parentStep.searchPaths = {"../other/"};
  absolute.files["/etc/x"] = "x";
  const struct {
    const char* what;
    support::ScriptedReply manifest;
    const char* code;
  } cases[] = {
      {"missing", {.status = 404}, "1"},
      {"a stall", {.body = support::manifestJson(v2), .held = true}, "1"},
      {"not JSON", {.body = "<html>"}, "2"},
      {"a parent step in a search folder", {.body = support::manifestJson(parentStep)}, "2"},
      {"an absolute file", {.body = support::manifestJson(absolute)}, "2"},
      {"a file in the updater's own folder", {.body = R"({"version":"2","assets":{".staging/x":{}}})"}, "2"},
      {"a wrong type", {.body = R"({"version":2})"}, "2"},
      {"nested three million deep", {.body = std::string(3'000'000, '[')}, "2"},
      {"larger than a manifest may be", {.body = support::manifestJson(v2) + std::string(5 << 20, ' ')}, "1"},
  };
  for (const auto& [what, manifest, code] : cases) {
    web.publish(v2);
    // Without the version file the updater has to go on to the full manifest, which is the one
    // under test.
    web.set("/files/version.manifest", {.status = 404});
    web.set("/files/project.manifest", manifest);
    auto updater = makeUpdater();
    // Code 1 stands for a manifest that could not be had, 2 for one that arrived and was refused.
    // The oversized one is valid JSON followed by 5 MiB of spaces, and yet gives 1: it fails as a
    // transfer, before it is parsed.
    EXPECT_THAT(run(*updater), ElementsAre(code)) << what;
    EXPECT_THAT(web.asked(), ElementsAre("/files/project.manifest", "/files/version.manifest")) << what;
    EXPECT_TRUE(updated().empty()) << what;
  }
  // A version file nested as deep only costs the shortcut.
  web.publish(v1);
  web.set("/files/version.manifest", {.body = std::string(3'000'000, '{')});
  auto updater = makeUpdater();
  EXPECT_THAT(run(*updater), ElementsAre("4"));
}

TEST_F(Updates, NamesThatStepAboveTheCopyAreRefusedAndTheDataFolderStays) {
  // What an earlier update left, and a record of the game beside the copies.
  engine::makeFolder(updates / "src");
  engine::writeFile(updates / "src/kept.lua", "kept");
  engine::writeFile(data.path() / "records.db", "records");
  const std::string archive = support::makeZip({{"art/a.png", "png"}});
  // An archive unpacks into the folder named like it without ".zip", as res/art.zip does into
  // res/art. Here that leaves ".." or ".": "...zip" would mean the data folder with records.db,
  // "src/...zip" and "..zip" the update folder itself, and "src/..zip" its src with kept.lua.
  for (const char* name : {"...zip", "src/...zip", "..zip", "src/..zip"}) {
    // Listed by the installed copy alone, or by both unchanged, it would be dropped; listed by the update alone, it
    // would be staged.
    GameRelease listed = v1;
    listed.files[name] = archive;
    listed.compressed = {name};
    GameRelease next = web.release("2.0", v1.files), kept = listed;
    kept.version = "2.0";
    // A bad name in the installed manifest ends the update with 0, whatever the server offers; one
    // that only the server's manifest has ends it with 2.
    for (const auto& [local, remote, code] :
         {std::tuple(listed, next, "0"), std::tuple(listed, kept, "0"), std::tuple(v1, kept, "2")}) {
      install(local);
      web.publish(remote);
      web.set("/files/version.manifest", {.status = 404});
      auto updater = makeUpdater();
      EXPECT_THAT(run(*updater), ElementsAre(code)) << name;
      EXPECT_EQ(support::readFile(data.path() / "records.db"), "records") << name;
      EXPECT_EQ(support::readFile(updates / "src/kept.lua"), "kept") << name;
      EXPECT_TRUE(fs::exists(game / "src/main.lua")) << name;
    }
  }
}

TEST_F(Updates, AFileThatFailsLeavesTheCopyAsItWasUntilItIsFetchedAgain) {
  web.publish(v2);
  // The manifest still holds the digest of "new", so this body arrives in full and fails the
  // check.
  web.set("/files/src/new.lua", {.body = "tampered"});
  auto updater = makeUpdater();
  EXPECT_THAT(run(*updater), ElementsAre("3", "6 src/main.lua", "5 src/main.lua", "7 src/new.lua", "9"));
  auto files = updated();
  EXPECT_FALSE(files.contains("project.manifest"));
  // The good src/main.lua waits in the staging folder, which has its own path in this map.
  EXPECT_FALSE(files.contains("src/main.lua")) << "nothing is installed before every file is good";
  EXPECT_TRUE(files.contains("project.manifest.temp")) << "which marks the update under way";
  web.asked();

  web.publish(v2);
  // src/main.lua is installed by this pass although it is not fetched again: the staged copy of
  // the first pass was kept.
  EXPECT_THAT(run(*updater, true), ElementsAre("6 src/new.lua", "5 src/new.lua", "8"));
  EXPECT_THAT(web.asked(), ElementsAre("/files/src/new.lua")) << "only the file that failed";
  files = updated();
  EXPECT_EQ(files.at("src/main.lua"), "print(2)");
  EXPECT_EQ(files.at("src/new.lua"), "new");
  EXPECT_FALSE(files.contains("project.manifest.temp"));
  EXPECT_FALSE(fs::exists(updates / ".staging"));
}

// A pass that cannot have its thread fails as one whose server could not be reached: a whole update as one whose
// manifest could not be had, a pass over the failed files as one in which none could be, which the next pass fetches.
TEST_F(Updates, APassThatCannotHaveAThreadFailsAsOneThatCouldNotReachItsServer) {
  if (!support::CAN_REFUSE_THREADS) GTEST_SKIP() << support::WHY_THREADS_ARE_NOT_REFUSED;
  web.publish(v2);
  web.set("/files/src/new.lua", {.body = "tampered"});
  auto updater = makeUpdater();
  {
    // Threads are refused only while this lives, so the same updater can be run again after the
    // block and must recover.
    const support::NoThreadToSpare starved;
    EXPECT_THAT(run(*updater), ElementsAre("1"));
  }
  EXPECT_THAT(web.asked(), testing::IsEmpty());
  EXPECT_THAT(run(*updater), ElementsAre("3", "6 src/main.lua", "5 src/main.lua", "7 src/new.lua", "9"));
  web.asked();
  {
    const support::NoThreadToSpare starved;
    // The failure keeps src/new.lua on the list of failed files; otherwise the pass after this one
    // would have nothing to fetch.
    EXPECT_THAT(run(*updater, true), ElementsAre("9"));
  }
  EXPECT_THAT(web.asked(), testing::IsEmpty());
  web.publish(v2);
  EXPECT_THAT(run(*updater, true), ElementsAre("6 src/new.lua", "5 src/new.lua", "8"));
  EXPECT_THAT(web.asked(), ElementsAre("/files/src/new.lua"));
  EXPECT_EQ(updated().at("src/new.lua"), "new");
}

TEST_F(Updates, ArchivesUnpackInPlaceOrFailAsUnpacking) {
  // Entries must lie under the archive's own name: art/b/c.png from res/art.zip lands in
  // res/art/b/c.png.
  const std::string art = support::makeZip({{"art/a.png", "png"}, {"art/b/c.png", "c"}});
  GameRelease packed = web.release("2.0", {{"src/main.lua", "print(1)"}, {"res/art.zip", art}});
  packed.compressed = {"res/art.zip"};
  web.publish(packed);
  auto updater = makeUpdater();
  EXPECT_THAT(run(*updater), ElementsAre("3", "6 res/art.zip", "5 res/art.zip", "8"));
  EXPECT_EQ(support::readFile(updates / "res/art/b/c.png"), "c");
  EXPECT_FALSE(fs::exists(updates / "res/art.zip"));

  // other/x lies outside art/, which fails the whole archive, its sound entry included.
  const std::string outside = support::makeZip({{"art/a.png", "png"}, {"other/x", "x"}});
  packed.version = "3.0";
  packed.files["res/art.zip"] = outside;
  web.publish(packed);
  updater = makeUpdater();
  EXPECT_THAT(run(*updater), ElementsAre("3", "10 res/art.zip", "9"));
  EXPECT_EQ(support::readFile(updates / "res/art/a.png"), "png") << "the earlier update stays whole";
  EXPECT_FALSE(fs::exists(updates / "other"));

  // An archive that unpacks a thousandfold, and a file that is longer than its manifest says.
  packed.version = "4.0";
  packed.files["res/art.zip"] = support::makeZip({{"art/a.png", std::string(4 << 20, '\0')}});
  web.publish(packed);
  updater = makeUpdater();
  EXPECT_THAT(run(*updater), ElementsAre("3", "10 res/art.zip", "9"));
  packed.files.erase("res/art.zip");
  packed.compressed.clear();
  packed.files["src/main.lua"] = "print(4)";
  web.publish(packed);
  // The manifest describes the eight bytes of "print(4)"; the reply begins with them and runs on
  // for 1 MiB.
  web.set("/files/src/main.lua", {.body = "print(4)" + std::string(1 << 20, ' ')});
  updater = makeUpdater();
  EXPECT_THAT(run(*updater), ElementsAre("3", "7 src/main.lua", "9"));
  // Release 4.0 no longer lists the archive, but an update that fails drops nothing, so the files
  // unpacked by 2.0 remain.
  EXPECT_EQ(support::readFile(updates / "res/art/a.png"), "png");
  EXPECT_FALSE(fs::exists(updates / ".staging/src/main.lua"));
}

TEST_F(Updates, OnlyNamedHostsAreAsked) {
  GameRelease elsewhere = v2;
  // The same server under another name. The manifests come from the allowed host, while the files
  // are refused by the name in their address, before any request is sent.
  elsewhere.packageUrl = "http://localhost:" + std::to_string(web.server.port()) + "/files/";
  web.publish(elsewhere);
  auto updater = makeUpdater();
  EXPECT_THAT(run(*updater), ElementsAre("3", "7 src/main.lua", "7 src/new.lua", "9"));
  EXPECT_THAT(web.asked(), ElementsAre("/files/project.manifest", "/files/version.manifest"));

  // With no installed manifest there is nothing to compare with, and the update ends at once with
  // 0.
  fs::remove(localManifest());
  updater = makeUpdater();
  EXPECT_FALSE(updater->isLocalManifestLoaded());
  EXPECT_THAT(run(*updater), ElementsAre("0"));
}

TEST_F(Updates, ReleasedItStopsAndCallsNothingMore) {
  web.publish(v2);
  web.set("/files/src/new.lua", {.body = "new", .held = true});
  auto updater = makeUpdater();
  updater->update();
  // Both manifests and both changed files have been asked for by now, and the held reply keeps the
  // update from ending.
  support::stepUntil([&] { return web.server.requests().size() == 4; });
  const auto heard = events;
  const auto started = std::chrono::steady_clock::now();
  updater = nullptr;
  engine::Object::freeUnreferenced();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3)) << "the transfer is cancelled";
  // Lets the held reply go only after the updater is gone; the wait then gives a late event time
  // to show itself.
  web.server.release();
  RunTest::wait(0.2);
  EXPECT_EQ(events, heard);
  EXPECT_FALSE(updated().contains("src/main.lua"));

  // A listener may let go of the updater while it is being called.
  web.publish(v2);
  updater = makeUpdater();
  updater->setListener([&](const UpdateEvent& event) {
    // This drops the test's reference while the listener is still running, and the next line still
    // uses what the listener captured. The updater therefore has to keep the listener alive until
    // the call returns.
    if (event.code == UpdateEvent::NEW_VERSION_FOUND) updater = nullptr;
    events.push_back(std::to_string(event.code));
  });
  events.clear();
  updater->update();
  support::stepUntil([&] { return updater == nullptr; });
  RunTest::wait(0.5);
  EXPECT_THAT(events, ElementsAre("5", "3")) << "the version file's progress, then nothing after the release";
}

}  // namespace
