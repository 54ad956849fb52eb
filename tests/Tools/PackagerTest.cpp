// The package builder, on small catalogues that use the game's own styles.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstring>

#include "Package/Builder.h"
#include "Package/Catalogue/Formula.h"
#include "Package/Formats/Synthesiser.h"
#include "Package/PathCheck.h"
#include "Package/Pictures/Canvas.h"
#include "Support/Paths.h"

namespace package {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Each test works in its own temporary folder, on copies of the shared style files but with no
// catalogue yet, so a test sees just the entries that it writes and may overwrite a style without
// touching the sources.
class Packager : public testing::Test {
 protected:
  Packager() {
    fs::create_directories(assets());
    // Without the recursive option fs::copy takes the files that lie directly in "styles" and
    // leaves out folders nested in it.
    for (const char* name : {"styles", "palette.toml", "motions.toml", "shapes.svg"}) {
      fs::copy(support::sourceRoot() / "assets" / name, assets() / name);
    }
  }

  fs::path assets() const { return folder_.path() / "assets"; }
  fs::path output() const { return folder_.path() / "package"; }
  void write(const std::string& file, const std::string& text) const { writeFile(assets() / file, text); }

  // Builds with these lines as the catalogue of the folder "x", and returns how many files were made.
  int build(const std::string& lines) const {
    // The file name is fixed, so a second call replaces the first catalogue: an entry that the new
    // lines leave out counts as gone. The Catalogue is read afresh for each build and so picks up
    // changed styles as well.
    write("catalogue/x/a.toml", lines);
    const BuildReport report = package::build(Catalogue(assets()), output(), 0);
    // Turning a reported fault into an exception lets faultOf catch it in the same way as one
    // thrown while the catalogue is read. Just the first fault is kept.
    if (!report.faults.empty()) throw Error(report.faults[0]);
    return report.made;
  }

  // A build that succeeds gives "no fault", which holds neither a place nor a reason, so the
  // matchers of the callers fail on it with readable text.
  std::string faultOf(const std::string& lines) const {
    try {
      build(lines);
    } catch (const Error& error) {
      return error.what();
    }
    return "no fault";
  }

  Canvas picture(const std::string& path) const { return Canvas::decode(readFile(output() / path)); }

  rapidjson::Document json(const std::string& path) const {
    rapidjson::Document document;
    document.Parse(readFile(output() / path).c_str());
    return document;
  }

  support::TempFolder folder_;
};

// Rows lie one after another, so (x, y) is at y * width + x; nothing checks the range. Alpha is in
// the top byte and blue in the lowest: opaque red reads 0xffff0000, opaque blue 0xff0000ff.
uint32_t pixel(const Canvas& canvas, int x, int y) { return canvas.pixels()[y * canvas.width() + x]; }

TEST(PackagerFormula, FollowsPrecedenceAndResolvesNames) {
  // A value may itself be a formula: half is 10 / 2 = 5. So the first part is 10 - 2 - 3 * -2 =
  // 14, the second min(5, 7) / max(1, 2) = 2.5, and the last counts one name that has a value, 0 +
  // 1.
  const std::map<std::string, std::string> values{{"w", "10"}, {"half", "w / 2"}, {"none", ""}, {"word", "开始"}};
  const Names names = [&](const std::string& name) { return values.at(name); };
  EXPECT_EQ(substitute("${w - 2 - 3 * -(1 + 1)} ${min(half, 7) / max(1, 2)} ${word} ${has(none) + has(word)}", names),
            "14 2.5 开始 1");
  for (const char* bad : {"${}", "${1 +}", "${(1}", "${1 2}", "${sin(1)}", "${w"})
    EXPECT_THROW(substitute(bad, names), Error) << bad;
}

TEST_F(Packager, ABadLineFailsWithItsPlaceAndReason) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("b.png" = { style = "buton", size = [9, 9] })", "unknown style 'buton'"},
      {R"("b.png" = { style = "fill", size = [9, 9], tint = "red" })", "unknown option 'tint'"},
      {R"("b.png" = { style = "fill", size = [9, 9], tone = "glod" })", "'glod' is neither"},
      {R"("b.png" = { style = "fill" })", "'size' is missing"},
      {R"("b.png" = { size = [0, 9] })", "sides"},
      {R"("b.png" = { size = [9, 9], svg = "<g>" })", "bad SVG"},
      {R"("b.png" = { size = [9, 9], picture = "x/b.png" })", "circle"},
      {R"("b.png" = { like = "x/b.png" })", "circle"},
      {R"("b.png" = { like = "x/c.png" })", "has no x/c.png"},
      {R"("b.png" = { style = "page", size = [40, 20], text = "一二三四" })", "has only 20"},
      {R"("b{}.png" = { size = [9, 9] })", "'each'"},
      {R"("../b.png" = { size = [9, 9] })", "leaves the package"},
      {R"("b.gif" = { size = [9, 9] })", "'.gif'"},
      {R"("b.mp3" = { voice = "bell", notes = "H4" })", "'H4' is not a note"},
      {R"("b.json" = { size = [9, 9], bones = [], movements = [{ name = "m", length = 1, tracks = { arm = "pop" } }] })",
       "no bone is named 'arm'"},
      {R"("b.png" = { size = })", ""},
  };
  for (const auto& [line, reason] : cases) {
    EXPECT_THAT(faultOf(std::string("\n") + line), AllOf(HasSubstr("x/a.toml:2:"), HasSubstr(reason))) << line;
  }
}

TEST_F(Packager, APathDefinedTwiceFailsWithBothPlaces) {
  write("catalogue/x/b.toml", "\n\n\"n{}.png\" = { each = \"1..3\", size = [1, 1] }");
  EXPECT_THAT(faultOf(R"("n2.png" = { size = [1, 1] })"),
              AllOf(HasSubstr("a.toml:1"), HasSubstr("b.toml:3"), HasSubstr("x/n2.png")));
}

TEST_F(Packager, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
  const auto style = [&](const std::string& colour) {
    write("styles/own.toml", "[own]\nsvg = '<rect width=\"9\" height=\"9\" fill=\"" + colour + "\"/>'");
  };
  // b.png does not name the style; it depends on it through a.png alone, which tests that a change
  // is passed on along the chain.
  const std::string lines = R"("a.png" = { style = "own", size = [4, 4] }
                               "b.png" = { picture = "x/a.png", size = [4, 4] })";
  style("#f00");
  EXPECT_EQ(build(lines + "\n\"c.fnt\" = { size = 20 }\n\"d.fnt\" = { size = 20 }"), 4);
  // Dropping d.fnt from the lines makes nothing new, but its file from the build before has to go.
  EXPECT_EQ(build(lines + "\n\"c.fnt\" = { size = 20 }"), 0);
  EXPECT_FALSE(fs::exists(output() / "x/d.fnt"));

  style("#00f");
  // The new colour redoes a.png and b.png, while c.fnt does not use the style and stays. The pixel
  // below shows that b.png was drawn from the new a.png and not from the old one.
  EXPECT_EQ(build(lines + "\n\"c.fnt\" = { size = 20 }"), 2);
  EXPECT_EQ(pixel(picture("x/b.png"), 1, 1), 0xff0000ff);

  // The sources are unchanged here, so a missing output must be reason enough to make a file
  // again; b.png still stands and is not counted.
  fs::remove(output() / "x/a.png");
  EXPECT_EQ(build(lines), 1);
  // The same bad line is built twice because a failed entry must not be remembered as done: the
  // second build would then find nothing to do and report no fault.
  for (int attempt = 0; attempt < 2; ++attempt)
    EXPECT_THAT(faultOf(R"("a.png" = { size = [4] })"), HasSubstr("expected 2"));
}

TEST_F(Packager, TheSameSourcesGiveTheSameFiles) {
  const std::string lines = R"("a.png" = { style = "hallCard", size = [120, 200], emoji = "🚜", text = "经典场" }
                               "b.mp3" = { voice = "drum", notes = "C3 G3" })";
  build(lines);
  const std::string before = readFile(output() / "x/a.png") + readFile(output() / "x/b.mp3");
  // With the old output in place the second build would make nothing, and the files would be
  // compared with themselves.
  fs::remove_all(output());
  EXPECT_EQ(build(lines), 2);
  EXPECT_TRUE(before == readFile(output() / "x/a.png") + readFile(output() / "x/b.mp3"));
}

// The engine's mixer would play either, whatever the ending, but a ".wav" file is opened by other programs too.
TEST_F(Packager, ASoundIsWrittenInTheKindThatItsEndingNames) {
  const std::string recipe = R"({ voice = "bell", notes = "C5 E5" })";
  build("\"a.mp3\" = " + recipe + "\n\"b.wav\" = " + recipe);
  const std::string mp3 = readFile(output() / "x/a.mp3"), wave = readFile(output() / "x/b.wav");
  // An MP3 frame opens with eleven set bits, the whole first byte and the top three of the second,
  // so the file must start with sound and not with a tag.
  EXPECT_EQ(static_cast<uint8_t>(mp3[0]), 0xff);
  EXPECT_EQ(static_cast<uint8_t>(mp3[1]) & 0xe0, 0xe0);

  // The recipe is synthesised again to have the samples to compare with, which works because the
  // same recipe gives the same samples.
  const std::vector<float> samples = synthesise(Catalogue(assets()).entries().at("x/b.wav").recipe);
  // The header is 12 bytes of RIFF, 24 of the format chunk and 8 that open the data; after it come
  // two bytes for each sample.
  constexpr size_t kHeader = 44;
  ASSERT_EQ(wave.size(), kHeader + 2 * samples.size());
  EXPECT_EQ(wave.substr(0, 4) + wave.substr(8, 8) + wave.substr(36, 4), "RIFFWAVEfmt data");
  uint32_t riffSize = 0, rate = 0;
  std::memcpy(&riffSize, &wave[4], 4);
  std::memcpy(&rate, &wave[24], 4);
  // The RIFF size leaves out its own field and the four letters before it, hence the 8.
  EXPECT_EQ(riffSize, wave.size() - 8);
  EXPECT_EQ(rate, kSampleRate);
  // A wrong scale or a shifted sample shows most at the loudest one. The tolerance of 1e-4 is
  // about three steps of a 16-bit sample.
  const auto loudest = std::ranges::max_element(samples, {}, [](float sample) { return std::abs(sample); });
  int16_t written = 0;
  std::memcpy(&written, &wave[kHeader + 2 * (loudest - samples.begin())], 2);
  EXPECT_NEAR(written / 32767.0, *loudest, 1e-4);
}

TEST_F(Packager, ALongCaptionShrinksIntoItsBoxWhole) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "国";
  build(R"("a.png" = { size = [500, 60], layers = [{ style = "text", size = [400, 60], text = ")" + text + "\" }] }");
  const Box ink = picture("x/a.png").ink();
  // The 400 wide box is centred in 500, so the ink starts at 50. Forty characters across 400 leave
  // 10 for each, and as they are square the height comes to 10 too.
  EXPECT_NEAR(ink.x, 50, 2);
  EXPECT_NEAR(ink.width, 400, 3);
  EXPECT_NEAR(ink.height, 10, 2);
}

TEST_F(Packager, TheTailOfAQStaysInsideItsBox) {
  build(R"("q.png" = { size = [60, 80], layers = [{ style = "digit", size = [60, 40], text = "q" }] })");
  const Box ink = picture("x/q.png").ink();
  // The box is 40 high in the middle of a picture of 80, so it spans the rows 20 to 60.
  EXPECT_GE(ink.y, 20);
  EXPECT_LE(ink.y + ink.height, 60);
}

TEST_F(Packager, ASheetListsWhereEachFrameLies) {
  // Each row of "each" fills {0}, {1} and {2}: f1 becomes 600 by 5 in red, f2 600 by 9 in green.
  build(R"(["s.plist".frames]
           "f{0}" = { style = "fill", size = [600, "{1}"], tone = "{2}", each = [[1, 5, "#f00"], [2, 9, "#0f0"]] })");
  const auto sheet = json("x/s.plist");
  const Canvas atlas = picture(sheet["picture"].GetString());
  for (const auto& [name, colour] : {std::pair("f1", 0xffff0000), std::pair("f2", 0xff00ff00)}) {
    const auto& box = sheet["frames"][name];
    const int left = box[0].GetInt(), top = box[1].GetInt(), bottom = top + box[3].GetInt();
    EXPECT_EQ(pixel(atlas, left, top), colour);
    EXPECT_EQ(pixel(atlas, left + box[2].GetInt() - 1, bottom - 1), colour);
    // The second row below a frame must be empty, so that a neighbour's colour cannot run into it.
    EXPECT_EQ(pixel(atlas, left, bottom + 1), 0u);
  }
}

TEST_F(Packager, AnimationKeysBecomeAbsolute) {
  build(R"(["a.xml"]
           size = [9, 9]
           bones = [{ name = "arm", x = 10, scale = 2, hidden = true, picture = { size = [3, 3] } }]
           movements = [{ name = "m", length = 4, tracks = { arm = { from = 0.5, motion = [{ t = 0, opacity = 0 }, { t = 0.5, x = 5, scaleX = 3 }] } } }])");
  const auto animation = json("x/a.xml");
  EXPECT_STREQ(animation["name"].GetString(), "a");
  EXPECT_EQ(animation["bones"][0]["opacity"].GetDouble(), 0);
  EXPECT_EQ(picture(animation["bones"][0]["picture"].GetString()).width(), 3);
  std::vector<std::vector<double>> keys;
  for (const auto& key : animation["movements"][0]["tracks"]["arm"].GetArray()) {
    keys.push_back({key["t"].GetDouble(), key["x"].GetDouble(), key["scaleX"].GetDouble(), key["opacity"].GetDouble()});
  }
  // The track starts at 0.5 of 4, so its shares 0 and 0.5 fall at 2 and 2 + 0.5 * 2 = 3. Offsets
  // add to the rest value (10 + 5) and scales multiply it (2 * 3); a key without an opacity is
  // fully visible. The key at 0 holds the hidden rest pose until the track starts.
  EXPECT_THAT(keys, ElementsAre(ElementsAre(0, 10, 2, 0), ElementsAre(2, 10, 2, 0), ElementsAre(3, 15, 6, 1)));
}

TEST_F(Packager, FindsThePathsThatCodeNamesAndTheCatalogueLacks) {
  build(R"("here.png" = { size = [1, 1] })");
  // The quote in '"' must not open a string, or x/gone.png would be read as lying outside one.
  // Patterns, bare names, web and absolute paths and the commented path must go unreported.
  write("code/View.cpp", R"(show("x/here.png", '"', "x/gone.png");  // "x/comment.png"
                            show("x/n_%d.png", "x/n_{}.png", "frame.png", "https://host/a.png", "/a/b.png", "a\"");
                            save("shots/last.png");  // not in the package
                            play("music/gone.mp3");)");
  EXPECT_THAT(missingPaths(Catalogue(assets()), assets() / "code"),
              ElementsAre(HasSubstr("View.cpp:1: the catalogue has no x/gone.png"),
                          HasSubstr("View.cpp:4: the catalogue has no music/gone.mp3")));
}

TEST(PackagerSounds, AllAreAudibleAndNoneClipsOrEndsInAClick) {
  const Catalogue catalogue(support::sourceRoot() / "assets");
  for (const auto& [path, entry] : catalogue.entries()) {
    if (entry.format != Format::Sound) continue;
    const std::vector<float> samples = synthesise(entry.recipe);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_THAT(std::max(-lowest, highest), AllOf(testing::Gt(0.1f), testing::Lt(0.8f))) << path;
    // A sound that stops far from the level it began at would be heard as a click.
    EXPECT_NEAR(samples.back(), samples.front(), 0.02) << path;
  }
}

}  // namespace
}  // namespace package
