/*
 * Shows the player's own profile and lets them change nickname, gender and avatar. The constructor
 * builds the nodes once and fills them from the models; later NTF_MY_INFO_UPDATE, or entering the
 * page again, refills them through onUpdateUserInfo. Two cards share one place, one for display
 * and one for editing, and a save is only a request: the page waits for the finish or failure
 * event before it changes cards or restores values. Login kind and edition decide which buttons,
 * labels and erasers appear.
 */
#include "Features/Account/UserCenter/UserInfoPage.h"

#include <fmt/format.h>

#include "Core/AppView.h"
#include "Core/Bridge/Analytics.h"
#include "Core/Bridge/PlatformFunction.h"
#include "Core/CommonWindowMediator.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Core/Util/Validation.h"
#include "Core/View/WindowUtil.h"
#include "Features/Account/Profiles/AvatarDialogs.h"
#include "LocalStorage/ReaderWriter.h"
#include "Models/Account/AccountModel.h"
#include "Models/Account/RealNameModel.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/Decorations.h"
#include "Models/Config/WinRate.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/RemoteModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/EditBox.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/ModelEvents.h"
#include "Records/Events/ProfileEvents.h"
#include "Records/Events/PropEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Messages/PromptText.h"
#include "UI/Players/Avatar.h"
#include "UI/Players/Nickname.h"

using namespace engine;

namespace {

constexpr Color BROWN{144, 83, 18}, LIGHT_BROWN{184, 128, 98}, DARK_BROWN{163, 91, 58}, VALUE{170, 104, 73};
constexpr Size CARD{626, 128};
constexpr float CARD_X = 622, CARD_DROP = 106;
constexpr float LEFT_X = 428, AVATAR_Y = 400;
// The four rows stand at 390, 321, 252 and 183; titles start at ROW_X and values at VALUE_X.
constexpr float ROW_X = 610, VALUE_X = 720, FIRST_ROW = 390, ROW_GAP = 69;
constexpr Size BAR{300, 21};
constexpr int LONGEST_NICKNAME = 10;
// Joined to the web server's host in picked().
constexpr char AVATAR_CENTRE[] = "/modify/avatar/custom";

namespace Report {
constexpr int IdCopied = 1112, AvatarTapped = 1113, ModifyTapped = 1115, SafetyTapped = 1116, AvatarDialog = 1150;
}

// Indexed by the result of shownGender, as are GENDER_NAMES and genderBoxes_, so the order of the
// three must stay the same.
constexpr const char* GENDER_ICONS[] = {"icon/icon_boy_new.png", "icon/icon_girl_new.png",
                                        "icon/icon_sex_secret_new.png"};
constexpr const char* GENDER_NAMES[] = {"男", "女", "保密"};

/// 1 female, 2 secret, anything else male.
int shownGender(int gender) { return gender == 1 || gender == 2 ? gender : 0; }

UserModel& users() { return *models().getUserModel(); }
const AppProtection& protection() { return *AppProtection::getInstance(); }
bool isGuest() { return models().getRemoteModel()->isGuest(); }

// The point is where the anchor lands, so with the default the text grows to the right of it.
Label* text(Node* parent, std::string value, float size, Color ink, Point at, Point anchor = Anchor::Left) {
  return place(label(std::move(value), size, ink)).anchor(anchor).at(at).in(parent);
}

/// A refusal that came without a reason restores the page and says nothing.
void toastReason(const std::string& reason) {
  if (!reason.empty()) toast(reason);
}

// Only the caption is scaled down; the button keeps its width of 145, which the hint under the
// modify button counts on.
RefPtr<LabelButton> slimButton(std::string caption, TapHandler onTap) {
  auto button = LabelButton::createDisabledButton(LabelButtonStyle::GreenSlim, std::move(caption), 145, onTap);
  button->getButtonLabel()->setScale(button->getButtonLabel()->scaleX() * 0.83f);
  return button;
}

}  // namespace

// A count of 3 gives three yellow stars and then two green ones; a count above 5 simply fills the
// row.
void SafetyStar::updateCount(int count) {
  removeChildren();
  float x = 0, height = 0;
  for (int star = 0; star < 5; ++star) {
    auto* picture = place(sprite(star < count ? "usercenter/icon_yellow_star.png" : "usercenter/icon_green_star.png"))
                        .anchor(Anchor::BottomLeft)
                        .at(x, 0)
                        .in(this);
    x += picture->width();
    height = picture->height();
  }
  // The node has no extent of its own until this is set, and the caller's left anchor needs it to
  // centre the row vertically.
  setSize({x, height});
}

UserInfoPage::UserInfoPage() : Node(util::WindowUtil::sizeDesign) {
  // Under the top bar, its left block in the middle of the ground left of the divider.
  panel_ = place(group(PANEL)).anchor(Anchor::Top).at(PANEL.width / 2, height() - 104).in(this);
  // Must exist before initUserInfoBind, which empties and fills it.
  safety_ = place(group(PANEL)).in(panel_);
  initTopInfo();
  updataVipEnterance();
  initUserInfoLeft();
  initUserInfoRight();
  place(sprite("icon/icon_yellow_line.png")).at(590, PANEL.height / 2 - 20).in(panel_);
  initUserInfoBind();
  // Comes last, because it writes to labels, boxes and buttons that the calls before it create.
  initUserInfo();
}

// Builds the editing card hidden, at the very place where updataVipEnterance puts the display
// card; showEditCard swaps them.
void UserInfoPage::initTopInfo() {
  editCard_ = place(nineSlice("bg/bg_nick_yellow.png", CARD, {15.5, 15.5, 1, 1}))
                  .anchor(Anchor::Left)
                  .at(CARD_X, PANEL.height - CARD_DROP)
                  .hidden()
                  .in(panel_);
  Node* field = place(sprite("usercenter/bg_edite_white.png")).anchor(Anchor::Left).at(18, 89).in(editCard_);
  place(sprite("usercenter/icon_pencil.png")).scale(0.8).anchor(Anchor::Right).at(field->width() - 10, 26.5).in(field);
  nickBox_ = place(create<EditBox>(Size(360, 50), nineSlice("bg/bg_editarea.png", {360, 50}).get(), 28))
                 .anchor(Anchor::Left)
                 .at(20, 89)
                 .in(editCard_);
  nickBox_->setTextColor(BROWN);
  nickBox_->setMaxLength(LONGEST_NICKNAME);
  // pendingNick_ takes the text when editing ends, and onReturn writes it back, so a box left
  // empty shows the old name again.
  nickBox_->onEnd = [this] {
    // An empty box keeps the present nickname.
    pendingNick_ = nickBox_->text().empty() ? users().getMyDisplayedInfo().name : nickBox_->text();
  };
  nickBox_->onReturn = [this] {
    nickBox_->setText(pendingNick_);
    nickBox_->setPlaceholder(pendingNick_, BROWN);
  };

  Node* choices = place(menu()).in(editCard_);
  float x = 18;
  for (int gender = 0; gender < 3; ++gender) {
    place(sprite(GENDER_ICONS[gender])).anchor(Anchor::Left).at(x, 30).in(editCard_);
    // The box stands 30 beyond the caption, and the next gender starts 32 after the box's
    // position. With x at 18 and a caption 30 wide, the box is at 124 and the next icon at 156.
    const float boxX = text(editCard_, GENDER_NAMES[gender], 30, BROWN, {x + 46, 30})->width() + x + 46 + 30;
    x = boxX + 32;
    auto box = LabelButton::createClickedGrayButton(
        "common/btn_checkbox.png",
        [this, gender] {
          playClick();
          updateDisplayGender(gender);
        },
        true);
    genderBoxes_[gender] = place(box).at(boxX, 30).in(choices);
  }
  // One mark serves the three boxes; updateDisplayGender moves it to the chosen one.
  checkMark_ = place(sprite("common/btn_check_new.png")).in(editCard_);
  place(slimButton("保存", [this] { onSave(); })).anchor(Anchor::Right).at(612, 89).inMenuOf(editCard_);
}

// Runs at construction and again after changes. The card itself is kept, so it stays hidden if the
// player is editing, while its content is built anew. modifyButton_ and modifyHint_ therefore
// point to new nodes after each call.
void UserInfoPage::updataVipEnterance() {
  if (displayCard_ == nullptr) {
    displayCard_ = place(nineSlice("bg/bg_nick_yellow.png", CARD, {15.5, 15.5, 1, 1}))
                       .anchor(Anchor::Left)
                       .at(CARD_X, PANEL.height - CARD_DROP)
                       .in(panel_);
  }
  displayCard_->removeChildren();
  const ZZDISPLAYEDINFO me = users().getMyDisplayedInfo();
  const VIPModel& vip = *models().getVIPModel();
  const bool redName = vip.isPrivilegeIdValid(PrivilegeId::ColouredNick);
  auto* plate = place(create<VIPNameplateNode>()).anchor(Anchor::Left).at(18, 87).in(displayCard_);
  plate->updateNameplateFrame(vip.getMyVIPType(), vip.getMyVIPLevel(), vip.getYearVIPStatus(),
                              vip.isPrivilegeIdValid(PrivilegeId::Nameplate));
  plate->setNameplateView(me.name, 28, vip.getMyVIPType(), redName);
  plate->setMaxLength(270);
  // White text would hardly show on this card, so brown replaces it.
  if (config::getVIPNickColor(vip.getMyVIPType(), redName) == Color::White) plate->setSpecialColor(BROWN);
  // right is the running edge of the row: a plate at 18 with a length of 200 ends at 218, and the
  // next item starts at 228. A badge that is not shown takes no room.
  float right = plate->x() + plate->getNodeLength();
  // The badge needs three things at once: no membership, an edition that shows VIP, and no valid
  // nameplate privilege.
  if (!vip.getIsMyVIP() && protection().isShowVIP() && !vip.isPrivilegeIdValid(PrivilegeId::Nameplate)) {
    auto* invalid = place(sprite("vip/icon_invalid_vip.png")).anchor(Anchor::Left).at(right + 10, 87).in(displayCard_);
    right = invalid->x() + invalid->width();
  }
  if (registry().has("VipEnterance"))
    place(registry().createAddOn("VipEnterance")).anchor(Anchor::Left).at(right + 10, 87).in(displayCard_);

  const int gender = shownGender(me.gender);
  place(sprite(GENDER_ICONS[gender])).anchor(Anchor::Left).at(18, 30).in(displayCard_);
  text(displayCard_, GENDER_NAMES[gender], 28, BROWN, {70, 30});

  modifyButton_ =
      place(slimButton("修改", [this] { onModify(); })).anchor(Anchor::Right).at(612, 89).inMenuOf(displayCard_);
  // With 3 days left the hint counts them down and the button is disabled; at 0 or below the
  // general rule is shown and the button works.
  const int daysLeft = users().getChangeNickTime();
  modifyHint_ = text(displayCard_, daysLeft > 0 ? fmt::format("{}天后可修改", daysLeft) : "30天可修改一次", 20, BROWN,
                     {612 - 145.f / 2, 34}, Anchor::Center);
  modifyButton_->setEnabled(daysLeft <= 0);
  const bool weChat = models().getRemoteModel()->isWeChatLogin();
  modifyButton_->setVisible(!weChat);
  modifyHint_->setVisible(!weChat);
}

// The labels start empty because their texts depend on the account; fillFigures and resetUserInfo
// supply them.
void UserInfoPage::initUserInfoLeft() {
  idLabel_ = text(panel_, "", 26, LIGHT_BROWN, {LEFT_X - 40, 572}, Anchor::Center);
  Node* frame = place(sprite("usercenter/icon_head_frame_brown.png")).at(LEFT_X, AVATAR_Y - 20).in(panel_);
  place(sprite("common/bg_title_leaf_new.png")).anchor(Anchor::TopLeft).at(-14, frame->height() + 14).in(frame);
  place(sprite("common/bg_title_leaf_new.png"))
      .anchor(Anchor::TopLeft)
      .flippedX()
      .rotation(180)
      .at(frame->width() + 14, -14)
      .in(frame);
  Node* ground = place(sprite("usercenter/bg_head_brown.png")).at(LEFT_X, AVATAR_Y).in(panel_);
  // The tap area takes the ground's size, and the avatar and its bar are its children, so
  // disabling this item stops taps on the whole picture.
  avatarItem_ = place(create<MenuItem>(ground->size(), [this] { onAvatar(); })).at(ground->position()).inMenuOf(panel_);
  avatar_ = place(create<Avatar>()).scale(0.794).centeredIn(avatarItem_);
  // Uses the avatar's scale of 0.794, since width() is multiplied by it here to get the width on
  // screen; the two numbers must change together.
  changeBar_ = place(group({avatar_->width() * 0.794f + 2, 38}))
                   .anchor(Anchor::Bottom)
                   .at(ground->width() / 2, 2)
                   .in(avatarItem_);
  place(nineSlice("usercenter/bg_gray.png", changeBar_->size())).centeredIn(changeBar_);
  place(label("点击更换头像", 22)).centeredIn(changeBar_);
  kindLabel_ = text(panel_, "", 22, DARK_BROWN, {LEFT_X, 206}, Anchor::Center);
  nameLabel_ = text(panel_, "", 28, DARK_BROWN, {LEFT_X, 56}, Anchor::Center);
  // Left empty here; initAccountMenu fills it according to the login.
  accountMenu_ = place(menu()).in(panel_);
  Node* copy = place(LabelButton::createLabelButton(
                         "复制", [this] { onCopy(); }, LIGHT_BROWN, 26))
                   .anchor(Anchor::Left)
                   .at(LEFT_X + 100, 572)
                   .inMenuOf(panel_);
  copy->setZ(1);
}

void UserInfoPage::initUserInfoRight() {
  const char* titles[] = {"魅　力：", "胜　率：", "逃　跑：", "积　分："};
  for (int row = 0; row < 4; ++row) {
    place(label(titles[row], 28, BROWN)).anchor(Anchor::Left).at(ROW_X, FIRST_ROW - ROW_GAP * row).in(panel_);
  }
  Node* charm = place(sprite("usercenter/icon_charm.png")).anchor(Anchor::Left).at(VALUE_X, FIRST_ROW).in(panel_);
  charmLabel_ = text(panel_, "", 26, VALUE, {VALUE_X + charm->width() + 8, FIRST_ROW});
  rateLabel_ = text(panel_, "", 28, VALUE, {VALUE_X, FIRST_ROW - ROW_GAP});
  escapeLabel_ = text(panel_, "", 28, VALUE, {VALUE_X, FIRST_ROW - 2 * ROW_GAP});
  const float scoreY = FIRST_ROW - 3 * ROW_GAP;
  Node* bar = place(sprite("task/icon_task_bar_down.png")).anchor(Anchor::Left).at(VALUE_X, scoreY).in(panel_);
  // Stays hidden until updateDisplayScore finds a score worth drawing.
  scoreFill_ = place(sprite("task/icon_task_bar_up.png")).anchor(Anchor::Left).at(0, BAR.height / 2).hidden().in(bar);
  scoreLabel_ = place(label("", 26)).outline(BROWN, 2).at(BAR.center()).in(bar);
  degreeLabel_ = text(panel_, "", 24, VALUE, {VALUE_X + BAR.width + 10, scoreY});
}

// Runs again when a guest has upgraded, as that changes the stars.
void UserInfoPage::initUserInfoBind() {
  safety_->removeChildren();
  safetyMenu_ = place(menu()).in(safety_);
  // Both nodes were children of safety_ and are gone now. Without the reset updateSafeStars would
  // call remove() on them, and addSafety may return without setting new ones.
  safetyButton_ = safetyDescription_ = nullptr;
  addSafety(getStarCount());
  openButton_ = place(LabelButton::createClickedGrayButton("home/btn_open_userinfo_yellow.png",
                                                           [this] { resetShowUserInfo(true); }))
                    .at(280, PANEL.height - 559)
                    .in(safetyMenu_);
  // Shares its place with openButton_, so the two must not be visible together.
  closeButton_ = place(LabelButton::createClickedGrayButton("home/btn_close_userinfo_yellow.png",
                                                            [this] { resetShowUserInfo(false); }))
                     .at(280, PANEL.height - 559)
                     .hidden()
                     .in(safetyMenu_);
}

/// What this edition hides stays hidden when the stars are counted again.
void UserInfoPage::addSafety(int stars) {
  // Both pointers stay null in this case, which is why their users test them first.
  if (!protection().isShowAccountSecurity()) return;
  const auto face = [stars] {
    auto node = group({390, 72});
    place(nineSlice("usercenter/bg_safety_green.png", node->size(), {39.5, 35.5, 1, 1})).centeredIn(node);
    place(styledLabel("账号安全", "txt/fnt_green_29.fnt")).anchor(Anchor::Left).at(32, 36).in(node);
    place(create<SafetyStar>(stars)).anchor(Anchor::Left).at(185, 36).in(node);
    return node;
  };
  safetyButton_ = place(LabelButton::createClickedGrayButtonByNode(face(), [this] { onAccountSafeClick(); }))
                      .at(642, PANEL.height - 488)
                      .in(safetyMenu_);
  Node* description = safetyDescription_ =
      place(group({496, 26})).anchor(Anchor::Left).at(476, PANEL.height - 548).in(safety_);
  float x = 0;
  // Draws a piece of the sentence and moves x past it, so pieces of different size and ink form
  // one line.
  const auto add = [&](std::string words, float size, Color ink) {
    x += text(description, std::move(words), size, ink, {x, 13})->width();
  };
  add("您的账号安全等级", 20, LIGHT_BROWN);
  // Five stars rank as high, three or four as middle, fewer as low.
  if (stars >= 5) {
    add(" 高", 20, {0, 238, 67});
    add("，请妥善保管账号哦！", 20, LIGHT_BROWN);
  } else {
    add(stars >= 3 ? " 中" : " 低", 24, {255, 0, 0});
    add("，建议设置账号保护哦！", 20, LIGHT_BROWN);
  }
}

// Replaces only the button and its description. The two buttons that mask the name live in the
// same menu and keep their state, which a full initUserInfoBind would reset.
void UserInfoPage::updateSafeStars() {
  if (safetyButton_) safetyButton_->remove();
  if (safetyDescription_) safetyDescription_->remove();
  safetyButton_ = safetyDescription_ = nullptr;
  addSafety(getStarCount());
}

// Counts 0 to 5: one for not being a guest, one for an email, one for a mobile number, two for a
// confirmed real name. An account with a mobile number and a real name but no email gets 1 + 1 + 2
// = 4.
int UserInfoPage::getStarCount() {
  const ZZUSERINFO me = users().getMyUserInfo();
  int stars = isGuest() ? 0 : 1;
  if (!me.email.empty()) ++stars;
  if (!me.mobile.empty()) ++stars;
  if (models().getRealNameModel()->isRealName()) stars += 2;
  return stars;
}

// Returns 0 when there is nothing to show, else a width from 30 up to the bar's. With a bar of 300
// and a next score of 1000, a score of 500 gives 150, 50 gives 15 and is raised to 30, and 1200 is
// cut to 300. barWidth must be at least 30, or the clamp's bounds would cross.
float UserInfoPage::scoreFillWidth(std::int64_t score, std::int64_t nextScore, float barWidth) {
  if (score <= 0 || nextScore <= 0) return 0;
  const double share = static_cast<double>(score) * barWidth / static_cast<double>(nextScore);
  return static_cast<float>(std::clamp<double>(share, 30, barWidth));
}

// With nothing stored the answer is true, which means the name is masked.
bool UserInfoPage::readIsOpen() { return util::ReaderWriter::LoadBooleanFromXML(OPEN_KEY, true); }

// The three BEGIN events put up the waiting sign, and the handlers for failure and finish take it
// down again. A new outcome event has to call hideWaiting too, or the sign would stay.
void UserInfoPage::onEnter() {
  addEventListener(NTF_MODIFY_USERINFO_BEGIN, showWaiting);
  addEventListener(NTF_MODIFY_NICK_BEGIN, showWaiting);
  addEventListener(NTF_MODIFY_GENDER_BEGIN, showWaiting);
  // Unlike onFailed, this leaves the typed name and the chosen gender in the card, so the player
  // can correct them.
  addEventListener(NTF_MODIFY_USERINFO_VALIDATE_FALIED, [](const std::string& message) {
    hideWaiting();
    toast(message);
  });
  addEventListener(NTF_MODIFY_USERINFO_FAILED, &UserInfoPage::onFailed);
  addEventListener(NTF_MODIFY_USERINFO_FINISH, [this] {
    hideWaiting();
    // The card is switched first and then rebuilt, so the new name comes from the user model and
    // not from the edit box.
    showEditCard(false);
    updataVipEnterance();
    toast("修改成功！");
  });
  // Shared by two events with different payloads: one brings the message itself, the other a
  // refusal that contains it.
  const auto nickRefused = [this](const std::string& message) {
    hideWaiting();
    updateDisplayNick();
    toastReason(message);
  };
  addEventListener(NTF_MODIFY_NICK_VALIDATE_FALIED, nickRefused);
  addEventListener(NTF_MODIFY_NICK_FAILED,
                   [nickRefused](const ProfileRefusal& refusal) { nickRefused(refusal.message); });
  addEventListener(NTF_MODIFY_NICK_FINISH, [this] {
    hideWaiting();
    updateDisplayNick();
    toast("修改成功！");
  });
  addEventListener(NTF_MODIFY_GENDER_FAILED, [this](const ProfileRefusal& refusal) {
    hideWaiting();
    // The mark moved at the tap, before the answer was known, so a refusal has to put it back on
    // the stored gender.
    updateDisplayGender(users().getMyDisplayedInfo().gender);
    toastReason(refusal.message);
  });
  addEventListener(NTF_MODIFY_GENDER_FINISH, [] {
    hideWaiting();
    toast("修改成功！");
  });
  addEventListener(NTF_MY_INFO_UPDATE, &UserInfoPage::onUpdateUserInfo);
  addEventListener(NTF_GUEST_UPGRADE_FINISH, [this] {
    initUserInfoBind();
    updateUserId();
  });
  addEventListener(NTF_UPDATE_ACCOUNT_SAFE_STARS, &UserInfoPage::updateSafeStars);
  addEventListener(NTF_AVATAR_CUSTOM, &UserInfoPage::onAvatarCustom);
  // What changed while another tab was shown.
  onUpdateUserInfo();
}

void UserInfoPage::initUserInfo() {
  fillFigures();
  // Holds only until updateAccountInfo below, where resetUserInfo gives the label another text or
  // hides it.
  kindLabel_->setText("凯岚定制版用户");
  updateUserId();
  updateAccountInfo();
  resetShowUserInfo(readIsOpen());
}

// The order matters: updataVipEnterance makes a new modify button and hint, and updateAccountInfo
// then sets their visibility for the present login.
void UserInfoPage::onUpdateUserInfo() {
  fillFigures();
  updataVipEnterance();
  updateAccountInfo();
}

void UserInfoPage::fillFigures() {
  const ZZDISPLAYEDINFO me = users().getMyDisplayedInfo();
  updateDisplayNick();
  avatar_->update(me.avatar, me.avatarurl);
  updateDisplayGender(me.gender);
  idLabel_->setText(fmt::format("星柚号：{}", users().getMyUserId()));
  updateDisplayEscape(me.escape);
  updateDisplayInfo(me.win, me.lose, me.charm);
  updateDisplayScore(me.score, me.nextScore, me.degreeLevel, me.degreeName);
}

// Sets the pending name, the text and the placeholder together, so none of them keeps an abandoned
// entry.
void UserInfoPage::updateDisplayNick() {
  const std::string name = users().getMyDisplayedInfo().name;
  pendingNick_ = name;
  nickBox_->setText(name);
  nickBox_->setPlaceholder(name, BROWN);
}

// shownGender brings the value into 0 to 2 before it is used as an index; a stored 7 selects box
// 0.
void UserInfoPage::updateDisplayGender(int gender) {
  selectedGender_ = shownGender(gender);
  // The mark belongs to the card and the boxes to a menu inside it, so copying the position works
  // only while that menu sits at the card's origin.
  checkMark_->setPosition(genderBoxes_[selectedGender_]->position() + Point(2, 0));
}

void UserInfoPage::updateDisplayEscape(int escapes) {
  escapeLabel_->setText(fmt::format("{}次", escapes));
  // Has to follow setText, since the eraser is placed by the label's new width. The same holds for
  // the win rate and the degree.
  placeEraser(escapeEraser_, escapes > 0 && !protection().checkIsInReview(), "props/icon_prop_eraser_escape_small.png",
              PropId::EscapeEraser, escapeLabel_, 40);
}

void UserInfoPage::updateDisplayInfo(int wins, int losses, int charm) {
  const std::int64_t games = std::int64_t{wins} + losses;
  rateLabel_->setText(fmt::format("{}      {}胜/{}负", config::getWinRate(wins, games), wins, losses));
  charmLabel_->setText(std::to_string(charm));
  // True for more than 20 games of which at most half were won: 10 wins in 21 count as poor, 11 in
  // 21 do not, and 10 in 20 are too few games. Doubling the wins avoids a division and its
  // rounding.
  const bool poor = games > 20 && std::int64_t{wins} * 2 <= games;
  placeEraser(recordEraser_, poor, "props/icon_prop_eraser_record_small.png", PropId::RecordEraser, rateLabel_, 40);
}

void UserInfoPage::updateDisplayScore(std::int64_t score, std::int64_t nextScore, int level,
                                      const std::string& degree) {
  degreeLabel_->setText(fmt::format("{}（{}级）", degree, level));
  // Only a score below zero brings the eraser; zero just leaves the bar empty.
  placeEraser(scoreEraser_, score < 0, "props/icon_prop_eraser_score_small.png", PropId::ScoreEraser, degreeLabel_, 20);
  scoreLabel_->setText(fmt::format("{}/{}", score, nextScore));
  const float fill = scoreFillWidth(score, nextScore, BAR.width);
  scoreFill_->setVisible(fill > 0);
  // The picture is stretched along x only: a fill of 150 on a bar of 300 gives a scale of 0.5.
  if (fill > 0) scoreFill_->setScale(fill / BAR.width, 1);
}

// Takes the slot by reference and replaces what is in it, so repeated updates never pile up
// buttons. After the call the slot is null or holds the new button.
void UserInfoPage::placeEraser(TintButton*& slot, bool shown, const char* picture, int propId, Label* label,
                               float gap) {
  // The button was wrapped in a menu by inMenuOf; removing that parent takes both away, while
  // removing the button alone would leave an empty menu behind.
  if (slot) slot->parent()->remove();
  slot = nullptr;
  if (!shown) return;
  slot = place(LabelButton::createClickedGrayButton(
                   picture, [this, propId] { onEraser(propId); }, true))
             .anchor(Anchor::Left)
             .at(label->x() + label->width() + gap, label->y())
             .inMenuOf(panel_);
}

// Moves the account kind's label to y 250, under the avatar; the number itself is written by
// fillFigures.
void UserInfoPage::updateUserId() { kindLabel_->setPosition(LEFT_X, AVATAR_Y - 150); }

// Under a WeChat login the page offers no changes: the safety entry, the change bar and the modify
// controls are hidden and the avatar takes no taps.
void UserInfoPage::updateAccountInfo() {
  resetUserInfo();
  initAccountMenu();
  const bool weChat = models().getRemoteModel()->isWeChatLogin();
  // The casts give the list one element type, without which the loop would not compile. The null
  // test covers editions without the safety entry.
  for (Node* node : {safetyButton_, safetyDescription_, changeBar_, static_cast<Node*>(modifyButton_),
                     static_cast<Node*>(modifyHint_)}) {
    if (node) node->setVisible(!weChat);
  }
  avatarItem_->setEnabled(!weChat);
}

// The first match wins: a custom edition hides the label, then come the common login, WeChat and,
// where accounts are shown, the guest.
void UserInfoPage::resetUserInfo() {
  if (protection().isCustomVersion()) return kindLabel_->setVisible(false);
  const RemoteModel& remote = *models().getRemoteModel();
  kindLabel_->setVisible(true);
  if (remote.isCommonLogin()) {
    kindLabel_->setText("通行证账号");
    const bool named = isValidUserName(users().getMyUserName());
    nameLabel_->setVisible(named);
    if (named) nameLabel_->setText(models().getAccountModel()->getLoginUserName());
    if (!named) {
      openButton_->setVisible(false);
      closeButton_->setVisible(true);
    }
  } else if (remote.isWeChatLogin()) {
    kindLabel_->setText("微信账号");
  } else if (protection().isShowZemloAccount()) {
    kindLabel_->setText("游客账号");
  } else {
    kindLabel_->setVisible(false);
  }
}

// Emptied first, so it can run at each profile update. Guests get upgrade and switch, other
// players get switch, and a common login without a valid user name also gets the button to set
// one.
void UserInfoPage::initAccountMenu() {
  accountMenu_->removeChildren();
  if (protection().isCustomVersion()) return;
  const auto add = [this](const char* picture, const char* caption, float width, float drop, TapHandler onTap) {
    place(LabelButton::createDisabledButton(picture, caption, width, std::move(onTap), {.fontSize = 36}))
        .scale(0.85)
        .at(LEFT_X, PANEL.height - drop)
        .in(accountMenu_);
  };
  const auto switchAccount = [] { dispatchEvent(NTF_LOGIN_DIALOG, LoginDialogId::Account); };
  if (isGuest()) {
    if (!protection().isShowZemloAccount()) return;
    add("usercenter/button_green_shadow_round.png", "升级账号", 174, 428,
        [] { dispatchEvent(NTF_LOGIN_DIALOG, LoginDialogId::Upgrade); });
    add("usercenter/button_blue_shadow_round.png", "切换账号", 174, 499, switchAccount);
    // A guest has no account name to mask, so neither button is offered.
    openButton_->setVisible(false);
    closeButton_->setVisible(false);
    return;
  }
  if (models().getRemoteModel()->isCommonLogin() && !isValidUserName(users().getMyUserName()))
    add("usercenter/button_green_shadow_round.png", "设置用户名", 194, 428,
        [] { dispatchEvent(EVT_ACCOUNT_PRECHECK, 6); });
  add("usercenter/button_blue_shadow_round.png", "切换账号", 174, 499, switchAccount);
}

void UserInfoPage::resetShowUserInfo(bool open) {
  // Only a common login shows an account name that the buttons could mask; for any other they would do nothing.
  if (models().getRemoteModel()->isCommonLogin() && !protection().isCustomVersion()) {
    // Saved before the guest test, so the choice is kept even when the buttons end up hidden.
    util::ReaderWriter::SaveBooleanToXML(OPEN_KEY, open);
    if (!isGuest()) {
      // Open means masked, as the stored value has always meant.
      nameLabel_->setText(open ? "★★★★★" : users().getMyUserInfo().user);
      // The button on show is the one that leads to the other state: while masked it is
      // closeButton_, whose tap calls this with false.
      openButton_->setVisible(!open);
      closeButton_->setVisible(open);
      return;
    }
  }
  openButton_->setVisible(false);
  closeButton_->setVisible(false);
}

// The one place that sets the visibility of both cards, so exactly one of them shows after it.
void UserInfoPage::showEditCard(bool editing) {
  editCard_->setVisible(editing);
  displayCard_->setVisible(!editing);
}

bool UserInfoPage::isEditing() const { return editCard_->isVisible(); }

// The stored values are loaded before the card appears, so an entry abandoned earlier does not
// come back.
void UserInfoPage::startEditing() {
  updateDisplayNick();
  updateDisplayGender(users().getMyDisplayedInfo().gender);
  showEditCard(true);
}

// The edit card stays as it is, but its contents return to the stored name and gender.
void UserInfoPage::onFailed(const ProfileRefusal& refusal) {
  hideWaiting();
  updateDisplayGender(users().getMyDisplayedInfo().gender);
  updateDisplayNick();
  toastReason(refusal.message);
}

// Three outcomes in this order: a guest is asked to upgrade where accounts are shown, an edition
// without VIP and without the avatar privilege opens the plain face window, and the rest get the
// choice of avatar types.
void UserInfoPage::onAvatar() {
  reportAction(Report::AvatarTapped);
  if (protection().isShowZemloAccount() && isGuest())
    return dispatchEvent(NTF_LOGIN_DIALOG, LoginDialogId::UpgradePrompt);
  if (!protection().isShowVIP() && !models().getVIPModel()->isPrivilegeIdValid(PrivilegeId::CustomAvatar))
    return openWindow(SetFaceLayer::MEDIATOR);
  reportAction(Report::AvatarDialog);
  // Above the whole user centre, not only this page.
  Node* page = this;
  while (page->parent() && page->parent()->parent() && !dynamic_cast<util::ModalLayer*>(page)) page = page->parent();
  // page is by now the nearest enclosing ModalLayer or, without one, the last node below the root.
  place(create<AvatarTypeDialog>()).z(10).in(page);
}

void UserInfoPage::onSave() {
  // Read from the box once more, so saving does not depend on onEnd having run before the tap.
  pendingNick_ = nickBox_->text().empty() ? users().getMyDisplayedInfo().name : nickBox_->text();
  const ZZDISPLAYEDINFO me = users().getMyDisplayedInfo();
  // An unchanged profile closes the card without a request. The stored gender goes through
  // shownGender too, so an unknown value shown as male does not look like a change.
  if (pendingNick_ == me.name && selectedGender_ == shownGender(me.gender)) return showEditCard(false);
  // The card stays open until NTF_MODIFY_USERINFO_FINISH closes it.
  dispatchEvent(EVT_MODIFY_USERINFO, {.nickname = pendingNick_, .gender = selectedGender_});
}

// A player who owns the prop goes on to use it; one without is offered a single piece.
void UserInfoPage::onEraser(int propId) {
  if (models().getPropsModel()->getPropNum(propId) > 0) return dispatchEvent(VIEW_USE_PROP_DIALOG, propId);
  dispatchEvent(NTF_SHOW_PROP_SHOW_DIALOG, PropOffer{.propId = propId, .num = 1});
}

void UserInfoPage::onCopy() {
  reportAction(Report::IdCopied);
  PlatformFunction::copyToDipboard(std::to_string(users().getMyUserId()));
  toast("星柚号已复制");
}

// Guests are sent to the upgrade where the edition shows accounts; elsewhere they may edit like
// anyone else.
void UserInfoPage::onModify() {
  reportAction(Report::ModifyTapped);
  if (protection().isShowZemloAccount() && isGuest()) return dispatchEvent(NTF_LOGIN_DIALOG, LoginDialogId::Upgrade);
  startEditing();
}

// A guest gets only a message; for others the real name data is requested, and what follows
// depends on the answer.
void UserInfoPage::onAccountSafeClick() {
  reportAction(Report::SafetyTapped);
  if (isGuest()) return toast("您当前为游客账号，请先升级账号");
  dispatchEvent(EVT_GET_REAL_NAME_INFO);
}

void UserInfoPage::onAvatarCustom() {
  PlatformFunction::showImagePicker(
      1, 1, 300, 300, whileAlive(this, [this](const std::string& path, bool success) { picked(path, success); }));
}

// whileAlive covers a page that no longer exists, but UserCenterLayer keeps its pages alive while
// another tab is shown, so the running state is tested as well.
void UserInfoPage::picked(const std::string& path, bool success) {
  // A page that was left while the player chose has nobody to upload for.
  if (!isRunning() || !success || path.empty()) return;
  const std::string url = models().getRemoteModel()->getWebServerHost() + AVATAR_CENTRE;
  // load may return nothing, and then no dialog is shown.
  if (auto upload = UploadImageDialog::load(path, url, EVT_AVATAR_RESULT))
    AppView::getInstance()->addTo(LAYER_TIP, upload);
}
