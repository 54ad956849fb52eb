/*
 * Builds the invitation window in one pass at construction and afterwards changes just two of its
 * buttons. The constructor lays out the buttons, the player's code and a row for each friend from
 * what the models hold at that moment. Clicks meet in onButtonClick(), which reports the action
 * and dispatches an event; the answers come back as events too, and the listeners set up in
 * onEnter() hide the code button or relabel the red-packet button. Those listeners use pointers
 * that addButtons() fills, so the buttons are made even when they start hidden.
 */
#include "Features/Social/Invitations/RecommendLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "Core/Bridge/Analytics.h"
#include "Core/CommonWindowMediator.h"
#include "Features/Social/Invitations/RecommendMediator.h"
#include "Features/Social/Rankings/RankTouch.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/RemoteModel.h"
#include "Models/Social/RecommendModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/ResultEvents.h"
#include "Records/Events/SocialEvents.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Players/Nickname.h"

using namespace engine;

namespace {

// Five rows fill the view without their gaps: 5 * 65 = 325. ROW_HEIGHT has to equal the height in
// RecommendListItem::SIZE, since addFriends() places the rows by the one and they are drawn by the
// other.
constexpr Size BOX{956, 633}, VIEW{957, 325};
constexpr float ROW_HEIGHT = 65, ROW_GAP = 1;
/// The widest the player's own code is drawn.
constexpr float CODE_WIDTH = 190;
constexpr Color BLUE{13, 121, 199};
constexpr int REPORT_SHARE = 1042, REPORT_COLLECT = 1043, REPORT_TOTALS = 1044, REPORT_ENTER = 1045;

// Zero reads as already collected, 3 as "可领红包x3", and a negative count leaves the button without a
// caption.
std::string redPacketsCaption(int count) {
  if (count == 0) return "已领取红包";
  return count > 0 ? fmt::format("可领红包x{}", count) : "";
}

/// A blue rule of `size`, whatever the size of its picture.
RefPtr<Sprite> rule(Size size) {
  // The picture is stretched on each axis by itself. The floor of 1 keeps the division sound for a
  // picture without width or height.
  RefPtr<Sprite> line = sprite("icon/icon_seprete_blue_line.png");
  line->setScale(size.width / std::max(1.f, line->width()), size.height / std::max(1.f, line->height()));
  return line;
}

}  // namespace

// The totals card and the QR card send this text as well, so a change here shows in all three.
std::string invitationText(std::uint64_t userId) {
  return fmt::format("玩《星柚升级》输入我的红包口令{}，赢奖品！", userId);
}

// ---- A friend's row ----

RecommendListItem::RecommendListItem() {
  setSize(SIZE);
  place(nineSlice("home/bg_room_level_normal.png", SIZE, {30, 50, 1, 1})).anchor({0, 0}).in(this);
  id_ = place(label("", 28, BLUE)).at(136, 32).in(this);
  // The empty bar and the green fill share one place and a left anchor, so a narrower fill leaves
  // the bar showing on its right.
  place(nineSlice("recommend/icon_recommend_down_bar.png", {FILL_WIDTH, 27}, {22, 13, 1, 1}))
      .anchor(Anchor::Left)
      .at(633, 29)
      .in(this);
  fill_ = place(nineSlice("recommend/bg_green_progress.png", {FILL_WIDTH, 27}, {22, 13, 1, 1}))
              .anchor(Anchor::Left)
              .at(633, 29)
              .in(this);
  progress_ = place(label("", 22)).at(757, 29).in(this);
  line_ = place(rule({894, 1})).at(462, 1).in(this);
}

void RecommendListItem::setUserId(std::uint64_t userId) { id_->setText(std::to_string(userId)); }

void RecommendListItem::setNickName(const std::string& nick, int vipType, int vipLevel, int yearFlag,
                                    const std::vector<int>& privileges) {
  // A row may be given a name more than once; the former nameplate goes first, or the two would be
  // drawn over each other.
  if (nameplate_) nameplate_->remove();
  RefPtr<VIPNameplateNode> plate =
      rankNameplate(nick, {.viplevel = vipLevel, .viptype = vipType, .yearflag = yearFlag}, privileges, 28, 0.85f, "");
  if (vipType == 0) plate->setSpecialColor(BLUE);
  // Centred on x = 437 by its own length: a nameplate 200 long is put at 337.
  nameplate_ = place(plate).at(437 - plate->getNodeLength() / 2, 18).in(this);
}

void RecommendListItem::setProgress(int games, int totalGames) {
  progress_->setText(fmt::format("{}/{}", games, totalGames));
  // With no game played the fill is hidden and keeps its old width; the next call with games sets
  // the width again.
  fill_->setVisible(games != 0);
  if (games == 0) return;
  // A total of zero or less counts as complete and gives a full bar, which also avoids dividing by
  // zero.
  const float ratio = totalGames > 0 ? static_cast<float>(games) / static_cast<float>(totalGames) : 1;
  // 3 games of 5 give 255 * 0.6 = 153. Below 0.12, where the fill would be about 30 wide or less,
  // it stays at LEAST_FILL: 1 of 10 gives 30, not 25.5. More games than needed stop at the full
  // 255.
  const float width = ratio < 0.12f ? LEAST_FILL : ratio <= 1 ? FILL_WIDTH * ratio : FILL_WIDTH;
  fill_->setSize({width, 27});
}

// ---- The window ----

RecommendLayer::RecommendLayer() : CommonPopDialog(POPTYPE::Big, BOX, "红包一起享") {
  addButtons();
  addOwnCode();
  addFriends();
}

void RecommendLayer::addButtons() {
  const RecommendModel& invitations = *models().getRecommendModel();
  if (AppProtection::getInstance()->isShowShare()) {
    place(LabelButton::createDisabledButton(LabelButtonStyle::YellowL2, "分享红包口令", 245,
                                            [this] { onButtonClick(Share); }))
        .anchor(Anchor::Bottom)
        .at(405.5f, 40)
        .inMenuOf(container());
  }
  // Kept in a member because the caption changes once the red packets have been collected.
  redPackets_ =
      place(LabelButton::createDisabledButton(LabelButtonStyle::GreenL2, redPacketsCaption(invitations.getRedPackets()),
                                              245, [this] { onButtonClick(RedPackets); }))
          .anchor(Anchor::Bottom)
          .at(684.5f, 40)
          .inMenuOf(container());
  enterCode_ = place(LabelButton::createClickedGrayButton("recommend/btn_command_input.png",
                                                          [this] { onButtonClick(EnterCode); }))
                   .anchor({0, 0})
                   .at(824, 26)
                   .inMenuOf(container());
  // Made first and then hidden, rather than left out, because the listener in onEnter() uses
  // enterCode_ without a null check. It is disabled as well as hidden, there as here.
  const int verified = invitations.getVerifyStatus();
  if (verified == 2 || verified == 3) {
    enterCode_->setVisible(false);
    enterCode_->setEnabled(false);
  }
}

void RecommendLayer::addOwnCode() {
  place(label("我的红包口令：", 28, BLUE)).at(133, 104).in(container());
  auto* code = place(styledLabel(std::to_string(models().getUserModel()->getMyUserId()), "txt/fnt_yellow_5.fnt"))
                   .anchor({0.5f, 0})
                   .kerning(1)
                   .at(117, 42)
                   .in(container());
  // A long id keeps inside the frame.
  code->setScale(std::min(0.95f, CODE_WIDTH / code->width()));
}

void RecommendLayer::addFriends() {
  const RecommendModel& invitations = *models().getRecommendModel();
  // The rows take their values from this list while they are built; later changes in the model do
  // not reach them.
  const std::vector<RecommendList> friends = invitations.getRecommendList();
  // Without an invite status or without friends a picture takes the place of the whole panel, so
  // the code below can count on at least one row.
  if (invitations.getInviteStatus() == 0 || friends.empty()) {
    place(sprite("recommend/icon_redpacket_share.png")).at(478, 348.5f).in(container());
    return;
  }
  Node* panel =
      place(nineSlice("recommend/bg_recommend_list.png", {924, 422}, {23, 67, 6, 10})).at(478, 345).in(container());
  // The panel is 422 high, which puts the heads at 375.
  const float top = panel->height() - 47;
  place(label("领取红包成功条件：1、好友正确填写你的红包口令  2、好友游戏累计玩5局", 22, BLUE)).at(462, 17).in(panel);
  place(label("星柚号", 28, BLUE)).at(109, top).in(panel);
  // The three heads stand on one line, each over the middle of its column.
  place(label("昵称", 28, BLUE)).at(453.5f, top).in(panel);
  place(label("游戏局数", 28, BLUE)).at(705, top).in(panel);
  for (float x : {304.f, 603.f}) place(rule({2, 43})).at(x, top - 6).in(panel);

  // The first friend at the top, also when the rows do not fill the view; the rows as wide as the panel.
  ScrollView* list = place(create<ScrollView>(VIEW)).anchor({0, 0}).at((panel->width() - VIEW.width) / 2, 35).in(panel);
  list->setBounces(true);
  const float count = static_cast<float>(friends.size());
  // Three friends give 65 * 3 + 2 = 197, with one gap fewer than there are rows.
  const float height = ROW_HEIGHT * count + ROW_GAP * (count - 1);
  // Space left under the rows when they are too few for the view: three friends leave 325 - 195 =
  // 130, five or more leave none. It is added to each row's y below, which pushes the rows up to
  // the top edge.
  const float empty = ROW_HEIGHT * count < VIEW.height ? VIEW.height - ROW_HEIGHT * count : 0;
  list->setInnerSize({VIEW.width, height + empty});
  // Has to follow setInnerSize(), as the top depends on the inner height.
  list->jumpToTop();
  for (std::size_t i = 0; i < friends.size(); ++i) {
    const RecommendList& entry = friends[i];
    // y counts upwards, so the first friend gets the greatest. With three friends the centres are
    // at 294.5, 228.5 and 162.5 in an inner height of 327.
    auto* row =
        place(create<RecommendListItem>())
            .anchor(Anchor::Center)
            .at(VIEW.width / 2, height - (ROW_HEIGHT + ROW_GAP) * static_cast<float>(i) - ROW_HEIGHT / 2 + empty)
            .in(list->content());
    row->setUserId(entry.userid);
    row->setNickName(entry.nick, entry.viptype, entry.viplevel, entry.yearflag, entry.exper);
    row->setProgress(entry.games, entry.totalgames);
    // The line parts a row from the one beneath it, and the last row has none.
    if (i + 1 == friends.size()) row->getLine()->setVisible(false);
  }
}

void RecommendLayer::onEnter() {
  // Answers a code that was accepted: the button goes, and RecommendMediator hears the second
  // event and closes the input dialog. onExit() removes both listeners, so entering again does not
  // double them.
  addEventListener(NTF_VERIFY_SUCCESS_DEAL, [this] {
    enterCode_->setVisible(false);
    enterCode_->setEnabled(false);
    dispatchEvent(NFT_RECOMMEND_CLOSEINPUT);
  });
  addEventListener(NTF_INVITEREWARD_SUCCESS_DEAL, [this] { redPackets_->setLabelString("已领取红包"); });
}

void RecommendLayer::onButtonClick(Button button) {
  switch (button) {
    case Share:
      reportAction(REPORT_SHARE);
      umeng::MobClickCpp::event("share_recommend");
      dispatchEvent(VIEW_PAGE_SHARE, {.platforms = {0, 2},
                                      .category = 1,
                                      .text = invitationText(models().getUserModel()->getMyUserId()),
                                      .title = "星柚升级",
                                      .link = models().getRemoteModel()->getShareUrl()});
      break;
    case RedPackets:
      // The count is read at the click, not taken from the caption. Anything but zero asks for the
      // reward and leaves the window open for the answer; zero asks for the totals and closes the
      // window, as the totals have a card of their own.
      if (models().getRecommendModel()->getRedPackets() != 0) {
        reportAction(REPORT_COLLECT);
        dispatchEvent(EVT_RECOMMEND_REWARD);
      } else {
        reportAction(REPORT_TOTALS);
        dispatchEvent(EVT_RECOMMEND_CUMULATE);
        closeWindow(RecommendMediator::NAME);
      }
      break;
    case EnterCode:
      reportAction(REPORT_ENTER);
      dispatchEvent(NFT_RECOMMEND_OPENINPUT);
      break;
  }
}

void RecommendLayer::menuCloseCallBack() { closeWindow(RecommendMediator::NAME); }
