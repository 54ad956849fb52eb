/*
 * Builds the strip of talent cards from the rank model's list and handles taps on them. The strip
 * makes its scroll view first and then fills it, one card for each star kind in the list. A card
 * draws itself once from its record and keeps the player's id, avatar and star type. On a tap it
 * puts these into the remote model and then asks for the profile by event.
 */
#include "Features/Social/Rankings/RankTarentoNode.h"

#include <string>

#include "Core/Preferences/MusicUtil.h"
#include "Features/Social/Rankings/RankTouch.h"
#include "Models/AppModel.h"
#include "Models/Config/Money.h"
#include "Models/Config/RankTables.h"
#include "Models/RemoteModel.h"
#include "Models/Social/RankModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/HornEvents.h"
#include "UI/Players/Head.h"
#include "UI/Players/Nickname.h"

using namespace engine;

namespace {

constexpr Size CARD{220, 436};
constexpr Color PRESSED{166, 166, 166}, UNIT_INK{136, 42, 1}, PLAIN_NICK{98, 25, 0}, NON_MEMBER_NICK{96, 30, 5};
constexpr float CROWN_ROOM = 50;
// Neighbouring centres are 330 apart, so cards 220 wide leave 110 between them. The first centre
// at 185 puts that card's left edge at 75.
constexpr float CARD_STEP = 330, FIRST_CARD = 185, STRIP_MARGIN = 60, TITLE_SCALE = 0.83f;

}  // namespace

RankTarentoItem::RankTarentoItem(const RANKTARENTOINFO& talent) {
  // The ground is centred on the item's origin, so the position given to an item is the centre of
  // its card.
  itemBg_ = place(nineSlice("home/bg_room_level_normal.png", CARD, {30, 50, 1, 1})).anchor(Anchor::Center).in(this);
  // The handlers read `userInfo_` when the tap comes, so they may be registered before initView
  // fills it.
  listenToTaps(this, itemBg_,
               {.begins =
                    [this](Point) {
                      itemBg_->setColor(PRESSED);
                      return true;
                    },
                .tapped =
                    [this](Point) {
                      playClick();
                      // The player and, in onShowUserInfo, the star type are stored before the
                      // event goes out, so a listener that reads the remote model finds this
                      // card's data.
                      models().getRemoteModel()->setClickedStarUserInfo(userInfo_);
                      onShowUserInfo();
                    },
                .lifted = [this] { itemBg_->setColor(Color::White); }});
  initView(talent);
}

void RankTarentoItem::onExit() {
  Node::onExit();
  removeAllEventListeners();
}

void RankTarentoItem::initView(const RANKTARENTOINFO& talent) {
  // Just the id and the two avatar fields are copied; the rest of `userInfo_` keeps its defaults.
  userInfo_.id = talent.userid;
  userInfo_.avatar = talent.avatar;
  userInfo_.avatarurl = talent.avatarurl;
  starType_ = talent.type;
  const RANKTARENTO_CONFIG look = config::getRankTarentoConfig(talent.type);
  itemBg_->setCascades(true);

  Node* bottom = place(sprite("rank/rank_tarento_bottom.png")).anchor(Anchor::Bottom).at(CARD.width / 2, 0).in(itemBg_);
  auto* avatar = place(create<Head>(Size{300, 300}, HEAD_STYLE::WithoutFrame))
                     .scale(0.43f)
                     .at(CARD.width / 2, 406 - 150 * 0.43f)
                     .in(itemBg_);
  avatar->updateAvatar(talent.avatar, talent.avatarurl);
  Node* ornament = place(sprite("rank/rank_tarento_head.png")).anchor(Anchor::Top).at(CARD.width / 2, 471).in(itemBg_);
  Node* ribbon =
      place(sprite(look.ribbonImage)).anchor(Anchor::Top).at(CARD.width / 2, CARD.height / 2 + 45).in(itemBg_);
  place(sprite(look.crownImage)).anchor(Anchor::Bottom).at(ornament->width() / 2, 200).in(ornament);

  Node* plate = place(sprite("rank/rank_tarento_nick.png"))
                    .anchor(Anchor::Top)
                    .at(bottom->width() / 2, bottom->height() - 20)
                    .in(bottom);
  RefPtr<VIPNameplateNode> nameplate = rankNameplate(talent.nick, talent, talent.exper, 23, 0.8f, "");
  nameplate->setMaxLength(143);
  // The order matters: a nick still white gets the plain ink, and then a player with viptype 0
  // gets the non-member ink whatever was set before.
  if (nameplate->getNick()->color() == Color::White) nameplate->setSpecialColor(PLAIN_NICK);
  if (talent.viptype == 0) nameplate->setSpecialColor(NON_MEMBER_NICK);
  // Centred by hand from the nameplate's own length, which is read after the cap of 143 has been
  // set.
  nameplate_ =
      place(nameplate).at((plate->width() - nameplate->getNodeLength()) / 2, plate->height() / 2 - 15).in(plate);

  place(styledLabel(talent.name, "txt/txt_label_yellow.fnt"))
      .scale(0.65f)
      .kerning(1)
      .at(ribbon->width() / 2, ribbon->height() / 2 + 5)
      .in(ribbon);
  place(sprite(look.iconImage)).anchor(Anchor::Bottom).at(ribbon->width() / 2, ribbon->height() / 2 + 20).in(ribbon);

  Node* valuePlate =
      place(sprite("rank/rank_tarento_des.png")).anchor(Anchor::Bottom).at(bottom->width() / 2, 70).in(bottom);
  std::string unit;
  // A negative count is raised to 0 before the cast, since -1 would otherwise become a huge
  // unsigned number. The call also fills `unit`, which serves below when the star's look names no
  // unit of its own.
  const std::string number =
      config::getCalculateMoneyWithCompany(static_cast<std::uint64_t>(std::max(talent.num, 0)), unit);
  value_ = place(styledLabel(number, "txt/fnt_yellow_39.fnt")).kerning(1).anchor(Anchor::Left).in(valuePlate);
  unit_ =
      place(label(look.unit.empty() ? unit : std::string(look.unit), 22, UNIT_INK)).anchor(Anchor::Left).in(valuePlate);
  // Number and unit are centred as one line. With widths of 80 and 20 on a plate of 200, the
  // number starts at 50 and the unit at 130.
  const float left = (valuePlate->width() - (value_->width() + unit_->width())) / 2;
  value_->setPosition({left, valuePlate->height() / 2 - 3});
  unit_->setPosition({left + value_->width(), 15});

  Label* title = place(styledLabel(std::string(look.title), "txt/fnt_yellow_14.fnt"))
                     .kerning(1)
                     .scale(TITLE_SCALE)
                     .at(bottom->width() / 2, 135)
                     .in(bottom);
  // The label's width is taken before scaling, so it is multiplied by the scale to find the
  // visible ends: a width of 100 gives 41.5 to each side, where the two ears of wheat begin.
  const float halfTitle = title->width() * TITLE_SCALE / 2;
  place(sprite("rank/rank_tarento_wheat.png"))
      .flippedX()
      .anchor(Anchor::Left)
      .at(title->position().x + halfTitle, 138)
      .in(bottom);
  place(sprite("rank/rank_tarento_wheat.png"))
      .anchor(Anchor::Right)
      .at(title->position().x - halfTitle, 138)
      .in(bottom);
}

void RankTarentoItem::onShowUserInfo() {
  models().getRemoteModel()->setStarType(starType_);
  dispatchEvent(EVT_GET_PERSONAL_INFO, userInfo_.id);
}

RankTarentoNode::RankTarentoNode() {
  setSize(SIZE);
  setAnchor(Anchor::Center);
  Node* itemBg = place(nineSlice("home/bg_room_level_normal.png", SIZE, {30, 50, 1, 1})).anchor({0, 0}).in(this);
  // Taller than the ground by the crowns, which stand over the cards' tops.
  list_ = place(create<ScrollView>(Size{SIZE.width - 10, SIZE.height + CROWN_ROOM}, Direction::Horizontal))
              .anchor(Anchor::Bottom)
              .at(SIZE.width / 2, 0)
              .in(itemBg);
  reSetList();
}

// Adds cards without removing earlier ones, so it counts on an empty list; the constructor calls
// it once.
void RankTarentoNode::reSetList() {
  const std::vector<RANKTARENTOINFO> talents = models().getRankModel()->getTarentoList();
  const float height = SIZE.height;
  // Skipped slots count towards the width too. Three talents give 330 * 3 + 60 = 1050, a little
  // more than the view's 1015, so the strip can scroll.
  list_->setInnerSize({CARD_STEP * talents.size() + STRIP_MARGIN, list_->height()});
  for (std::size_t i = 0; i < talents.size(); ++i) {
    // Only the three stars have a card; a slot of another kind stays empty.
    if (!config::isStarKind(talents[i].type)) continue;
    // The place follows the index in the list, not the number of cards made: index 2 stands at 330
    // * 2 + 185 = 845 even if index 1 was skipped.
    place(create<RankTarentoItem>(talents[i])).at(CARD_STEP * i + FIRST_CARD, height / 2 + 3).in(list_->content());
  }
  list_->jumpToPercent(0);
}
