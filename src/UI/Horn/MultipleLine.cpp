/*
 * Turns the segments of a horn into wrapped rich text and handles taps on parts of it. updateInfo
 * rebuilds everything: addSegment picks a form for each segment and records the tappable ones with
 * the action to run. A touch that begins on one of them is kept in pressed_, and its end runs the
 * action, which sends events or, for a refused link, shows a toast.
 */
#include "UI/Horn/MultipleLine.h"

#include "Core/EventWrapper.h"
#include "Core/Preferences/MusicUtil.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Scene/Clipping.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HornEvents.h"
#include "UI/Buttons/TintButton.h"
#include "UI/Messages/PromptText.h"

using namespace engine;

namespace {

using Link = ENUM_PLAYER_HORN_TYPE;

struct LinkButton {
  Link type;
  const char* image;
  // When false, the button is left out unless isOpenHornLayerOutside() allows it.
  bool shownAtTables;
};

// A type added here also needs its case in followLink, or the default there sends
// EVT_ATTACHED_GAME_CONFIG for it.
constexpr LinkButton LINK_BUTTONS[] = {
    {Link::PrivyInvitation, "notice/btn_txt_join.png", true}, {Link::MatchInvitation, "notice/btn_txt_match.png", true},
    {Link::BetWheel, "notice/btn_papapa.png", false},         {Link::Chest, "notice/btn_get_box.png", false},
    {Link::SideGameWin, "notice/btn_txt_join.png", false},    {Link::SideGameRedBag, "notice/btn_txt_join.png", false},
};

/// Null when the link has no button here.
RefPtr<Node> createAddInfoNode(Link type) {
  auto button = std::ranges::find(LINK_BUTTONS, type, &LinkButton::type);
  if (button == std::end(LINK_BUTTONS)) return nullptr;
  if (!button->shownAtTables && !models().getRemoteModel()->isOpenHornLayerOutside()) return nullptr;
  auto image = sprite(button->image);
  auto node = place(group({image->width() + 10, image->height()})).cascading().get();
  place(image).anchor(Anchor::BottomLeft).in(node);
  return node;
}

RefPtr<Node> createCustomNode(const std::string& path) {
  auto image = sprite(path);
  auto node = group({image->width() + 5, image->height()});
  place(image).centeredIn(node, {2, 4});
  return node;
}

RefPtr<Node> createUnderLineNode(int fontSize, const std::string& text, Color color, float widest) {
  auto words = label(text, fontSize, color);
  if (words->width() > widest) words->setDimensions(widest);
  auto node = group(words->size());
  place(words).centeredIn(node);
  // The texts begin with a blank, which stays without a line.
  const Size line{words->width() - Label::measure(" ", fontSize), 2};
  // The line ends where the words end: a text 120 wide with a blank of 8 gets a line of 112 that
  // starts at 8.
  place(create<ColorLayer>(color, line)).at(words->width() - line.width, 0).in(node);
  return node;
}

// Links are followed only while the online state is None. The refusals and the default case return
// early, so NTF_REMOVE_PRIVY_NOTICE_DIALOG goes out just after a room, match, wheel or chest
// request.
void followLink(const ZZRICHTEXTADDINFO& link) {
  if (models().getRemoteModel()->getOnlineState() != ONLINE_STATE::None) return toast("请退回到大厅后再加入吧");
  switch (link.type) {
    case Link::PrivyInvitation:
      dispatchEvent(EVT_GET_PRIVY_ROOMINFO, Value(link.content).asInt());
      break;
    case Link::MatchInvitation: {
      // The match id 0 would ask for the match that the player is in: an invitation without an id joins nothing.
      const int matchId = Value(link.content).asInt();
      if (matchId <= 0) return toast("报名失败，请稍后再试");
      dispatchEvent(EVT_JOIN_MATCH, matchId);
      break;
    }
    case Link::BetWheel:
      dispatchEvent(EVT_GET_BET_CONFIG);
      break;
    case Link::Chest:
      dispatchEvent(EVT_GET_BTN_CONFIG);
      dispatchEvent(EVT_GET_CHEST_RECORD);
      break;
    default:
      return dispatchEvent(EVT_ATTACHED_GAME_CONFIG, 1);
  }
  dispatchEvent(NTF_REMOVE_PRIVY_NOTICE_DIALOG);
}

/// What has scrolled out of its window cannot be tapped.
bool isInSight(const Node* node, Point location) {
  // Checks the node and all its ancestors: a hidden one rules the node out, and a ClipRect has to
  // cover the touch as well, since the node's own box takes no account of clipping.
  for (const Node* outer = node; outer; outer = outer->parent())
    if (!outer->isVisible() || (dynamic_cast<const ClipRect*>(outer) && !outer->covers(location))) return false;
  return node->covers(location);
}

}  // namespace

MultipleLine::MultipleLine(int width, int fontSize, const Segments& segments, ENUM_SHOW_TYPE_MULTIPLE showType,
                           bool withBackground) {
  setAnchor(Anchor::Center);
  updateInfo(width, fontSize, segments, showType, withBackground);
  listenToTouches({.began = [this](const Touch& touch) { return touchBegan(touch); },
                   .moved = [this](const Touch& touch) { touchMoved(touch); },
                   .ended =
                       [this](const Touch&) {
                         // release empties pressed_ and hands over the tappable before the action
                         // runs, so an action that leads to updateInfo does not destroy the
                         // function being executed.
                         if (auto tapped = release()) tapped->action();
                       },
                   .cancelled = [this](const Touch&) { release(); },
                   .swallows = false});
}

void MultipleLine::updateInfo(int width, int fontSize, const Segments& segments, ENUM_SHOW_TYPE_MULTIPLE showType,
                              bool withBackground) {
  // Drops a press on the old segments, so that lifting the finger after the rebuild does not run
  // an action that is no longer shown.
  release();
  tappables_.clear();
  removeChildren();
  auto text = create<RichText>(width);
  for (const ZZRICHTEXT& segment : segments) addSegment(*text, segment, fontSize, showType);
  setSize(text->size());
  used_ = 0;
  if (isEmpty()) return;
  // The reach is the right edge of the farthest piece. Pieces ending at 90 and 210 give 210, and a
  // background 240 wide.
  for (const Node* piece : text->children()) used_ = std::max(used_, piece->box().right());
  if (withBackground) {
    place(nineSlice("bg/bg_horn_barrage.png", {used_ + 30, height() + 10}))
        .anchor(Anchor::BottomLeft)
        .opacity(125)
        .in(this);
  }
  place(text).centeredIn(this, withBackground ? Point(10, 6) : Point());
}

// The order of the tests decides. A nick comes before the check for the player's own id, so one's
// own name opens the personal info while one's other words go to NTF_SET_CHAT_WORDS. A user id of
// 0 never counts as one's own.
void MultipleLine::addSegment(RichText& text, const ZZRICHTEXT& segment, int fontSize,
                              ENUM_SHOW_TYPE_MULTIPLE showType) {
  auto addTappable = [&](Tappable tappable) {
    if (!tappable.node) return;
    text.addNode(tappable.node);
    tappables_.push_back(std::move(tappable));
  };
  auto underlined = [&] { return createUnderLineNode(fontSize, segment.text, segment.color, text.wrapWidth()); };

  if (segment.type == ZZRICHTEXT::Kind::Image) {
    if (!segment.image.empty()) text.addNode(createCustomNode(segment.image));
  } else if (segment.type == ZZRICHTEXT::Kind::Link) {
    if (showType == ENUM_SHOW_TYPE_MULTIPLE::WithButtons)
      addTappable({createAddInfoNode(segment.addInfo.type), [link = segment.addInfo] { followLink(link); }, true});
  } else if (segment.text.empty()) {
    return;
  } else if (segment.isNick) {
    addTappable({underlined(), [id = segment.userId] { dispatchEvent(EVT_GET_PERSONAL_INFO, id); }});
  } else if (segment.userId != 0 && segment.userId == models().getUserModel()->getMyUserId()) {
    addTappable({underlined(), [words = segment.text] { dispatchEvent(NTF_SET_CHAT_WORDS, words); }});
  } else {
    text.addText(segment.text, fontSize, segment.color);
  }
}

bool MultipleLine::touchBegan(const Touch& touch) {
  auto hit = std::ranges::find_if(tappables_,
                                  [&](const Tappable& tappable) { return isInSight(tappable.node, touch.location); });
  if (hit == tappables_.end()) return false;
  // A copy, because updateInfo empties tappables_.
  pressed_ = *hit;
  if (hit->isButton) hit->node->setColor(Color::Grey);
  playClick();
  return true;
}

// Sliding back onto the button does not revive the press, since pressed_ is empty by then.
void MultipleLine::touchMoved(const Touch& touch) {
  if (pressed_ && pressed_->isButton && !pressed_->node->covers(touch.location)) release();
}

// A second call in a row returns nothing, so one press runs its action at most once.
std::optional<MultipleLine::Tappable> MultipleLine::release() {
  if (pressed_) pressed_->node->setColor(Color::White);
  return std::exchange(pressed_, std::nullopt);
}
