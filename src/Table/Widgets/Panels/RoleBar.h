// The player's own strip along the bottom of the table: avatar, name and money, or experience, and the multiple.
#pragma once

#include "Core/EventWrapper.h"
#include "Platform/Engine/Text/Label.h"
#include "Records/TableMode.h"

class CurrencyPanel;
class GameExpPanel;
class GameMultiplePanel;
class Head;
class LabelBar;
class VIPNameplateNode;

class RoleBar : public engine::Node, public EventWrapper {
 public:
  explicit RoleBar(const TableMode& mode);

  void start();
  void updateInfo();
  void updateMultiple(int multiple);
  /// Shows the experience in place of the name and the money.
  void enableExp(bool exp);
  void updateExp();

  GameMultiplePanel* getGameMultiplePanel() const { return multiplePanel_; }
  VIPNameplateNode* getVIPNameplate() const { return vipNameplate_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void addHead(float left);
  void addMatchPoints();
  void updateIdentity();
  void updateMatchScore();
  void updateMultiplePosition();
  void onBuy();

  const TableMode mode_;
  GameExpPanel* expPanel_ = nullptr;
  Head* head_ = nullptr;
  VIPNameplateNode* vipNameplate_ = nullptr;
  LabelBar* nickBar_ = nullptr;
  CurrencyPanel* moneyPanel_ = nullptr;
  engine::Node* matchPointBg_ = nullptr;
  engine::Label* matchPointLabel_ = nullptr;
  GameMultiplePanel* multiplePanel_ = nullptr;
};
