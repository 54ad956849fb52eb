// The left half of the home: the hostess with her bubble, or the recommended activity's picture; the pet below;
// and the column of gift buttons on the far left.
#pragma once

#include <map>
#include <vector>

#include "Core/EventWrapper.h"
#include "Core/TimeTick.h"
#include "Platform/Engine/Scene/Node.h"
#include "Records/Web/Activities.h"

namespace engine {
class Animation;
class Menu;
}  // namespace engine

class HallActivityPanel : public engine::Node, public EventWrapper, public TimeTick {
 public:
  static constexpr char ADD_ON[] = "HallActivityPanel";
  /// The tags of its buttons, which taps report to the hall.
  enum Tag {
    WelcomeGift = 31,
    Pet = 43,
    AttachedGames = 32,
    Hostess = 44,
    FirstPurchase = 45,
    Trial = 37,
    Comeback = 38
  };
  static constexpr int MOST_IN_COLUMN = 3;
  static constexpr float BUBBLE_SECONDS = 60;

  explicit HallActivityPanel(std::vector<ZZHALLACTIVITY> recommendation);

  void updateView(std::vector<ZZHALLACTIVITY> recommendation, bool fromCreate);
  void updateMenuVisible(int tag, bool visible);
  void updateRedDot();
  void updatePetAnimation();
  /// Binds the offer button to an offer type, or hides it; the column closes up round it.
  void setPurchaseItemType(int type);

  /// The column, in its order: welcome gift, returning player, trial, offer, first purchase; and their tags, the
  /// offer's none.
  const std::vector<engine::Node*>& leftMenus() const { return leftMenus_; }
  static constexpr int COLUMN_TAGS[] = {WelcomeGift, Comeback, Trial, engine::Node::NO_TAG, FirstPurchase};
  engine::Node* imageHolder() const { return imageHolder_; }
  engine::Node* hostess() const;
  engine::Node* hostessArea() const { return hostessArea_; }
  engine::Node* pet() const;
  engine::Node* bubble() const { return bubble_; }
  bool isBubbleShowing() const { return bubbleShowing_; }
  int bubbleIndex() const { return bubbleIndex_; }
  engine::Node* touchArea() const { return touchArea_; }
  engine::Node* closeButton() const { return closeMenu_; }
  /// Whether the red dot of the column button with that tag shows.
  bool showsRedDot(int tag) const;

 private:
  void onEnter() override;
  void onExit() override;
  void listen();
  engine::Node* columnButton(int tag, std::string_view picture);
  engine::Node* firstPurchaseButton();
  void rearrange();
  void restartBubbleTimer();
  void bubbleAction();
  void bubbleActionCallFunc();
  void onRoleComplete();
  void onPetComplete();
  void onButtonClick(int tag);
  void onClose();
  void doTouchEnd();

  std::vector<ZZHALLACTIVITY> recommendation_;
  std::vector<engine::Node*> leftMenus_;
  engine::Node* column_;
  engine::Node* purchaseItem_ = nullptr;
  engine::Node* imageHolder_;
  engine::Node* touchArea_;
  engine::Node* closeMenu_;
  engine::Menu* petMenu_;
  engine::Animation* hostess_;
  engine::Node* hostessArea_;
  engine::Animation* pet_ = nullptr;
  engine::Node* petArea_ = nullptr;
  engine::Node* bubble_;
  /// The red dots of the column's buttons, by tag.
  std::map<int, engine::Node*> redDots_;
  int hostessIdleTarget_ = 0, hostessIdleCount_ = 0, petIdleTarget_ = 0, petIdleCount_ = 0;
  int bubbleIndex_ = 0;
  bool bubbleShowing_ = false;
};
