/*
 * Builds the picture behind the home, a room or the game table and sets the music to match. The
 * constructor builds the scene's views, while onEnter handles the music and adds the listeners
 * that onExit removes. The room's row in the registry decides on scenery, title board and table
 * music, so the models must hold the new room type before the layer is built, as SceneMediator
 * sees to.
 */
#include "App/Scenes/BackgroundLayer.h"

#include "Core/Preferences/MusicUtil.h"
#include "Core/Preferences/TablePreferences.h"
#include "Core/Registry.h"
#include "Core/View/NodeFactories.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/GameConfig.h"
#include "Records/Edition.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/SceneEvents.h"

using namespace engine;
using namespace util::NewTableUtil;

namespace {

constexpr float UP = 1;
constexpr float DOWN = -1;

// An id that the configuration lacks gives nullopt, and both callers then have a fallback.
std::optional<ZZTABLECLOTHINFO> findCloth(int id) {
  for (const auto& cloth : game::getTableClothCfg()) {
    if (cloth.id == id) return cloth;
  }
  return std::nullopt;
}

bool tableStartsMusic() {
  const RoomRow* row = registry().room(models().getRoomType());
  // The table starts its music unless the row has the function and it returns true; a room without
  // a row starts it too.
  return !(row && row->tableMusicGoesOn && row->tableMusicGoesOn());
}

/// The bay, cropped rather than stretched so that the moon stays round. The moon and the palms stand apart from it:
/// where the screen is narrower than the bay and cuts its sides, they keep to the screen's edges.
RefPtr<Node> hallScenery() {
  constexpr Size BAY{1280, 720};
  const util::WindowUtil& screen = device();
  // The larger factor makes the bay cover the screen both ways. With factors 1 and 1.5 it is drawn
  // 1920 wide, and the sides are cut.
  const float scale = std::max(screen.scaleX, screen.scaleY);
  auto scenery = group({screen.width, screen.height});
  place(sprite("bg/bg_without_tree.jpg")).at(screen.center).scale(scale).in(scenery);
  // The bay's sides, held within the screen. At a width of 1280, a centre of 640 and a scale of
  // 1.5, the bay spans -320 to 1600, so left is 0 and right 1280. The moon then stands at 144
  // instead of out of sight at -176.
  const float left = std::max(0.f, screen.center.x - BAY.width / 2 * scale);
  const float right = std::min(screen.width, screen.center.x + BAY.width / 2 * scale);
  const float bottom = screen.center.y - BAY.height / 2 * scale;
  // At a point of the bay's picture, counted from its top left corner, as from the nearer side.
  const auto fromLeft = [&](float x, float y) { return Point(left + x * scale, bottom + (BAY.height - y) * scale); };
  const auto fromRight = [&](float x, float y) {
    return Point(right - (BAY.width - x) * scale, bottom + (BAY.height - y) * scale);
  };
  place(sprite("home/bg_hall_moon.png")).at(fromLeft(96, 215)).scale(scale).in(scenery);
  place(sprite("home/bg_hall_palm.png")).at(fromLeft(60, 470)).scale(scale).in(scenery);
  // The negative horizontal scale mirrors the palm, so one picture serves both sides.
  place(sprite("home/bg_hall_palm.png")).at(fromRight(1235, 496.5)).scale(-scale * 5 / 6, scale * 5 / 6).in(scenery);
  return scenery;
}

}  // namespace

BackgroundLayer::BackgroundLayer(SCENE_TYPE scene) : scene_(scene) {
  if (scene == SCENE_TYPE::Home) initHome();
  if (scene == SCENE_TYPE::Room) initRoom();
  if (scene == SCENE_TYPE::Game) initGame();
}

void BackgroundLayer::onEnter() {
  if (scene_ == SCENE_TYPE::Game) {
    addEventListener(VIEW_SWITCH_TABLE_BACKGAROUND, &BackgroundLayer::onSwitchNewTable);
    if (tableStartsMusic()) util::MusicUtil::PlayBackgroundMusic("music/bgm_game.mp3");
  } else {
    util::MusicUtil::StopBackgroundMusic();
  }
  // Only a room whose row has a title board sets board_ and triangle_, which these listeners use.
  if (board_) {
    addEventListener(NTF_CHANGE_SCENE, [this] { slideTitle(UP); });
    addEventListener(NTF_UPDATE_TRIANGLE, [this](bool open) { triangle_->setRotation(open ? 180 : 0); });
  }
}

void BackgroundLayer::initHome() {
  const float f = fitScale();
  add(hallScenery());
  place(sprite("home/bg_hall_title.png"))
      .anchor(Anchor::Top)
      .scale(f)
      .at(width() / 2 + 40 * device().scaleX, height())
      .in(this);
  place(label(fmt::format("凯岚定制{}版", CLIENT_VERSION), 22))
      .anchor(Anchor::Right)
      .scale(f)
      .at(std::trunc(device().deviceWAdp - 10 * f), 118 * f)
      .in(this);
}

void BackgroundLayer::initRoom() {
  const RoomRow* row = registry().room(models().getRoomType());
  add(row && row->hallScenery ? hallScenery() : util::fullScreenSprite("bg/bg_room_bottom.jpg"));
  if (row && row->titleBoard) initTitle(*row->titleBoard);
}

void BackgroundLayer::initTitle(const RoomRow::TitleBoard& board) {
  auto openRoomSelection = [play = board.play] {
    playClick();
    dispatchEvent(NTF_ROOM_SELECT_LAYER, play);
  };
  board_ = place(create<Button>(sprite("home/bg_hall_logo.png"), nullptr, openRoomSelection))
               .anchor(Anchor::Bottom)
               .scale(fitScale())
               .at(width() / 2, height())
               .inMenuOf(this);
  const Point top(board_->width() / 2, board_->height());
  auto* title =
      place(styledLabel(board.caption, "txt/txt_hall_title.fnt")).anchor(Anchor::Top).at(top - Point(0, 20)).in(board_);
  // The caption is centred on the board, so half its width plus 20 puts the triangle just right of
  // the text.
  triangle_ =
      place(sprite("button/btn_room_select_triangle.png")).at(top + Point(title->width() / 2 + 20, -48)).in(board_);
  slideTitle(DOWN);
}

void BackgroundLayer::slideTitle(float direction) {
  // The board is placed with its bottom on the screen's top edge, so moving down by its own height
  // shows it and moving up hides it again. The half second matches the time SceneMediator gives a
  // room's views to leave.
  board_->run(act::moveBy(0.5, {0, direction * board_->box().height}));
}

void BackgroundLayer::initGame() {
  if (game_local_table_id() < 0) {
    // A negative id means that no cloth is set. The default is taken if it is configured;
    // otherwise the old-user flag itself serves as the id.
    set_local_table_id(findCloth(game_default_table_id()) ? game_default_table_id() : int{is_oldUser_new_table_on()});
  }
  onSwitchNewTable();
}

void BackgroundLayer::onSwitchNewTable() {
  // Runs for the first cloth as well as for each switch, so there may be none to remove yet.
  if (cloth_) cloth_->remove();
  const auto cloth = findCloth(game_local_table_id());
  cloth_ = place(util::fullScreenSprite(cloth ? cloth->background : "game/bg_game_common.jpg")).in(this);
}
