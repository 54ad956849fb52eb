/*
 * Builds a darkened layer with another player's card from the profile it is given, kept in info_.
 * The mediator at the end of the file opens it with the profile that RemoteModel holds once the
 * finish event arrives. A tap, the Back key and the close event all end in closeCard, which closes
 * the window by the mediator's name. A tap on the head adds a large avatar over the card through
 * an event.
 */
#include "Features/Account/Profiles/PersonalInfoLayer.h"

#include <fmt/format.h>

#include "Core/View/EffectUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/Degrees.h"
#include "Models/Config/Money.h"
#include "Models/RemoteModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "UI/Players/Head.h"
#include "UI/Players/HeadFrame.h"
#include "UI/Players/PlayerCardParts.h"

using namespace engine;
using PlayerCardParts::BLUE, PlayerCardParts::ORANGE, PlayerCardParts::TEXT_X;

namespace {

constexpr Size CONTENT{631, 296};
constexpr float ENTRANCE = 0.3;
constexpr int BACKDROP = 147;
/// The gender and the nameplate share a line.
constexpr float NAME_Y = 240;

void closeCard() { closeWindow(PersonalInfoLayer::MEDIATOR); }

}  // namespace

PersonalInfoLayer::PersonalInfoLayer(const PERSONALINFO& info) : ColorLayer(Color::Black), info_(info) {
  Node* content = place(group(CONTENT)).anchor(Anchor::Center).scale(fitScale()).at(device().center).in(this);
  place(nineSlice("bg/bg_rect_blue_9.png", CONTENT, {91.5, 97.5, 1, 1})).centeredIn(content);
  initDetailView(content);

  // The backdrop darkens while the card rises into place.
  setOpacity(0);
  // The layer itself fades only to 147 of 255, so the scene behind stays faintly visible, while
  // the card fades to the full 255.
  run(act::fadeTo(ENTRANCE, BACKDROP));
  // The fade below acts on the content node alone, so its opacity must cascade to the labels and
  // sprites that initDetailView has already put in it.
  EffectUtil::setEnableRecursiveCascading(content, true);
  EffectUtil::doFadeInAndMoveAction(content, ENTRANCE, 255, 20);

  listenToTouches({.ended = [this](const Touch&) {
    // A touch that ends while the layer is hidden must not close the card.
    if (isVisible()) closeCard();
  }});
  listenToBack([] {
    closeCard();
    return true;
  });
}

void PersonalInfoLayer::onEnter() {
  addEventListener(NTF_EXP_CLOSE_USER_INFO, closeCard);
  addEventListener(NTF_ENLARGE_ROLE_AVATAR, &PersonalInfoLayer::onEnlargeRoleAvatar);
}

void PersonalInfoLayer::initDetailView(Node* content) {
  const auto addText = [content](std::string text, float size, Color color, Point at, Point anchor = Anchor::Left) {
    return place(label(std::move(text), size, color)).anchor(anchor).at(at).in(content);
  };
  addText(std::to_string(info_.userid), 28, BLUE, {105, 107}, Anchor::Center);
  head_ = PlayerCardParts::addHead(content, {107, 203}, info_.avatar, info_.avatarurl);
  // A frame number of zero or less means no frame. The frame is centred in head_, so the head must
  // exist first.
  if (info_.frame > 0) place(create<HeadFrame>(info_.frame, Head::DEFAULT_SIZE)).scale(0.95).centeredIn(head_, {0, 10});

  // The last argument is the width left for the nameplate: 631 - 257 - 24 = 350, which keeps a
  // margin of 24 at the right edge.
  PlayerCardParts::addNameplate(content, info_.nick, {info_.viptype, info_.viplevel, info_.yearflag, info_.exper},
                                {257, NAME_Y}, CONTENT.width - 257 - 24);
  PlayerCardParts::addGender(content, info_.gender, {TEXT_X, NAME_Y});

  place(sprite("icon/icon_money_small.png")).scale(0.76).anchor(Anchor::Left).at(TEXT_X, 205).in(content);
  // A negative balance is shown as zero.
  addText(config::getCalculateMoney(std::max<std::int64_t>(info_.money, 0)), 28, ORANGE, {267, 192},
          Anchor::BottomLeft);
  place(sprite("usercenter/icon_charm.png")).scale(0.89).at(458, 205).in(content);
  addText(std::to_string(info_.charm), 26, ORANGE, {490, 192}, Anchor::BottomLeft);

  // The level comes from the score and the title from the level, so the two always match in the
  // line below.
  const int level = config::getDegreeLevel(info_.score);
  addText(fmt::format("等级：{}({}级)", config::getDegreeName(level), level), 26, BLUE, {TEXT_X, 153});
  addText(PlayerCardParts::winRateLine(info_.win, info_.lose), 26, BLUE, {TEXT_X, 114});
  addText(fmt::format("积分：{}", info_.score), 26, BLUE, {TEXT_X, 76});
  addText(fmt::format("逃跑：{}", info_.escape), 26, BLUE, {TEXT_X, 38});
}

// The large avatar is a child of the layer, not of the scaled content, so it has to apply fitScale
// itself.
void PersonalInfoLayer::onEnlargeRoleAvatar() {
  place(create<LargeAvatar>(info_.avatar, info_.avatarurl))
      .at(device().center)
      .in(this)
      ->setAvatarScale(1.5f * fitScale());
}

// Takes no profile with the event: whoever raises it must have stored the profile in RemoteModel
// beforehand.
void PersonalInfoMediator::onOpen() { card_.open(models().getRemoteModel()->getPersonalInfo()); }
