/*
 * Builds the result layer from the player's rank and the room's prize list, as a certificate if
 * the rank has a prize and as a farewell if not. init decides this once and hands the root node to
 * one of two builders. Their buttons all lead to onButtonClick, which shares a picture, leaves the
 * table or signs up again. Closing is left to whoever answers the events it sends.
 */
#include "Features/Match/Play/MatchNewRewardLayer.h"

#include <fmt/format.h>

#include "Core/Bridge/PlatformFunction.h"
#include "Core/Util/TimeUtil.h"
#include "Core/View/WindowUtil.h"
#include "Features/Match/Common/MatchViews.h"
#include "Features/Match/Common/PrizeRows.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Match/MatchModel.h"
#include "Models/RoomModel.h"
#include "Platform/Engine/Scene/Sprite.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/MatchEvents.h"
#include "Records/Events/ResultEvents.h"
#include "Table/Widgets/Tips/Row.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Color INK{136, 76, 27}, RANK_INK{237, 95, 52}, PRIZE_INK{209, 126, 46};

}  // namespace

void MatchNewRewardLayer::init() {
  auto picture = sprite("match/bg_new_reward.png");
  // The root takes the picture's size, so the positions in both builders are in the picture's own
  // units and scale with it.
  Node* root = place(group(picture->size()))
                   .anchor(Anchor::Center)
                   .at(device().center.x, device().center.y + 57 * fitScale())
                   .scale(fitScale())
                   .in(this);
  place(picture).anchor(Anchor::BottomLeft).at(0, 0).in(root);
  const int rank = models().getMatchModel()->getCurrRank();
  const auto prizes = models().getRoomModel()->getCurrentRoomInfo().matchinfo.reward;
  // Prizes are listed by rank from 1: with 6 prizes, rank 6 gets the certificate and rank 7 the
  // farewell. The test also keeps the index rank - 1 in initCertificate within the list.
  farewell_ = rank < 1 || std::ssize(prizes) < rank;
  farewell_ ? initFarewell(root) : initCertificate(root, rank);
}

void MatchNewRewardLayer::initFarewell(Node* root) {
  const float middle = root->width() / 2;
  const int rank = models().getMatchModel()->getCurrRank();
  place(sprite("match/bg_new_dou.png")).anchor(Anchor::Bottom).at(middle, 182).in(root);
  place(inRow({label("您获得了第", 30, INK), label(fmt::format("{}", rank), 30, RANK_INK),
               label("名，很遗憾被淘汰出局。", 30, INK)}))
      .anchor(Anchor::Bottom)
      .at(middle, 122)
      .in(root);
  place(label("谢谢您的参与，下次加油哦！", 30, INK)).anchor(Anchor::Bottom).at(middle, 78).in(root);
  place(LabelButton::createDisabledButton(LabelButtonStyle::GreenM, "我知道了", 218, [this] { onButtonClick(Leave); }))
      .anchor(Anchor::Top)
      .at(middle, -16)
      .inMenuOf(root);
}

// Needs a rank from 1 to the number of prizes, which init has checked.
void MatchNewRewardLayer::initCertificate(Node* root, int rank) {
  const float middle = root->width() / 2;
  const PKROOM room = models().getRoomModel()->getCurrentRoomInfo();
  place(sprite("match/bg_new_seal.png")).anchor(Anchor::Bottom).at(694, 75).in(root);
  place(label(fmt::format("恭喜您在{}中获得", room.matchinfo.title), 28, INK))
      .anchor(Anchor::Bottom)
      .at(middle, 350)
      .in(root);
  place(styledLabel(fmt::format("第{}名", rank), "txt/txt_shop_red.fnt"))
      .scale(1.7f)
      .anchor(Anchor::Bottom)
      .at(middle, 226)
      .in(root);
  // The first prize line stands at 170 and each further one 40 lower, at 130 and then 90, above
  // the closing line at 67.
  float y = 170;
  for (std::string& line : match::prizeLines(room.matchinfo.reward[rank - 1])) {
    place(label(std::move(line), 26, PRIZE_INK)).anchor(Anchor::Bottom).at(middle, y).in(root);
    y -= 40;
  }
  place(label("特此表彰，以兹鼓励！ " + util::TimeUtil::GetYYYYMMDDStr(), 28, INK))
      .anchor(Anchor::Bottom)
      .at(middle, 67)
      .in(root);

  const bool sharing = AppProtection::getInstance()->isShowShare();
  auto share =
      LabelButton::createDisabledButton(LabelButtonStyle::YellowM, "炫耀一下", 218, [this] { onButtonClick(Share); });
  auto signUp = create<LabelButton>(LabelButtonStyle::GreenM, "报名下场", 218, [this] { onButtonClick(SignUp); });
  place(menu({share, signUp})).in(root);
  place(share).anchor(Anchor::TopLeft).at(128, -16).visible(sharing);
  place(signUp).anchor(Anchor::TopLeft).at(sharing ? 483 : middle, -16);
  // Holds what is hidden for a screenshot. The share button joins only when sharing is allowed,
  // since setButtonsVisible(true) would otherwise reveal it.
  buttons_ = {signUp};
  if (sharing) buttons_.push_back(share);
}

void MatchNewRewardLayer::onButtonClick(BUTTON_TYPE kind) {
  switch (kind) {
    case Share:
      // The buttons must be gone before the event is sent, to stay out of the picture, and come
      // back once the dispatch returns.
      setButtonsVisible(false);
      dispatchEvent(VIEW_SCREENSHOT_SHARE,
                    {.platforms = {static_cast<int>(PlatformFunction::SocialPlatform::WeChatFriends),
                                   static_cast<int>(PlatformFunction::SocialPlatform::QQFriends)},
                     .target = this,
                     .showOff = true,
                     .plainCard = true});
      return setButtonsVisible(true);
    case Leave:
      return dispatchEvent(EVT_EXIT_GAME_ONLINE);
    case SignUp:
      match::signUpAgain();
      // MatchDialogMeDiator answers this by closing its dialogs, this layer among them, so it
      // comes last, after the new sign-up.
      return dispatchEvent(EVT_CLOSE_USERS_RANK_RESULT_LAYER);
  }
}

void MatchNewRewardLayer::setButtonsVisible(bool visible) {
  for (Node* button : buttons_) button->setVisible(visible);
}
