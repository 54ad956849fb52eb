// The fixture for widgets on their own: an empty scene, without the game.
#pragma once

#include "Platform/Engine/Host/Director.h"
#include "Support/Harness/Screen.h"
#include "Support/RunTest.h"

namespace support {

class ScreenTest : public testing::Test, public Screen {
 protected:
  ScreenTest() {
    beginRun(data.path());
    engine::director().runScene(create<engine::ColorLayer>(engine::Color::Black));
    scene = engine::director().scene();
  }
  ~ScreenTest() override {
    engine::director().shutDown();
    EXPECT_EQ(engine::files().missing(), std::set<std::string>()) << "the package lacks these";
    engine::endRun();
  }

  TempFolder data;
  engine::Node* scene = nullptr;
};

}  // namespace support
