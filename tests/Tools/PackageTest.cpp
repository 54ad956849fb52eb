// The built package, as the engine reads it.
#include <fmt/format.h>

#include "Models/Config/ButtonStyles.h"
#include "Package/Catalogue/Catalogue.h"
#include "Platform/Engine/Actions/Action.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Graphics/Assets.h"
#include "Platform/Engine/Graphics/Image.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Support/Harness/ScreenTest.h"
#include "Support/ReadFile.h"

namespace {

using BuiltPackage = support::ScreenTest;

// The game waits for the end of many movements, and the fixture fails on a picture that the package lacks.
TEST_F(BuiltPackage, EveryMovementOfEveryAnimationEndsOrLoops) {
  const package::Catalogue catalogue(support::sourceRoot() / "assets");
  for (const auto& [path, entry] : catalogue.entries()) {
    if (entry.format != package::Format::Animation) continue;
    const auto animation = create<engine::Animation>(path);
    scene->add(animation);
    animation->setSpeed(10);
    for (const package::Node& movement : entry.recipe.at("movements").list()) {
      using Moment = engine::Animation::Moment;
      Moment last = Moment::Start;
      animation->setListener([&](Moment moment, const std::string&) { last = moment; });
      animation->play(movement.at("name").text());
      until([&] { return last != Moment::Start; }, path, 2);
      EXPECT_EQ(last, movement.flag("loop") ? Moment::Loop : Moment::Complete) << path;
    }
    scene->removeChildren();
  }
}

// Each bone stands as its keys in the file say, read there afresh: between two keys, the later one's ease of the share
// of time gone; a field a key leaves out is the bone's rest value; before the first key at the first, after the last
// at the last; the picture that of the last key passed that names one.
TEST_F(BuiltPackage, EveryBoneStandsWhereItsKeysPutItThroughEveryMovement) {
  struct Pose {
    float x, y, scaleX, scaleY, rotation;
    int opacity;
    std::string picture;
  };
  const auto posed = [](const engine::Value& rest, const engine::ValueList& keys, float time) {
    const engine::Value *from = &rest, *to = &rest, *picture = &rest["picture"];
    float share = 0;
    for (const engine::Value& key : keys) {
      to = &key;
      const float start = (*from)["t"].asFloat(), end = key["t"].asFloat();
      if (end > time) {
        if (&key == &keys.front()) from = to;
        const std::string ease = key["ease"].isNull() ? "" : key["ease"].asString();
        const float t = (time - start) / (end - start);
        share = ease == "in"      ? engine::ease::quadIn(t)
                : ease == "out"   ? engine::ease::quadOut(t)
                : ease == "inOut" ? engine::ease::sineInOut(t)
                : ease == "back"  ? engine::ease::backOut(t)
                : ease == "step"  ? 0
                                  : t;
        break;
      }
      from = &key;
      if (key.has("picture")) picture = &key["picture"];
    }
    const auto field = [&](std::string_view name, float otherwise) {
      const auto read = [&](const engine::Value& key) {
        const engine::Value& given = key[name].isNull() ? rest[name] : key[name];
        return given.isNull() ? otherwise : given.asFloat();
      };
      return std::lerp(read(*from), read(*to), share);
    };
    return Pose{field("x", 0),        field("y", 0),
                field("scaleX", 1),   field("scaleY", 1),
                field("rotation", 0), std::clamp(static_cast<int>(std::lround(field("opacity", 1) * 255)), 0, 255),
                picture->asString()};
  };

  const package::Catalogue catalogue(support::sourceRoot() / "assets");
  int checked = 0;
  for (const auto& [path, entry] : catalogue.entries()) {
    if (entry.format != package::Format::Animation) continue;
    const engine::Value& file = engine::assets().animation(path);
    const auto animation = create<engine::Animation>(path);
    scene->add(animation);
    const engine::ValueList& bones = file["bones"].asList();
    ASSERT_EQ(animation->children().size(), bones.size()) << path;
    for (const engine::Value& movement : file["movements"].asList()) {
      const float length = movement["length"].asFloat();
      // Halfway between each two keys of every track, and a little before the movement ends.
      std::vector<float> moments = {length * 0.99f};
      for (const auto& [bone, keys] : movement["tracks"].asMap())
        for (std::size_t at = 0; at + 1 < keys.asList().size(); ++at)
          moments.push_back((keys.asList()[at]["t"].asFloat() + keys.asList()[at + 1]["t"].asFloat()) / 2);
      for (float moment : moments) {
        if (moment <= 0 || moment >= length) continue;
        animation->play(movement["name"].asString());
        animation->setSpeed(moment / engine::Director::FRAME_SECONDS);
        step();
        for (std::size_t index = 0; index < bones.size(); ++index) {
          const engine::Value& rest = bones[index];
          const Pose expected = posed(rest, movement["tracks"][rest["name"].asString()].asList(), moment);
          const engine::Node* joint = animation->children()[index];
          const auto* sprite = static_cast<const engine::Sprite*>(joint->children().front().get());
          const std::string where =
              fmt::format("{} {} {} at {}", path, movement["name"].asString(), rest["name"].asString(), moment);
          EXPECT_NEAR(joint->position().x, animation->size().center().x + expected.x, 0.05) << where;
          EXPECT_NEAR(joint->position().y, animation->size().center().y + expected.y, 0.05) << where;
          EXPECT_NEAR(joint->scaleX(), expected.scaleX, 1e-3) << where;
          EXPECT_NEAR(joint->scaleY(), expected.scaleY, 1e-3) << where;
          EXPECT_NEAR(joint->rotation(), expected.rotation, 0.05) << where;
          EXPECT_NEAR(joint->opacity(), expected.opacity, 1) << where;
          EXPECT_EQ(sprite->picture().name, expected.picture) << where;
          ++checked;
        }
      }
    }
    scene->removeChildren();
  }
  EXPECT_GT(checked, 1000);
}

// A label button's skin is as large as its style says, and the columns that stretch lie where the skin is straight:
// each is the same as the skin's middle column, so a wider button keeps its round ends whole. (A label button is
// always as high as its skin.)
TEST(ButtonSkins, HaveTheirStylesSizeAndStretchOnlyWhereTheyAreStraight) {
  constexpr int STYLES = 27;
  const auto sameColumns = [](const engine::Image& image, int x, int other) {
    for (int row = 0; row < image.height; ++row) {
      if (image.at(x, row) != image.at(other, row)) return false;
    }
    return true;
  };
  for (int style = 0; style < STYLES; ++style) {
    const LabelButtonScale9Definition skin = config::getLabelButtonScale9(LabelButtonStyle(style));
    const auto bytes = support::readFile(support::buildRoot() / "package" / skin.file);
    ASSERT_TRUE(bytes) << skin.file;
    const std::optional<engine::Image> image = engine::Image::decode(*bytes, engine::Image::LONGEST_SIDE);
    ASSERT_TRUE(image) << skin.file;
    EXPECT_EQ(image->width, skin.size.width) << skin.file;
    EXPECT_EQ(image->height, skin.size.height) << skin.file;

    const engine::Rect stretched = skin.capInsets;
    for (int x = stretched.x; x < stretched.right(); ++x) {
      EXPECT_TRUE(sameColumns(*image, x, image->width / 2)) << skin.file << " column " << x;
    }
  }
}

}  // namespace
