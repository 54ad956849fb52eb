/*
 * Lays out the match rooms as a scrolling field of tiles, two to a row, with buttons for the
 * record and the ranking near the lower corners. updateRooms() clears the layer and builds the
 * tiles; setMatchButton() has to run after it, as the clearing takes the corner buttons away too.
 * A tap on a tile stores its room as the current one and opens the details window, which reads it
 * from the room model. The corner buttons send events instead.
 */
#include "Features/Match/Room/MatchRoomLevelLayer.h"

#include <cmath>

#include "Core/CommonWindowMediator.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/View/NodeFactories.h"
#include "Core/View/WindowUtil.h"
#include "Features/Match/Room/MatchDetailInfo.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Match/MatchModel.h"
#include "Models/RoomModel.h"
#include "Models/UserModel.h"
#include "Net/Web/Transfers/ImageLoader.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/LinkEvents.h"
#include "Records/Events/MatchEvents.h"
#include "UI/Buttons/ImageButton.h"
#include "UI/Lists/ScrollViewMenu.h"
#include "UI/Widgets/NodeMoveAnim.h"

using namespace engine;

namespace {

constexpr float TILE_WIDTH = 540, TILE_GAP = 86, ROW_PITCH = 220, TOP_MARGIN = 238;
constexpr float TOP_BAND = 180, BOTTOM_BAND = 110;
constexpr float TEXT_WIDTH = 190;
constexpr Color INK(145, 60, 38);
constexpr char CLICK[] = "music/sfx_click.mp3";
constexpr int RANK_ENTRY_SHOWN = 0, RANK_ENTRY_OPEN = 1;

/// A label cut with ".." to the width left for it.
RefPtr<Label> cutLabel(const std::string& text, float fontSize) {
  auto line = label(text, fontSize, INK);
  // The label first holds the full text, because the cutter needs its width, and then takes what
  // came back.
  line->setText(util::getMaxLengthString(text, TEXT_WIDTH, line->width(), fontSize));
  return line;
}

/// A line that begins with a caption and goes on with `text` right after it.
void addLine(Node* tile, const char* caption, const std::string& text, float y) {
  Label* head = place(label(caption, 26, INK)).anchor(Anchor::Left).at(190, y).in(tile);
  if (!text.empty()) place(cutLabel(text, 26)).anchor(Anchor::Left).at(190 + head->width(), y).in(tile);
}

}  // namespace

MatchRoomLevelItem::MatchRoomLevelItem(const PKROOM& room) {
  const PKMATCHROOMINFO& match = room.matchinfo;
  Sprite* background = place(sprite("match/bg_match_room_level.png")).anchor(Anchor::BottomLeft).in(this);
  setSize(background->size());
  place(label(match.title, 38)).at(width() / 2, 180).in(this);
  addLine(this, "开赛：", match.desc, 100);
  // Only props and tickets make a fee.
  const bool free = match.cost.props.empty() && match.cost.tickets.empty();
  if (free) {
    place(label("报名：免费", 26, INK)).anchor(Anchor::Left).at(190, 53).in(this);
  } else {
    addLine(this, "报名：", MatchModel::getMatchReward(match.cost), 53);
  }
  if (match.matchiconurl.empty()) {
    place(sprite("props/icon_money_1.png")).at(106, 90).in(this);
  } else {
    Node* icon = place(group()).at(106, 90).in(this);
    ImageLoader::getInstance()->loadImage(icon, match.matchiconurl, Anchor::Center, "common/bg_small_load.png");
  }
}

MatchRoomLevelLayer::MatchRoomLevelLayer() {
  setSize(device().sizeDevice);
  addEventListener(NTF_MATCH_RANKENTER_BUTTON_STATUS, &MatchRoomLevelLayer::refreshButtonView);
}

float MatchRoomLevelLayer::getLevelItemX(int index) {
  const float scale = fitScale();
  // Two tiles and their gap are centred in screen units, and the result is divided by the scale
  // because the view is itself scaled. At scale 1 and a width of 1280 the left margin is (1280 -
  // 1080 - 86) / 2 = 57, and tiles with an odd index stand at 57 + 626 = 683.
  const float left = (device().width - TILE_WIDTH * scale * 2 - TILE_GAP * scale) * 0.5f;
  return (left + (TILE_WIDTH + TILE_GAP) * scale * (index % 2)) / scale;
}

void MatchRoomLevelLayer::updateRooms(const std::vector<PKROOM>& rooms) {
  // An empty list leaves the tiles already shown in place.
  if (rooms.empty()) return;
  removeChildren();
  tiles_.clear();
  // removeChildren() took these two off with the tiles. If they kept their old values,
  // refreshButtonView() would reach for nodes that may be gone.
  rankEntry_ = rankEntryPicture_ = nullptr;
  const float scale = fitScale();
  const float width = device().width / scale;
  const float height = std::floor(device().height / scale - TOP_BAND - BOTTOM_BAND);
  ScrollView* view = place(create<ScrollView>(Size(width, height)))
                         .anchor(Anchor::BottomLeft)
                         .scale(scale)
                         .at(0, BOTTOM_BAND * scale)
                         .in(this);
  view->setBounces(true);
  Menu* buttons = place(create<ScrollViewMenu>(view)).in(view->content());

  const int count = static_cast<int>(rooms.size());
  const int rows = (count + 1) / 2;
  // Rows that don't fill the view are pushed up against its top: one row in a height of 500 starts
  // at 280. Otherwise the lowest row starts at 0.
  float y = std::max(height - ROW_PITCH * rows, 0.f);
  tiles_.resize(count);
  for (int i = count - 1; i >= 0; --i) {
    auto tile = create<MatchRoomLevelItem>(rooms[i]);
    // The tiles are laid from the last one back, so y grows upwards and an odd index opens the row
    // above. From a base of 0, five rooms put 4 alone at 0, 3 and 2 at 220, 1 and 0 at 440. With
    // an even count the last index is odd but must not step, as it belongs to the lowest row.
    if (i % 2 == 1 && i != count - 1) y += ROW_PITCH;
    const Point corner{getLevelItemX(i), y};
    tiles_[i] = place(tile).anchor(Anchor::BottomLeft).at(corner).in(view->content());
    // The handler keeps just the match's id, since the list of rooms belongs to the caller;
    // onClick() looks the room up when the tap comes.
    auto press =
        create<Button>(sprite("match/bg_match_room_level_normal.png"), sprite("match/bg_match_room_level_selected.png"),
                       [matchId = rooms[i].matchinfo.matchid] { onClick(matchId); });
    place(press).anchor(Anchor::BottomLeft).at(corner).in(buttons);
    NodeMoveAnim::doAnimShakeX(tiles_[i], width, 0.2f * i);
    // The press follows its tile as it slides in.
    NodeMoveAnim::doAnimShakeX(press, width, 0.2f * i);
  }
  const bool lowerThanView = height - ROW_PITCH * rows > 0;
  // Rows lower than the view take its height, so nothing is left to scroll. Otherwise the content
  // ends 238 above the foot of the top row: three rows give 440 + 238 = 678.
  view->setInnerSize({width, lowerThanView ? height : y + TOP_MARGIN});
  view->jumpToTop();
}

void MatchRoomLevelLayer::setMatchButton() {
  Menu* corner = place(menu()).at(0, 0).in(this);
  const util::WindowUtil& screen = device();
  place(create<ImageButton>("match/btn_match_military.png", [] { onButtonClick(MatchButton::Record); }))
      .scale(fitScale())
      .at(screen.zeroXAdp + 0.95f * screen.deviceWAdp, 0.1f * screen.height)
      .in(corner);
  // The ranking entry needs both conditions. When it is left out after updateRooms(), its pointers
  // stay null and refreshButtonView() does nothing.
  if (models().getMatchModel()->getIsShow() != 1 || !AppProtection::getInstance()->isShowRealMatch()) return;
  constexpr char ENTRY[] = "match/bg_match_rank_enter.png";
  rankEntry_ = place(create<ImageButton>(ENTRY, [] { onButtonClick(MatchButton::RankEntry); }))
                   .anchor(Anchor::Left)
                   .scale(fitScale())
                   .at(5 * screen.scaleX, 0.1f * screen.height)
                   .in(corner);
  rankEntryPicture_ = place(sprite(ENTRY))
                          .anchor(Anchor::Left)
                          .scale(fitScale())
                          .at(5 * screen.scaleX + 15 * fitScale(), 0.1f * screen.height)
                          .visible(false)
                          .in(this);
}

void MatchRoomLevelLayer::refreshButtonView(int status) {
  if (!rankEntry_ || (status != RANK_ENTRY_SHOWN && status != RANK_ENTRY_OPEN)) return;
  rankEntry_->setVisible(status == RANK_ENTRY_SHOWN);
  rankEntryPicture_->setVisible(status == RANK_ENTRY_OPEN);
}

void MatchRoomLevelLayer::onButtonClick(MatchButton button) {
  // Once, with the button's own click.
  playClick();
  switch (button) {
    case MatchButton::Record:
      return dispatchEvent(EVT_GET_MATCH_MILITARY_INFO);
    case MatchButton::RankEntry:
      return dispatchEvent(EVT_GET_MATCH_RANK_INFO);
    case MatchButton::PrizeContact: {
      const ZZPERSONALINFO stored = models().getUserModel()->getPersonRealInfo();
      // One filled field is enough to go to the confirmation with what is stored; only when all
      // three are empty are the details asked for.
      if (stored.name.empty() && stored.phone.empty() && stored.address.empty()) {
        return dispatchEvent(EVT_GET_PERSONAL_REAL_INFO);
      }
      return dispatchEvent(NTF_OPEN_PERSONAL_INFO_CONFIRM, stored);
    }
  }
}

void MatchRoomLevelLayer::onClick(int matchId) {
  util::MusicUtil::PlayEffectMusic(CLICK);
  // The room has to be set before the window opens, for MatchDetailInfo reads the current one
  // while it is being built.
  models().getRoomModel()->setCurrentMatchRoom(models().getMatchModel()->getMatchRoomInfoByRoomId(matchId));
  openWindow(MatchDetailInfoMediator::NAME);
}
