/*
 * Holds the dialog for entering a friend's code, the totals card, and the mediator that opens and
 * closes them along with the main window. The dialogs do not close themselves: they dispatch an
 * event, and the mediator, which keeps each in a slot of its own, acts on it. A typed code runs
 * from claim() through readInvitationCode() into EVT_RECOMMEND_VERIFY. The totals card reads its
 * figures from the models while it is built, so they must be there before NTF_RECOMMEND_OPENSHARE
 * is dispatched.
 */
#include "Features/Social/Invitations/RecommendMediator.h"

#include <cctype>

#include "Core/Bridge/Analytics.h"
#include "Core/ScreenRequests.h"
#include "Core/View/WindowUtil.h"
#include "Features/Social/Invitations/RecommendLayer.h"
#include "Features/Social/Rankings/RankTouch.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/Money.h"
#include "Models/RemoteModel.h"
#include "Models/Social/RecommendModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/EditBox.h"
#include "Records/Events/ResultEvents.h"
#include "Records/Events/SocialEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Players/Head.h"
#include "UI/Players/HeadFrame.h"
#include "UI/Players/Nickname.h"

using namespace engine;

namespace {

constexpr Color BLUE{13, 121, 199}, LIGHT_BLUE{46, 171, 245}, PLACEHOLDER{112, 211, 250}, EDITING{166, 166, 166};
constexpr Color BROWN{193, 77, 40}, PLAIN_NICK{144, 83, 18};
constexpr Color CARD_DIM{0, 0, 0, 147};
constexpr int REPORT_OPEN = 1040, REPORT_CLOSE = 1041;

}  // namespace

// Leading white space and one sign are accepted before the digits: " 123ab" gives 123, "-45" gives
// -45, and "abc" or "+-5" gives 0. The casts to unsigned char are needed because the character
// tests are undefined for negative values, which the bytes of Chinese text can be.
std::int64_t readInvitationCode(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  bool negative = false;
  // The sign is compared and stepped over in one go, so the loop below starts at the first digit.
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  // Stopping after 18 digits keeps the sum within 64 bits, whose largest signed value has 19
  // digits. "42" builds up as 4, then 4 * 10 + 2.
  std::int64_t code = 0;
  // Ten digits at most reach the field; more would only be held unseen.
  for (int digits = 0; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && digits < 18;
       ++at, ++digits)
    code = code * 10 + (text[at] - '0');
  return negative ? -code : code;
}

// ---- Entering a friend's code ----

RecommendInputLayer::RecommendInputLayer() : BoxDialog({638, 408}) {
  const float w = 638, h = 408;
  place(nineSlice("bg/bg_pop_deep_blue_small.png", {w, h}, {53.5f, 202.5f, 1, 1})).anchor({0, 0}).in(container());
  place(nineSlice("bg/bg_pop_content_blue_angle.png", {606, 370}, {86, 87, 1, 1})).at(w / 2, h / 2).in(container());
  Node* field = place(nineSlice("notice/notice_edit_new.png", {460, 78})).at(319, 270).in(container());
  // Set 12 to the right of the field's middle and 24 narrower than the field, so the text keeps
  // clear of the left edge.
  code_ = place(create<EditBox>(Size(436, 45), nullptr, 28)).at(field->size().center() + Point{12, 0}).in(field);
  code_->setTextColor(BLUE);
  code_->setPlaceholder("请输入对方分享给你的红包口令", PLACEHOLDER);
  code_->setMaxLength(10);
  // Setting the same placeholder again changes its colour alone; it stays in the editing colour
  // afterwards, as nothing here sets it back.
  code_->onBegin = [this] { code_->setPlaceholder("请输入对方分享给你的红包口令", EDITING); };
  // The return key and the button below take the same path.
  code_->onReturn = [this] { claim(); };
  place(label("输入红包口令即领取10000豆奖励", 28, LIGHT_BLUE)).at(319, 199).in(container());
  place(LabelButton::createDisabledButton(LabelButtonStyle::BlueMNew, "领取奖励", 215, [this] { claim(); }))
      .at(319, 94)
      .inMenuOf(container());
  place(LabelButton::createClickedGrayButton("button/btn_close_yellow.png", [this] { onClose(); }))
      .at(w - 15, h - 15)
      .inMenuOf(container());
}

// Empty text is answered on the spot with a toast and nothing is sent. Other text is sent even if
// it holds no digit, then as 0. The dialog stays open after sending; RecommendLayer has it closed
// when the code is accepted.
void RecommendInputLayer::claim() {
  const std::string text = code_->text();
  if (text.empty()) return showToast("无效的红包口令");
  dispatchEvent(EVT_RECOMMEND_VERIFY, readInvitationCode(text));
}

void RecommendInputLayer::onClose() { dispatchEvent(NFT_RECOMMEND_CLOSEINPUT); }

// ---- The totals card ----

RecommendShareLayer::RecommendShareLayer() : BoxDialog({1080, 560}, CARD_DIM) {
  place(sprite("recommend/bg_recommend_share.png")).anchor({0, 0}).in(container());
  addPlayer();
  addTotals();
  addCode();
  // Unlike the share button of the main window, this one names an event in `done`. The user id and
  // the link are read at the click.
  if (AppProtection::getInstance()->isShowShare()) {
    place(LabelButton::createDisabledButton(
              LabelButtonStyle::YellowLNew, "分 享", 178,
              [] {
                dispatchEvent(VIEW_PAGE_SHARE, {.platforms = {0, 2},
                                                .text = invitationText(models().getUserModel()->getMyUserId()),
                                                .title = "星柚升级",
                                                .link = models().getRemoteModel()->getShareUrl(),
                                                .done = NTF_RECOMMEND_SHARE_DEAL});
              }))
        .at(275, 71)
        .inMenuOf(container());
  }
  place(LabelButton::createClickedGrayButton("recommend/btn_close_recommend.png", [this] { onClose(); }))
      .anchor({0, 0})
      .at(1002.4f, 488.5f)
      .inMenuOf(container());
}

void RecommendShareLayer::addPlayer() {
  UserModel& users = *models().getUserModel();
  const ZZDISPLAYEDINFO shown = users.getMyDisplayedInfo();
  Head* head = place(create<Head>(Size{121, 121}, HEAD_STYLE::HallRound)).at(275, 447).in(container());
  head->updateAvatar(shown.avatar, shown.avatarurl);
  // The frame is a child of the head and so moves with it; scaled, it measures about 112.5 against
  // the head's 121.
  place(create<HeadFrame>(users.getLocalStarType(), Size{93, 93}))
      .scale(1.21f)
      .at(head->width() / 2, head->height() / 2 + 10)
      .in(head);
  const VIPModel& vip = *models().getVIPModel();
  const ZZUSERINFO me = users.getMyUserInfo();
  std::vector<int> privileges;
  // The nameplate and the check below work on ids, so the rest of each privilege is dropped.
  for (const ZAWARDPROPINFO& privilege : vip.getMyPrivilegesInfo()) privileges.push_back(privilege.id);
  RefPtr<VIPNameplateNode> plate = rankNameplate(
      me.nick, {.viplevel = vip.getMyVIPLevel(), .viptype = vip.getMyVIPType(), .yearflag = vip.getYearVIPStatus()},
      privileges, 28, 1, "");
  // The plain colour is for players who have neither a VIP type nor the coloured-nick privilege;
  // for the others the nameplate's own colour stays.
  if (vip.getMyVIPType() == 0 && !VIPModel::privilegeValid(PrivilegeId::ColouredNick, privileges))
    plate->setSpecialColor(PLAIN_NICK);
  // Centred on 376 - 94 = 282: a nameplate 200 long is put at 182.
  place(plate).at(376 - plate->getNodeLength() / 2 - 94, 334).in(container());
}

void RecommendShareLayer::addTotals() {
  const RecommendCumulateInfo totals = models().getRecommendModel()->getCumulateInfo();
  const std::pair<const char*, std::string> lines[] = {{"领取奖励：", config::getCalculateMoney(totals.rewardedmoney)},
                                                       {"推荐人数：", std::to_string(totals.num)}};
  // Each line stands 102 below the one before: the reward at 258, the number of friends at 156.
  float y = 258;
  for (const auto& [caption, figure] : lines) {
    place(label(caption, 28, BROWN)).anchor(Anchor::Left).at(137, y).in(container());
    place(styledLabel(figure, "txt/fnt_yellow_5.fnt")).anchor(Anchor::Left).kerning(1).at(286, y).in(container());
    y -= 102;
  }
}

void RecommendShareLayer::addCode() {
  // Where the QR code may not be shown, the icon takes its place, scaled to 300 wide whatever its
  // own size; one of 150 is doubled.
  if (AppProtection::getInstance()->isShowMoreGame()) {
    place(sprite("recommend/icon_qr_code.png")).at(744, 319).in(container());
  } else {
    RefPtr<Sprite> icon = sprite("help/icon_pelmar.png");
    place(icon).scale(300 / icon->width()).at(744, 319).in(container());
  }
  place(label("记得填写我的红包口令哦", 24)).at(741, 146).in(container());
  place(styledLabel(std::to_string(models().getUserModel()->getMyUserId()), "txt/fnt_yellow_14.fnt"))
      .kerning(1)
      .at(747, 96)
      .in(container());
}

void RecommendShareLayer::onClose() { dispatchEvent(NTF_RECOMMEND_CLOSESHARE); }

// ---- The mediator ----

void RecommendMediator::addObserver() {
  // Opening comes from the main window's button. Closing has two senders: the dialog's own close
  // button, and the main window after a code was accepted.
  addEventListener(NFT_RECOMMEND_OPENINPUT, [this] { input_.open(); });
  addEventListener(NFT_RECOMMEND_CLOSEINPUT, [this] { input_.close(); });
  addEventListener(NTF_RECOMMEND_OPENSHARE, [this] { totals_.open(); });
  addEventListener(NTF_RECOMMEND_CLOSESHARE, [this] { totals_.close(); });
}

void RecommendMediator::onOpen() {
  reportAction(REPORT_OPEN);
  window_.open();
}

// The guard keeps the close report to windows that were really open. The other two slots are left
// alone on purpose of the totals: the main window closes as it asks for them, and the card must
// still be able to open afterwards.
void RecommendMediator::onClose() {
  if (!window_) return;
  reportAction(REPORT_CLOSE);
  window_.close();
}
