/*
 * Shows the games that MoreGameModel holds when the window is built: a featured one on top and the
 * others in a row that scrolls sideways. The layer copies the games, so the model must be filled
 * before it is created. The buttons keep just a game's id and look up its package and download
 * address in the model when tapped.
 */
#include "Features/Hall/MoreGames/MoreGameLayer.h"

#include "Core/Bridge/PlatformFunction.h"
#include "Core/CommonWindowMediator.h"
#include "Core/Preferences/MusicUtil.h"
#include "Models/AppModel.h"
#include "Models/Hall/MoreGameModel.h"
#include "Net/Web/Transfers/ImageLoader.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Buttons/TintButton.h"

using namespace engine;

namespace {

constexpr Size BOX{945, 586}, LIST{800, 270};
constexpr char PLACEHOLDER[] = "icon/moregame/icon_small_1000.png";
constexpr Size ICON{150, 150};

void startOrFetch(int id) {
  playClick();
  const MoreGameModel* games = models().getMoreGameModel();
  PlatformFunction::openApplication(games->getPackageByID(id), games->getDownloadByID(id));
}

// Asked once, when the button is made, so the caption does not change while the window stays open.
std::string buttonText(const ZZMOREGAME& game) {
  return PlatformFunction::canOpenApplication(game.package_andr) ? "启 动" : "下 载";
}

}  // namespace

MoreGameLayer::MoreGameLayer()
    : BoxDialog(BOX),
      featured_(models().getMoreGameModel()->getRecommendInfo()),
      others_(models().getMoreGameModel()->getListGameInfo()) {
  Node* box = container();
  place(nineSlice("bg/bg_pop_deep_blue_small.png", BOX)).anchor(Anchor::BottomLeft).in(box);
  place(nineSlice("bg/bg_pop_content_blue.png", {BOX.width - 40, BOX.height - 90}))
      .anchor(Anchor::BottomLeft)
      .at(20, 20)
      .in(box);
  place(label("更多游戏推荐", 23)).at(BOX.width / 2, BOX.height - 40).in(box);
  for (float y : {BOX.height - 78, 330.f})
    place(nineSlice("bg/bg_9cdaff.png", {BOX.width - 80, 2})).anchor(Anchor::BottomLeft).at(40, y).in(box);
  place(create<TintButton>(sprite("common/btn_close.png"), [this] { onClose(); }))
      .anchor(Anchor::TopRight)
      .at(BOX.width - 15, BOX.height - 15)
      .inMenuOf(box);
  // The featured game goes first because both methods append to buttons_: it gets index 0, and
  // game i of the row gets index i + 1.
  initRecommendItem();
  initOtherListItem();
}

void MoreGameLayer::initRecommendItem() {
  Node* box = container();
  auto* icon = place(group()).at(150, 418).in(box);
  ImageLoader::getInstance()->loadImage(icon, featured_.icon_url, Anchor::Center, PLACEHOLDER, {}, ICON);
  place(label(featured_.alias, 32, {254, 146, 45})).anchor(Anchor::Left).at(250, 470).in(box);
  place(label(featured_.desc, 23, DialogInk::Blue)).wrapped(410).anchor(Anchor::TopLeft).at(250, 440).in(box);
  // The id is captured by value, so the callback depends neither on this layer nor on its copy of
  // the game.
  auto button = create<LabelButton>(LabelButtonStyle::BlueMNew, buttonText(featured_), 180,
                                    [id = featured_.id] { startOrFetch(id); });
  buttons_.push_back(place(button).scale(0.92f).at(790, 430).inMenuOf(box));
}

void MoreGameLayer::initOtherListItem() {
  auto* list = place(create<ScrollView>(LIST, Direction::Horizontal)).at(73, 40).in(container());
  // The content is never narrower than the list. Four games need 62 + 155 * 4 = 682 and get 800,
  // which fits; five need 837, so the row can scroll.
  list->setInnerSize({std::max(LIST.width, 62 + 155 * static_cast<float>(others_.size())), LIST.height});
  Menu* items = place(menu()).in(list->content());
  for (int i = 0; i < std::ssize(others_); ++i) {
    const ZZMOREGAME& game = others_[i];
    const float x = 62 + 155 * static_cast<float>(i);
    // An entry with this id stands for no real game. It shows the local picture instead of loading
    // one, skips the check for an installed app, and its button is disabled.
    const bool placeholder = game.id == MoreGameModel::PLACEHOLDER_ID;
    auto* icon = place(group()).scale(0.775f).at(x, 195).in(list->content());
    if (placeholder) {
      place(sprite(PLACEHOLDER)).in(icon);
    } else {
      ImageLoader::getInstance()->loadImage(icon, game.icon_url, Anchor::Center, PLACEHOLDER, {}, ICON);
    }
    place(label(game.alias, 27, DialogInk::Blue)).at(x, 105).in(list->content());
    auto button = create<LabelButton>(LabelButtonStyle::BlueMNew, placeholder ? "下 载" : buttonText(game), 160,
                                      [id = game.id] { startOrFetch(id); });
    button->setEnabled(!placeholder);
    buttons_.push_back(place(button).tag(i).scale(0.65f).at(x, 50).in(items));
  }
}

void MoreGameLayer::onClose() { closeWindow(MEDIATOR); }
