// The bag, the props page of the user centre: a card for each prop of a fixed list and each other one held,
// then one for each kind of match ticket. A card's tap uses, buys or explains its prop.
#pragma once

#include <vector>

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Node.h"
#include "Platform/Engine/Text/Label.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Web/Props.h"

class PropIcon;

class UserPropLayer : public engine::Node, public EventWrapper {
 public:
  /// The props that always have a card, in their order.
  static const std::vector<int> FIXED_PROPS;

  UserPropLayer();

  /// What a card's tap does with its prop.
  static void OnUseProp(int propId);

 private:
  struct TimedCard {
    int id;
    bool hadTime;
    engine::Label* timeLeft;
  };

  void onEnter() override;
  void onExit() override;

  void onUpdateInfo(bool scrollToTop);
  void onUpdateTimeProp();
  void onHornResult(int result);
  RefPtr<engine::Node> createSprite(int id);
  /// Shows the help text of the prop beside its icon.
  void onPropHelpClick(int propId);
  RefPtr<engine::Node> createTicketSprite(const PKMATCHTICKET& ticket);

  engine::ScrollView* scrollView_;
  std::vector<TimedCard> timedCards_;
  std::vector<std::pair<int, PropIcon*>> icons_;
};

/// Covers a paused timed prop's card: it resumes with the next deal.
class ShieldNode : public engine::Node {
 public:
  explicit ShieldNode(engine::Size size);
};
