/*
 * Shows a level's number over a background whose first picture, that of level 1, gives the node
 * its size. An update swaps the picture and starts or ends the looped shine by the level's class.
 */
#include "UI/Players/RoleLevelNode.h"

#include <fmt/format.h>

#include "Models/Config/GameConfig.h"
#include "Platform/Engine/Views.h"
#include "UI/Numbers/Num.h"

using namespace engine;

namespace {

constexpr int SHINING_CLASS = 6;

Action shine() {
  std::vector<std::string> frames;
  for (int i = 0; i < 6; ++i) frames.push_back(fmt::format("game/bg_role_level_gold{}.png", i));
  return act::forever(act::sequence(act::frames(std::move(frames), 0.25), act::delay(1)));
}

}  // namespace

RoleLevelNode::RoleLevelNode(int level) {
  auto background = sprite(game::getRoleLevelBgRes(1));
  place(this).size(background->size()).cascading();
  background_ = place(background).centeredIn(this);
  number_ = place(create<Num>("", "num/num_role_level_%c.png")).anchor(Anchor::Center).centeredIn(this, {8, 0});
  update(level);
}

void RoleLevelNode::update(int level) {
  const bool shines = game::getRoleLevel(level) >= SHINING_CLASS;
  number_->setString(std::to_string(level));
  // Stopped before the picture changes, so that an earlier shine neither draws over a plain
  // background nor runs twice after a second update.
  background_->stopActions();
  background_->setPicture(shines ? "game/bg_role_level_gold0.png" : game::getRoleLevelBgRes(level));
  if (shines) background_->run(shine());
}

void RoleLevelNode::oppositeBg() {
  background_->setFlippedX(true);
  // The number moves from 8 right of the centre to 8 left of it, to match the mirrored background.
  number_->setX(width() / 2 - 8);
}
