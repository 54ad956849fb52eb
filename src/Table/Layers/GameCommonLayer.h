// The layer that every card table stands on: it builds and owns the widgets that all modes share.
#pragma once

#include <array>

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Node.h"
#include "Records/Seats.h"
#include "Records/TableMode.h"

namespace engine {
class Label;
}
class DeckLayer;
class EightBottomCards;
class GameActionLayer;
class GameFacePanel;
class GameTipLayer;
class GrabScoreCards;
class Main5RiverIndicator;
class NumberScroller;
class OptionLayer;
class Role;
class RoleBar;
class RoleLayer;
class RoomInfoLayer;
class TipGameRuleLayer;
struct ZZDETAILINFO;

class GameCommonLayer : public engine::Layer, public EventWrapper {
 public:
  /// The view seat at the bottom of the screen.
  static constexpr int OWN_SEAT = 0;

  RoomInfoLayer* getRoomInfo() const { return roomInfo_; }
  RoleLayer* getRole() const { return roleLayer_; }
  RoleBar* getRoleBar() const { return roleBar_; }
  GameFacePanel* getFacePanel() const { return facePanel_; }
  EightBottomCards* getEightBottom() const { return eightBottom_; }
  DeckLayer* getDeck() const { return deck_; }
  OptionLayer* getOption() const { return option_; }
  GameTipLayer* getGameTip() const { return gameTip_; }
  GameActionLayer* getAction() const { return action_; }
  Main5RiverIndicator* getMain5RiverIndicator() const { return main5RiverIndicator_; }
  GrabScoreCards* getGrabScoreCards() const { return grabScoreCards_; }
  TipGameRuleLayer* getTipGameRuleLayer() const { return tipGameRuleLayer_; }
  /// Null for what is no view seat.
  Role* roleAt(ViewSeat viewSeat) const { return isSeat(viewSeat) ? roles_[slotOf(viewSeat)] : nullptr; }

  /// Marks the own seat as not declaring.
  void notShowMainAction();
  /// Opens a player's card in place of any other, or closes it if it is open already.
  void showUserInfo(const ZZDETAILINFO& player);
  void removeUserInfo();

 protected:
  explicit GameCommonLayer(const TableMode& mode);

  void onEnter() override;
  void onExit() override;

  /// Replaces the four seats with new ones.
  void initRoles();
  void addOneByOneWaitTip(int seconds);
  void clearOneByOneWaitTip();
  void setChatVisible(bool visible);
  /// The points of the trick are in the way while the last trick is on view.
  void showScoreScroller();

  /// What this table does; each widget gets its copy as it is built.
  const TableMode mode_;
  /// By view seat.
  std::array<Role*, SEAT_COUNT> roles_{};
  RoomInfoLayer* roomInfo_ = nullptr;
  RoleBar* roleBar_ = nullptr;
  GameFacePanel* facePanel_ = nullptr;
  EightBottomCards* eightBottom_ = nullptr;
  DeckLayer* deck_ = nullptr;
  OptionLayer* option_ = nullptr;
  GameTipLayer* gameTip_ = nullptr;
  GameActionLayer* action_ = nullptr;
  Main5RiverIndicator* main5RiverIndicator_ = nullptr;
  GrabScoreCards* grabScoreCards_ = nullptr;
  TipGameRuleLayer* tipGameRuleLayer_ = nullptr;
  Node* topBar_ = nullptr;
  /// The points that lie in the current trick.
  NumberScroller* scoreScroller_ = nullptr;
  /// The waiting text in the middle of the table.
  engine::Label* statusLabel_ = nullptr;

  // What the modes fill.
  Node* menuLayer_ = nullptr;
  Node* popupNode_ = nullptr;
  Node* userInfoLayer_ = nullptr;
  RefPtr<Node> resultNode_;

 private:
  void addCloth();
  void addPlayers();
  void addControls();
  void addOverlays();

  RoleLayer* roleLayer_ = nullptr;
  RefPtr<Node> showChat_;
  RefPtr<Node> oneByOneTip_;
};
