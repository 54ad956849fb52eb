// The built package, as the engine reads it.
#include "Models/Config/ButtonStyles.h"
#include "Package/Catalogue/Catalogue.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Graphics/Image.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Support/Harness/ScreenTest.h"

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
    const auto bytes = engine::readFile(support::buildRoot() / "package" / skin.file);
    ASSERT_TRUE(bytes) << skin.file;
    const std::optional<engine::Image> image = engine::Image::decode(*bytes);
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
