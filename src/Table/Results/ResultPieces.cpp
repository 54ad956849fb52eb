/*
 * Makes the separate parts of a result screen: the money line, the fee lines, the membership
 * offer, the private room's card and the streak bubble. Each function builds a new node and hands
 * it back unplaced, leaving its position to the caller. The texts are taken at the call from the
 * outcome, the arguments or the models, and are not refreshed afterwards. The offer and the bubble
 * can be null, so a caller has to check them before placing.
 */
#include "Table/Results/ResultPieces.h"

#include <fmt/format.h>

#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/GameModel.h"
#include "Models/Privy/PrivyModel.h"
#include "Models/RoomModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Text/RichText.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/SeatEvents.h"
#include "Records/PropIds.h"
#include "Records/PropOffer.h"
#include "UI/Buttons/ImageButton.h"
#include "UI/Players/Head.h"

using namespace engine;

namespace {

void addBeans(Node* line, std::int64_t change, bool won) {
  constexpr float room = 220;
  const Node* icon = place(sprite(won ? "common/icon_money_new.png" : "icon/icon_money_blue.png"))
                         .anchor(Anchor::Left)
                         .at(102, 18)
                         .scale(0.85)
                         .in(line);
  // A win of 1200 is written "+1200" by the format's sign flag; a loss brings its own minus from
  // the number.
  auto amount = won ? styledLabel(fmt::format("{:+}", change), "txt/fnt_white_15.fnt")
                    : styledLabel(std::to_string(change), "txt/fnt_white_18.fnt");
  // An amount 275 wide is scaled by 220 / 275 = 0.8; the cap at 1 keeps short amounts from being
  // enlarged.
  place(amount)
      .anchor(Anchor::Left)
      .at(icon->box().right() + 6, 19)
      .scale(std::min(1.f, room / amount->width()))
      .in(line);
}

std::vector<std::string> boasts(const HandOutcome& outcome) {
  std::vector<std::string> lines;
  // A single win is no streak and gives no line.
  if (const int streak = outcome.mine().curWinStreak; streak > 1) lines.push_back(fmt::format("{}连胜", streak));
  const ZZDISPLAYEDINFO me = models().getUserModel()->getMyDisplayedInfo();
  // The hand only decides which kind of bald win is named; the count is the player's total from
  // the user model. As a hand has one kind at most, there are never more than two lines.
  if (outcome.bald() == HandOutcome::Bald::Small) lines.push_back(fmt::format("{}次小光", me.lessscore_win));
  if (outcome.bald() == HandOutcome::Bald::Big) lines.push_back(fmt::format("{}次大光", me.noscore_win));
  return lines;
}

}  // namespace

RefPtr<Node> createMoneyLine(const HandOutcome& outcome, bool withBeans) {
  auto line = group({244, 77});
  line->setAnchor(Anchor::Center);

  const ZZDISPLAYEDINFO me = models().getUserModel()->getMyDisplayedInfo();
  place(create<Head>(Size(70, 70), HEAD_STYLE::WithoutFrame))
      .at(44, 38)
      .in(line)
      ->updateAvatar(me.avatar, me.avatarurl);
  place(nineSlice("bg/bg_result_head.png", {76, 76})).at(44, 38).in(line);

  const bool won = outcome.isLocalWin();
  // A winner sees a negative total as 0, so -10 becomes 0; a loser sees the total as it is.
  const int points = won ? std::max(outcome.record().scoreTotal, 0) : outcome.record().scoreTotal;
  // Without beans the points stand alone at 38.5, half the line's height of 77; with beans they
  // move up to make room below.
  place(styledLabel(fmt::format("闲家{}分", points), won ? "txt/fnt_yellow_14.fnt" : "txt/fnt_blue_17.fnt"))
      .anchor(Anchor::Left)
      .at(102, withBeans ? 63 : 38.5)
      .in(line);
  if (withBeans) addBeans(line, outcome.mine().moneyPlayChange, won);
  return line;
}

RefPtr<Node> createRoomRateNode(int feeCharged, int roomCost, RoomRateLook look) {
  const VIPModel* membership = models().getVIPModel();
  const bool offered = AppProtection::getInstance()->isShowVIP();
  auto line = create<RichText>();
  constexpr Color FEE_INK{255, 222, 0}, FULL_PRICE_INK{255, 228, 0};
  // Sets the size of the words only; the amounts bring their own.
  const float textSize = membership->getInVIPDay() ? look.freeDayTextSize : 20;
  const auto addAmount = [&](const char* before, int amount, const char* after, float size, Color ink) {
    line->addText(before, textSize);
    line->addText(std::to_string(amount), size, ink);
    line->addText(after, textSize);
  };

  // Outside the free day the fee is always shown. On the free day a member reads that the room is
  // free, and others read the fee with the hint that members pay none; when membership may not be
  // shown, the line stays empty but is still returned.
  if (!membership->getInVIPDay()) {
    addAmount(look.caption, feeCharged, "豆", 20, FEE_INK);
    // A member on a discount day also sees the full price: a fee of 80 for a room of 100 reads
    // "80豆(原价100豆)" after the caption.
    if (membership->getInDiscountsDay() && offered && membership->getMyVIPValid())
      addAmount("(原价", roomCost, "豆)", 20, FULL_PRICE_INK);
  } else if (offered && membership->getMyVIPValid()) {
    line->addText("会员免房费", textSize);
  } else if (offered) {
    // On the members' day the fee that a member would not pay stands out.
    addAmount("房间费", feeCharged, "豆，会员免房费", 24, FEE_INK);
  }
  return line;
}

RefPtr<Node> createHandFeeNode(int feeCharged) {
  auto line = create<RichText>();
  line->addText("房费", 20);
  line->addText(std::to_string(feeCharged), 20, {255, 222, 0});
  line->addText("豆", 20);
  return line;
}

RefPtr<ImageButton> createMembershipOffer(bool staked) {
  const VIPModel* membership = models().getVIPModel();
  if (membership->getMyVIPValid() || !AppProtection::getInstance()->isShowVIP() || !staked) return nullptr;
  if (!membership->getInVIPDay() && !membership->getInDiscountsDay()) return nullptr;
  // Where a day is both free and discounted, the free day's picture is taken.
  const char* picture = membership->getInVIPDay() ? "vip/icon_dredge_vip_horizontal.png" : "vip/icon_disconts_vip.png";
  return create<ImageButton>(
      picture,
      [] {
        dispatchEvent(NTF_SHOW_BUY_VIP, {PropId::MonthVip, 1});
      },
      30, 30);
}

RefPtr<Node> createPrivyCard(bool staked) {
  const RoomModel* rooms = models().getRoomModel();
  auto card = sprite("game/bg_privy_result.png");
  place(sprite(staked ? "game/icon_result_privy.png" : "game/icon_result_practice.png"))
      .at(card->width() / 2, card->height())
      .in(card);

  const std::pair<const char*, int> rows[] = {{"房间号：", models().getPrivyModel()->getPrivyId()},
                                              {"底　分：", rooms->getCurrentRoomInfo().base_point},
                                              {"倍　数：", models().getGameModel()->getMultipleMain()}};
  // The rows stand 34, 62 and 90 below the card's top edge.
  float y = card->height() - 34;
  for (const auto& [caption, value] : rows) {
    place(label(caption, 20)).anchor(Anchor::Left).at(12, y).in(card);
    place(label(std::to_string(value), 20, {255, 222, 0})).anchor(Anchor::Left).at(86, y).in(card);
    y -= 28;
  }
  return card;
}

RefPtr<Node> createStreakBubble(const HandOutcome& outcome) {
  const std::vector<std::string> lines = boasts(outcome);
  // Also guards the position below, where `lines.size() - 1` is unsigned and would wrap round for
  // an empty list.
  if (lines.empty()) return nullptr;

  constexpr float pitch = 46;
  auto bubble = sprite("icon/icon_bubble.png");
  bubble->setAnchor({0.81, 0});
  // Centres the lines around a point 10 above the bubble's middle: one line stands at 10, two
  // stand at 33 and -13.
  float y = 10 + pitch * (lines.size() - 1) / 2;
  for (const std::string& text : lines) {
    place(styledLabel(text, "txt/txt_yellow_red.fnt")).kerning(1).scale(1.15).centeredIn(bubble, {0, y});
    y -= pitch;
  }
  // A new best streak is marked only on a bubble that has a line to show; it does not bring one up
  // by itself.
  if (outcome.mine().newBestStreak) place(sprite("icon/icon_new.png")).at(36, bubble->height() - 4).in(bubble);
  return bubble;
}
