// The built package, as the engine reads it.
#include "Package/Catalogue/Catalogue.h"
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

}  // namespace
