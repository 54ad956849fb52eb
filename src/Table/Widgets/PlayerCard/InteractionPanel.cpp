/*
 * Builds a scrolling strip of props over a row of check boxes and a line with the cost. The check
 * boxes write to the options in the remote model, and both the cost line and a throw read them
 * back from there, so the two agree. A tap on a prop checks seats and stock, and then sends an
 * event; the throw itself is carried out elsewhere.
 */
#include "Table/Widgets/PlayerCard/InteractionPanel.h"

#include <fmt/format.h>

#include "Core/EventWrapper.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/Interactions.h"
#include "Models/Config/PropTable.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/RemoteModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/TableModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/TintButton.h"
#include "UI/Lists/ScrollCue.h"
#include "UI/Lists/ScrollViewMenu.h"

using namespace engine;

namespace {

constexpr Color INK{10, 119, 198};
constexpr float OPTIONS_Y = 25;

RemoteModel& options() { return *models().getRemoteModel(); }

int propsThrown() { return options().getisTenSend() ? 10 : 1; }

int propsConsumed() {
  // Ten throws at a super factor of 3 use up 30. A configured factor below 1 counts as 1, so that
  // a super throw is never free.
  return propsThrown() * (options().getisSuperSend() ? std::max(1, models().getVIPModel()->getSuperFaceConsume()) : 1);
}

// Takes both the entitlement and the stored choice: a member who last unticked the box starts
// without it.
bool startsSuper() {
  const VIPModel* membership = models().getVIPModel();
  return (membership->getMyVIPValid() || membership->isPrivilegeIdValid(PrivilegeId::SuperExpression)) &&
         models().getLocalStorageModel()->getVIPSuperFace();
}

void throwProp(int id, std::uint64_t target) {
  // Remembers whether the last prop of the strip was picked, so that the next card opens scrolled
  // to that end. It is stored before the checks below, and so even when nothing is thrown.
  models().getLocalStorageModel()->setJumpRight(id == config::getSortCharmConfig().back().propId);
  const TableModel* table = models().getTableModel();
  // Both ends of the throw need a seat; either player may be without one by the time of the tap.
  if (table->getMyRealSeat() == NO_SEAT || table->getUserRealSeat(target) == NO_SEAT) return;
  // The stock has to cover the whole cost: 20 in stock do not pay for a throw that costs 30, and
  // the prop's dialog opens instead.
  if (models().getPropsModel()->getPropNum(id) < propsConsumed())
    return dispatchEvent(NTF_SHOW_PROP_SHOW_DIALOG, {id, 1});
  // Carries the number thrown, not the number used up, along with the super flag.
  dispatchEvent(NTF_SEND_INTERACTION, {id, propsThrown(), options().getisSuperSend()});
}

void clickFace(int id, bool guided, std::uint64_t target) {
  // The guided game only reports that the step was done. It looks at no stock and sends no throw.
  if (guided) {
    dispatchEvent(EVT_DELETE_NEW_USER_EMOTION);
    dispatchEvent(NTF_NEW_USER_EXPRESSION);
  } else {
    throwProp(id, target);
  }
  // Reached even when throwProp gave up early, since its returns leave only that function.
  dispatchEvent(NTF_EXP_CLOSE_USER_INFO);
}

/// A prop with the player's stock of it, and what it does to the target's charm.
RefPtr<TintButton> faceItem(const INTERACTIONCONFIG& prop, bool guided, std::uint64_t target) {
  auto face = sprite("bg/bg_prop_blue.png");
  const float middle = face->width() / 2;
  place(sprite(config::getPropIconFile(prop.propId))).scale(0.6).centeredIn(face, {0, 12});
  place(sprite("usercenter/icon_charm.png")).scale(0.55).at(middle - 15, 16).in(face);
  place(styledLabel(fmt::format("{:+}", prop.charm), "txt/txt_white_purple.fnt"))
      .kerning(1)
      .scale(0.6)
      .anchor(Anchor::Left)
      .at(middle, 16)
      .in(face);
  if (!guided) {
    const int stock = models().getPropsModel()->getPropNum(prop.propId);
    place(styledLabel(stock > 0 ? std::to_string(stock) : "购买", "txt/fnt_blue_10.fnt"))
        .anchor(Anchor::Left)
        .at(2, face->height() - 6)
        .in(face);
  }
  // Captures the id by value, so the button does not depend on the config entry it was made from.
  return create<TintButton>(face, [id = prop.propId, guided, target] { clickFace(id, guided, target); });
}

}  // namespace

InteractionPanel::InteractionPanel(const TableMode& mode, std::uint64_t target) : Node({601, 192}), target_(target) {
  place(nineSlice("game/bg_interaction_bg.png", size(), {23.5, 23.5, 1, 1})).centeredIn(this);
  place(sprite("icon/icon_user_info_division.png")).centeredIn(this, {0, -45});
  addStrip(mode);

  // Has to come before the check box and the cost line, which both read this option. The choice of
  // ten throws is taken as it stands.
  options().setisSuperSend(startsSuper());
  addOption("10连发", 10, 143, options().getisTenSend(), [](bool on) { options().setisTenSend(on); });
  if (AppProtection::getInstance()->isShowVIP()) {
    // Anybody may tick it: the game server refuses those who are not entitled.
    addOption("超级表情", 153, 428, options().getisSuperSend(), [](bool on) {
      options().setisSuperSend(on);
      models().getLocalStorageModel()->setVIPSuperFace(on);
    });
  }
  cost_ = place(label("", 24, INK)).anchor(Anchor::Left).at(width() / 2, OPTIONS_Y).in(this);
  updatePropCost();
}

void InteractionPanel::addStrip(const TableMode& mode) {
  constexpr Size STRIP{577, 133};
  constexpr float GAP = 14, MARGIN = 5;
  Node* ground = place(nineSlice("home/bg_room_level_normal.png", STRIP)).centeredIn(this, {0, 23});
  ScrollView* strip = place(create<ScrollView>(STRIP, Direction::Horizontal)).in(ground);
  strip->setSwallows(true);
  Node* items = place(create<ScrollViewMenu>(strip)).in(strip->content());
  float x = MARGIN;
  for (const INTERACTIONCONFIG& prop : config::getSortCharmConfig())
    x = place(faceItem(prop, mode.guided, target_))
            .anchor(Anchor::Left)
            .at(x, STRIP.height / 2 - 2)
            .in(items)
            ->box()
            .right() +
        GAP;
  // x has run one gap past the last prop. If that one ends at 500, x is 514 and the content is 505
  // wide, with the same margin at both ends.
  strip->setInnerSize({x - GAP + MARGIN, STRIP.height});
  // Only has the right effect once the inner size is known.
  strip->jumpToPercent(models().getLocalStorageModel()->getJumpRight() ? 100 : 0);
  ScrollCue::addTo(strip);
}

// `store` is a plain function pointer, so the lambdas passed in cannot capture and reach the
// models through globals.
void InteractionPanel::addOption(const char* caption, float x, float touchWidth, bool checked, void (*store)(bool)) {
  MenuItem* row = place(create<MenuItem>(Size(touchWidth, 45))).anchor(Anchor::Left).at(x, OPTIONS_Y).inMenuOf(this);
  const float y = row->height() / 2;
  place(sprite("common/btn_checkbox.png")).scale(0.76).at(22, y).in(row);
  Node* mark = place(sprite("common/btn_check_new.png")).at(23, y + 1).visible(checked).in(row);
  place(label(caption, 24, INK)).anchor(Anchor::Left).at(46, y).in(row);
  row->setOnTap([this, mark, store] {
    playClick();
    // The mark's visibility is the state of the check box; there is no separate flag. It flips
    // first, then the new value is stored, and the cost is worked out last because it reads the
    // stored options.
    mark->setVisible(!mark->isVisible());
    store(mark->isVisible());
    updatePropCost();
  });
}

void InteractionPanel::updatePropCost() { cost_->setText(fmt::format("（每次消耗道具{}个）", propsConsumed())); }
