/*
 * Shows what the weekly gift bag of one membership level holds and lets a member take it. The
 * constructor settles the level first, because the heading, the contents and the state of the
 * button all follow from it. Taking the bag only sends a request; the dialog disables its button
 * when the props arrive and closes on the event that ends the award. The mediator keeps at most
 * one dialog and builds a new one for each request to show it.
 */
#include "Features/Store/Membership/VIPPackageLayer.h"

#include <fmt/format.h>

#include "Core/Bridge/Analytics.h"
#include "Core/CommonWindowMediator.h"
#include "Core/Preferences/MusicUtil.h"
#include "Features/Store/Membership/ToBeVIPTipMediator.h"
#include "Models/AppModel.h"
#include "Models/Config/PropTable.h"
#include "Models/LocalStorageModel.h"
#include "Models/RemoteModel.h"
#include "Models/Store/VIPModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/MembershipEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Buttons/TintButton.h"
#include "UI/Lists/PageScrollView.h"
#include "UI/Messages/PromptText.h"
#include "UI/Players/Nickname.h"

using namespace engine;

namespace {

constexpr Size PANEL{880, 520}, GRID{720, 270}, CELL{120, 120};
constexpr Color DIM{0, 0, 0, 147}, HEADING{193, 77, 40};
constexpr int REPORT_OPEN = 1280, REPORT_CLOSE = 1281, REPORT_TAKE = 1282;

// Gives beans and props one shape, so a single function draws every cell. The count has 64 bits
// because it also carries the amount of beans.
struct Content {
  int propId = 0;
  std::int64_t count = 0;
};

RefPtr<Node> item(const Content& content) {
  RefPtr<Node> cell = group(CELL);
  place(nineSlice("bg/bg_vip_package_item.png", CELL, {19, 19, 1, 1})).anchor(Anchor::BottomLeft).in(cell);
  // Beans have a fixed image at a smaller scale; other ids look their icon up in the table of
  // props.
  const bool beans = content.propId == PropId::Beans;
  place(sprite(beans ? "props/icon_money_3.png" : config::getPropIconFile(content.propId)))
      .scale(beans ? 0.7f : 0.8f)
      .at(60, 70)
      .in(cell);
  place(styledLabel(fmt::format("x{}", content.count), "txt/fnt_yellow_32.fnt")).scale(0.76f).at(60, 17).in(cell);
  return cell;
}

/// The beans first, when there are any, then each prop.
std::vector<Content> contentsOf(const ZZVIPGIFTBAG& bag) {
  std::vector<Content> contents;
  if (bag.money != 0) contents.push_back({PropId::Beans, bag.money});
  // Props keep the bag's order and are not merged, so an id listed twice gets two cells.
  for (const ZZPROPINFO& prop : bag.props) contents.push_back({prop.id, prop.num});
  return contents;
}

}  // namespace

VIPPackageLayer::VIPPackageLayer(int level) : BoxDialog(PANEL, DIM) {
  const VIPModel* vip = models().getVIPModel();
  // A level outside 1 to the best one falls back to the member's own level, or to the best for
  // anyone else. With a best level of 7, asking for 9 shows a level 3 member bag 3 and a
  // non-member bag 7.
  const bool levelGiven = level > 0 && level <= vip->getVIPBestLevel();
  level_ = levelGiven ? level : vip->getIsMyVIP() ? vip->getMyVIPLevel() : vip->getVIPBestLevel();
  bag_ = vip->getVIPGiftBagInfo(level_);

  Node* box = container();
  place(sprite("bg/bg_vip_package.png")).anchor(Anchor::BottomLeft).in(box);
  // Asks whether the caller named a level at all, not whether that level was in range.
  addHeading(level != ANY_LEVEL);
  addContents();
  place(LabelButton::createClickedGrayButton("button/btn_purple_close.png", [this] { onClose(); }))
      .at(PANEL.width - 49, PANEL.height - 113)
      .inMenuOf(box);
  take_ = place(LabelButton::createDisabledButton(LabelButtonStyle::YellowLNew, "领 取", 172, [this] { take(); }))
              .at(PANEL.width - 221, 69)
              .inMenuOf(box);
  // Off once the award was taken, and off for a valid member looking at the bag of another level.
  // A player without valid membership can press it and is led to the membership tip by take().
  take_->setEnabled(!vip->getHaveAward() && !(vip->getMyVIPValid() && vip->getMyVIPLevel() != level_));
  place(label("双倍积分卡每张2小时，获得立即生效;", 18)).anchor(Anchor::TopLeft).at(123, 89).in(box);
  place(label("礼包领取后可在个人中心我的背包中查看。", 18)).anchor(Anchor::TopLeft).at(123, 65).in(box);

  // Cleared only after addHeading has read it, so the next opening does not inherit it.
  models().getRemoteModel()->setFromPrivilege(false);
  models().getLocalStorageModel()->setShowedVIPPacket(true);
}

void VIPPackageLayer::addHeading(bool levelGiven) {
  const VIPModel* vip = models().getVIPModel();
  // The flag counts only together with a named level. The heading then names that level, and the
  // player's nameplate is left out.
  const bool fromPrivileges = levelGiven && models().getRemoteModel()->getFromPrivilege();
  std::string text = "每周三可领取大礼包";
  bool wide = false;
  if (!levelGiven && !vip->getIsMyVIP()) {
    text = "每周三会员大礼包最多可领取";
    wide = true;
  } else if (fromPrivileges) {
    text = fmt::format("{}级会员每周三可领取大礼包", level_);
    wide = true;
  }
  if (!fromPrivileges) {
    auto* nameplate = place(create<VIPNameplateNode>()).anchor(Anchor::Left).scale(0.9f).at(105, 456).in(container());
    nameplate->updateNameplateFrame(vip->getMyVIPType(), vip->getMyVIPLevel(), vip->getYearVIPStatus(), false);
    nameplate->setNameplateView("", 22);
  }
  place(label(text, 22, HEADING)).anchor(Anchor::Left).at(wide ? 105 : 173, 456).in(container());
}

void VIPPackageLayer::addContents() {
  const std::vector<Content> contents = contentsOf(bag_);
  // Both functions hold their own copies of the contents, because the list keeps calling them
  // after this method has returned.
  const PageScrollViewDataSource source{
      .numberOfCellsInPageScrollView = [count = static_cast<int>(contents.size())] { return count; },
      .pageCellAtIndex = [contents](int index) { return item(contents.at(index)); },
  };
  auto* grid = place(create<PageScrollView>(source, GRID, true)).at(PANEL.width / 2 - 358, 164).in(container());
  // Two rows of five make ten cells a page, so an eleventh item starts the second. Loading comes
  // last, when rows, spacing and page marks are set.
  grid->setRowsAndColumns(2, 5);
  grid->setPageIntervalWidth(25);
  grid->setPageMarkPosHeight(-18);
  grid->loadPageNode();
}

void VIPPackageLayer::onEnter() {
  BoxDialog::onEnter();
  addEventListener(NTF_GET_VIP_AWARD_FINISH, &VIPPackageLayer::onAwardFinished);
  // The bag is taken; until its props have been shown the dialog stays, and cannot take it again.
  addEventListener(NTF_OPEN_GET_PROP_ANIMATION, [this] { take_->setEnabled(false); });
}

void VIPPackageLayer::take() {
  reportAction(REPORT_TAKE);
  // Membership is checked at the moment of the tap, not when the dialog was built, since it may
  // have changed in between.
  models().getVIPModel()->getMyVIPValid() ? dispatchEvent(EVT_GET_VIP_AWARD_INFO)
                                          : openWindow(ToBeVIPTipMediator::NAME);
}

void VIPPackageLayer::onAwardFinished() {
  util::MusicUtil::PlayEffectMusic("music/sfx_money.mp3");
  toast("领取成功请在我的背包中查看", 3);
  take_->setEnabled(false);
  dispatchEvent(EVT_AUTO_START_VIEWS);
  closeWindow(MEDIATOR);
}

void VIPPackageLayer::onClose() {
  dispatchEvent(EVT_AUTO_START_VIEWS);
  closeWindow(MEDIATOR);
}

void VIPPackageMediator::addObserver() {
  addEventListener(NTF_SHOW_VIP_PACKET_DIALOG, &VIPPackageMediator::open);
  addEventListener(NTF_CLOSE_WINDOW, [this](const std::string& name) {
    // Requests to close other windows pass through here as well. Without an open dialog nothing is
    // reported.
    if (name != getName() || !dialog_) return;
    reportAction(REPORT_CLOSE);
    dialog_.close();
  });
}

void VIPPackageMediator::open(const int* level) {
  // An open dialog is replaced, not updated, because its level is fixed when it is built. This
  // closing is not reported.
  dialog_.close();
  reportAction(REPORT_OPEN);
  // A null pointer means that no level was named.
  dialog_.open(level ? *level : VIPPackageLayer::ANY_LEVEL);
}
