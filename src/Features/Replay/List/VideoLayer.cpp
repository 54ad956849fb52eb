/*
 * Shows the recorded hands as a scrolling list under a line about the quota. VideoLayer copies the
 * model's entries, its table asks for one row at a time, and each VideoCell draws its whole row
 * from the entry it holds. While the window is on stage, a change of the list reported by
 * NTF_UPDATE_VIDEO_ABSTRACT rebuilds the content from the model. The window's buttons go out as
 * VIEW_CLICK_BUTTON for a listener to act on, while a tap on a row itself asks to open or download
 * the replay.
 */
#include "Features/Replay/List/VideoLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "Core/Preferences/MusicUtil.h"
#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Core/Util/TimeUtil.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Replay/GameVideoModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Net/Web/Transfers/FileLoader.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/TableView.h"
#include "Records/Events/ReplayEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/ImageButton.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Lists/HandRow.h"
#include "UI/Numbers/Num.h"
#include "UI/Players/Nickname.h"

using namespace engine;

namespace {

constexpr Size BOX{1145, 631}, FRAME{1099, 126};
constexpr Color WON_INK{144, 83, 18}, LOST_INK{13, 121, 199}, QUOTA_INK{46, 171, 245}, PLAIN_QUOTA_INK{195, 232, 255};
constexpr Color LINK_INK{7, 177, 27};
constexpr Color WON_TIME_INK{224, 109, 6}, UPLOADING_TINT{116, 116, 116}, PRESSED_TINT{166, 166, 166};
// At this level the quota line ends without an offer to buy more.
constexpr int TOP_VIP_LEVEL = 7;
constexpr int PRIVILEGE_NAMEPLATE = 12;
// A press shows on the row only after this delay, so a touch that ends sooner leaves no mark.
constexpr float HIGHLIGHT_SECONDS = 0.075f;
/// In the row's units: the free room for the note of a recording that is on its way, between the opponents'
/// separator and the room line, and between the opponents' two names (the frame lies 10 to the right of the row).
constexpr float SEPARATOR_END = 10 + 431 + 104, ROOM_LINE = 10 + 660;
// This works out as x from 547 to 668 and y from 52 to 74: 2 units are kept free at the separator
// (545) and at the room line (670).
constexpr Rect UPLOADING_ROOM{SEPARATOR_END + 2, 63 - 11, ROOM_LINE - SEPARATOR_END - 4, 22};

// A user id of 0 marks an empty place, which is what a default ZZVIDEOUSER stands for in the row.
bool isPlayer(const ZZVIDEOUSER& user) { return user.userid != 0; }

// A room's own replayCaption goes first. An unknown room, or one without that function, falls back
// to the name in the record, and play type 3 shows no room name.
std::string roomNameOf(const ZZVIDEOROOMINFO& room) {
  if (room.playtype == 3) return "";
  const RoomRow* row = registry().room(roomTypeOf(room));
  return row && row->replayCaption ? row->replayCaption(room) : room.roomname;
}

}  // namespace

// A row

VideoCell::VideoCell(const ZZPLAYBACKCONFIG& entry) {
  setSize(SIZE);
  setData(entry);
}

// Also used for a recycled row, so the old children go before the new ones are drawn. highlight_
// is replaced in the same pass and must not be kept by others as a plain pointer across this call.
void VideoCell::setData(const ZZPLAYBACKCONFIG& entry) {
  entry_ = entry;
  removeChildren();
  drawVideoItem();
}

// Without a valid banker seat no seat counts as a winner. Otherwise a grade of 1 makes both the
// banker and the seat of the same team winners, and a grade of 0 makes the other team win.
bool VideoCell::isSeatWin(int seat) const {
  if (!isSeat(entry_.bankerseat)) return false;
  const bool bankerSide = teamOf(seat) == teamOf(entry_.bankerseat);
  return entry_.bankerGrade > 0 ? bankerSide : !bankerSide;
}

// The first prop that fits the outcome is returned, so a player who carries both kinds shows only
// the one that took effect: a winner's amulet and a loser's double card are passed over.
int VideoCell::getPropId(std::uint64_t userId) const {
  const ZZVIDEOUSER user = GameVideoModel::getUserInfo(entry_.users, userId);
  for (int prop : user.propid) {
    const bool wins = isSeatWin(user.seatid);
    if ((prop == PropId::DoubleScore && wins) || (prop == PropId::Amulet && !wins)) return prop;
  }
  return -1;
}

void VideoCell::drawVideoItem() {
  const VideoPlayers& players = entry_.users;
  const ZZVIDEOUSER me = GameVideoModel::getUserInfo(players, models().getUserModel()->getMyUserId());
  const bool present = isPlayer(me);
  const ZZVIDEOUSER partner = present ? GameVideoModel::getPartnerInfo(players, me.seatid) : ZZVIDEOUSER{};
  std::vector<ZZVIDEOUSER> opponents =
      present ? GameVideoModel::getOtherInfo(players, me.seatid) : std::vector<ZZVIDEOUSER>{};
  // Exactly two entries are needed for the names and marks below. Missing ones are filled with
  // empty users, and this has to happen before the seats array takes their addresses, since a
  // resize may move the elements.
  opponents.resize(2);

  const bool bankerSide =
      present && isSeat(entry_.bankerseat) &&
      (me.seatid == entry_.bankerseat || (isPlayer(partner) && partner.seatid == entry_.bankerseat));
  // The grade is counted from the banker's side, so the test turns round for the others: with
  // grade 2 the banker's side has won and the free side lost, with grade 0 it is the reverse.
  const bool won = bankerSide ? entry_.bankerGrade >= 1 : entry_.bankerGrade <= 0;
  const Color ink = won ? WON_INK : LOST_INK;

  highlight_ = place(nineSlice("home/bg_room_level_normal.png", {FRAME.width, 120}, {30, 50, 1, 1}))
                   .at(549.5f, 63)
                   .color(PRESSED_TINT)
                   .hidden()
                   .in(this);
  NineSlice* frame = place(nineSlice("home/bg_room_level_normal.png", FRAME, {30, 50, 1, 1}))
                         .anchor(Anchor::BottomLeft)
                         .at(10, 0)
                         .z(1)
                         .cascading()
                         .in(this);

  // The players and their marks. A missing player has no name and no marks.
  const ZZVIDEOUSER* seats[] = {&me, &partner, &opponents[0], &opponents[1]};
  const auto names = HandRow::addNames(frame, {me.nick, partner.nick, opponents[0].nick, opponents[1].nick}, ink);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const ZZVIDEOUSER* user = seats[i];
    const Nickname* name = names[i];
    const Point spot = name->position();
    if (!isPlayer(*user)) continue;
    // Marks follow the name from left to right. end moves past the prop's picture when there is
    // one, so that the banker icon stands after it and otherwise directly after the name.
    float end = spot.x + name->width() + 2;
    const int prop = getPropId(user->userid);
    if (prop > 0) {
      const char* picture = prop == PropId::DoubleScore ? "game/icon_game_double.png" : "game/icon_game_amulet.png";
      end = place(sprite(picture)).anchor(Anchor::Left).at(end, spot.y).in(frame)->box().right();
    }
    if (isSeat(entry_.bankerseat) && user->seatid == entry_.bankerseat) {
      place(sprite("offlineuserinfo/icon_banker.png")).anchor(Anchor::Left).scale(0.78f).at(end + 2, spot.y).in(frame);
    }
  }

  // The outcome and the levels.
  if (bankerSide && entry_.bankerGrade >= 2)
    HandRow::addWinMark(frame, entry_.bankerGrade == 3 || entry_.roominfo.playtype == 3);
  // Each side's level stands by its names, the own side's on the left, as the replay's table shows them.
  const std::string bankerFace = Num::getStringByFaceBig(CARD_FACE(entry_.bankerface));
  const std::string freeFace = Num::getStringByFaceBig(CARD_FACE(entry_.freeface));
  HandRow::addLevels(frame, bankerSide ? bankerFace : freeFace, bankerSide ? freeFace : bankerFace, won, ink);
  Sprite* corner = place(sprite(won ? "common/icon_win_item.png" : "common/icon_lose_item.png"))
                       .anchor(Anchor::BottomLeft)
                       .at(10, 0)
                       .z(2)
                       .in(this);
  HandRow::addOutcomeRibbon(frame, won);

  // When, where, and what it brought.
  place(nineSlice(won ? "bg/bg_video_time_yellow.png" : "bg/bg_video_time_blue.png", {125, 27}))
      .anchor(Anchor::Right)
      .at(1092, 107)
      .in(frame);
  // An entry without its time shows none rather than a date that never was.
  if (!entry_.playtime.empty()) {
    place(label(util::TimeUtil::getMMDDHHMM(util::TimeUtil::localFromBeijing(entry_.playtime)), 19,
                won ? WON_TIME_INK : QUOTA_INK))
        .at(1029, 107)
        .in(frame);
  }
  const ZZVIDEOROOMINFO& room = entry_.roominfo;
  const Label* type =
      place(label(HandRow::playTypeTitle(room.playtype), 22, ink)).anchor(Anchor::Left).at(660, 75).in(frame);
  place(label(roomNameOf(room), 22, ink)).anchor(Anchor::Left).at(660 + type->width(), 75).in(frame);
  // Only tags that are set take up a place. With the second and the fourth set they stand at 881
  // and 931, without a hole for the others. The last one is shown when the cards are not shuffled.
  float tagX = 881;
  const std::pair<bool, const char*> tags[] = {
      {room.onebyone, "连打"}, {room.main5_river, "过河"}, {room.doubled, "刺激"}, {!room.iscardshuffle, "不洗牌"}};
  for (const auto& [set, text] : tags) {
    if (!set) continue;
    place(label(text, 22, ink)).anchor(Anchor::Left).at(tagX, 75).in(frame);
    tagX += 50;
  }
  HandRow::addChanges(frame, me.scorechg, me.moneychg, won, ink);

  // The frame passes its tint on to its children, so the names and lines darken with it. The
  // corner is the row's own child and needs its own tint, and the note is put in the row rather
  // than the frame to stay bright.
  if (entry_.status == ZZPLAYBACKCONFIG::Uploading) {
    frame->setColor(UPLOADING_TINT);
    corner->setColor(UPLOADING_TINT);
    // Across the middle of the row, in the room that its names and lines leave free.
    auto note = styledLabel("录像上传中…", "txt/fnt_yellow_12.fnt");
    // The note is only ever made smaller: one 242 wide is scaled to 121 / 242 = 0.5, while one
    // that already fits keeps its size.
    const float fit = std::min({1.f, UPLOADING_ROOM.width / note->width(), UPLOADING_ROOM.height / note->height()});
    place(note).at(UPLOADING_ROOM.center()).scale(fit).z(100).in(this);
  }
}

// The window

VideoLayer::VideoLayer() : CommonPopDialog(POPTYPE::Big, BOX, "牌局录像") {
  // Everything that depends on the list goes into this group, so update can empty it without
  // touching the buttons beside it. It must exist before update is called below.
  contentNode_ = place(group(container()->size())).in(container());
  place(create<ImageButton>(
            "button/btn_other_play.png", [this] { onMenuCall(OtherReplay); }, 30, 30))
      .anchor(Anchor::BottomLeft)
      .at(849, 546)
      .inMenuOf(container());
  // Decided once, when the window is built. update neither adds nor removes this button.
  if (models().getGameVideoModel()->isFreshable()) {
    place(LabelButton::createClickedGrayButton("button/btn_video_refresh.png", [this] { onMenuCall(Refresh); }))
        .anchor(Anchor::BottomLeft)
        .at(32, 562)
        .inMenuOf(container());
  }
  listenToBack([this] {
    onMenuCall(Close);
    return true;
  });
  update();
}

void VideoLayer::onEnter() {
  CommonPopDialog::onEnter();
  addEventListener(NTF_UPDATE_VIDEO_ABSTRACT, [this] {
    hideWaiting();
    update();
  });
}

void VideoLayer::onExit() {
  removeAllEventListeners();
  CommonPopDialog::onExit();
}

// Safe to call repeatedly, as it starts from an empty group. The old table goes with the group's
// children, so list_ is cleared at once, and it stays null when there are no entries.
void VideoLayer::update() {
  entries_ = models().getGameVideoModel()->getPlayBackConfig();
  contentNode_->removeChildren();
  list_ = nullptr;
  if (entries_.empty()) return initEmptyContent();
  initVideoContent();
  TableSource source{
      .count = [this] { return static_cast<int>(entries_.size()); },
      .cellSize = [](int) { return ROW; },
      .cell = [this](int row, Node* spare) -> RefPtr<Node> {
        // A spare row that scrolled out of view is refilled. Without one the cast gives null and a
        // new row is made.
        if (auto* cell = dynamic_cast<VideoCell*>(spare)) {
          cell->setData(entries_[row]);
          return RefPtr<Node>(cell);
        }
        return create<VideoCell>(entries_[row]);
      },
      .tapped = [this](int row) { onTapped(row); },
      .highlighted = [this](Node* cell, bool pressed) { onHighlighted(cell, pressed); },
  };
  list_ = place(create<TableView>(LIST, std::move(source))).anchor(Anchor::BottomLeft).at(14, 32).in(contentNode_);
  list_->reload();
}

void VideoLayer::initEmptyContent() {
  place(sprite("icon/icon_no_video.png")).anchor(Anchor::Bottom).at(572.5f, 243).in(contentNode_);
  place(label("最近15日内，没有玩过游戏，先打几局录下来吧。", 28, LOST_INK)).at(572.5f, 146).in(contentNode_);
}

void VideoLayer::initVideoContent() {
  place(nineSlice("bg/bg_video_blue.png", {1114, 48}, {29, 23, 1, 1})).at(572.5f, 529).in(contentNode_);
  const int quota = models().getGameVideoModel()->getMaxWatchVideoNum();
  // Where memberships are not shown, the line gives just the quota, with no nameplate and no link
  // to buy.
  if (!AppProtection::getInstance()->isShowVIP()) {
    place(label(fmt::format("您可以查看近期{}局录像", quota), 26, PLAIN_QUOTA_INK)).at(572.5f, 529).in(contentNode_);
    return;
  }
  const VIPModel* membership = models().getVIPModel();
  const bool member = membership->getMyVIPValid();
  float x = 250;
  // Sets pieces side by side on one line: each starts at x and moves x on by its scaled width and
  // the gap. A piece must therefore have its final size before it is added.
  const auto add = [this, &x](RefPtr<Node> piece, float gapAfter = 0) {
    Node* placed = place(piece).anchor(Anchor::Left).at(x, 529).in(contentNode_);
    x += placed->width() * placed->scaleX() + gapAfter;
    return placed;
  };
  add(label("您", 24, QUOTA_INK));
  if (member) {
    add(label("是", 26, QUOTA_INK), 10);
    auto plate = create<VIPNameplateNode>();
    plate->updateNameplateFrame(membership->getMyVIPType(), membership->getMyVIPLevel(), membership->getYearVIPStatus(),
                                membership->isPrivilegeIdValid(PRIVILEGE_NAMEPLATE));
    plate->setNameplateView("", 24, membership->getMyVIPType());
    // The plate's real length becomes its size here, because add measures the width to place the
    // next piece.
    plate->setSize({plate->getNodeLength(), 40});
    add(plate, 10);
  }
  const bool topLevel = membership->getMyVIPLevel() == TOP_VIP_LEVEL;
  add(label(fmt::format("可以查看近期{}局录像{}", quota, topLevel ? "" : "，"), 24, QUOTA_INK));
  if (topLevel) return;
  x += 2;
  // The button type tells the listener which offer to open: an upgrade for a valid membership, a
  // first purchase otherwise.
  const BUTTON_TYPE buy = member ? UpgradeMember : BecomeMember;
  Node* link = place(LabelButton::createLabelButton(
                         member ? "升级会员>>" : "成为会员>>", [this, buy] { onMenuCall(buy); }, LINK_INK, 24))
                   .anchor(Anchor::Left)
                   .at(x, 529)
                   .inMenuOf(contentNode_);
  x += link->width() + 2;
  add(label("查看更多", 24, QUOTA_INK));
  if (!member) {
    x += 2;
    add(sprite("vip/icon_invalid_vip.png"));
  }
}

// A recording still being uploaded gives the click sound but opens nothing. For the others the
// model's local user is set to the player before the event goes out. A package already on the
// device is opened at once, and any other is downloaded first.
void VideoLayer::onTapped(int row) {
  playClick();
  const ZZPLAYBACKCONFIG& entry = entries_.at(row);
  if (entry.status == ZZPLAYBACKCONFIG::Uploading) return;
  models().getGameVideoModel()->setLocalUserId(models().getUserModel()->getMyUserId());
  FileLoader::getInstance()->isFileInNative(entry.url) ? dispatchEvent(NTF_GET_GAMEVIDEO_DATA, entry.url)
                                                       : dispatchEvent(EVT_DOWNLOAD_GAME_VIDEO, entry.url);
}

// Each call first cancels the pending timer and hides the former row's overlay, so at most one row
// is marked. pressed_ holds a reference because the table may drop or refill the row before the
// timer fires.
void VideoLayer::onHighlighted(Node* cell, bool pressed) {
  unschedule("changeState");
  if (pressed_) pressed_->setVisible(false);
  pressed_ = nullptr;
  auto* row = dynamic_cast<VideoCell*>(cell);
  if (!pressed || !row || row->getData().status == ZZPLAYBACKCONFIG::Uploading) return;
  pressed_ = row->highlight();
  scheduleOnce("changeState", HIGHLIGHT_SECONDS, [this] {
    if (pressed_) pressed_->setVisible(true);
  });
}

void VideoLayer::menuCloseCallBack() { onMenuCall(Close); }

// The window does not close itself, not even for Close: that is up to the listener.
void VideoLayer::onMenuCall(BUTTON_TYPE type) {
  playClick();
  dispatchEvent(VIEW_CLICK_BUTTON, {.name = NAME, .type = type});
}
