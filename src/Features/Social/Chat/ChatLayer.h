// The chat card at the table: expressions and members' expressions on the left, the mood phrases and the record
// of recent lines on the right, the broadcast input along the bottom.
#pragma once

#include <optional>

#include "Core/EventWrapper.h"
#include "Features/Social/Horns/HornInput.h"
#include "UI/Dialogs/ModalLayer.h"

namespace engine {
class Sprite;
}  // namespace engine
class ChatRecPanel;
class TintButton;

class ChatLayer : public util::ModalLayer, public EventWrapper {
 public:
  enum class Kind { Phrase = 0, Expression = 1, VipExpression = 2 };

  ChatLayer();

  void onUpdateHornNum();
  void setVipMenuVisible(bool visible);
  /// 2 the expressions, 3 the members' expressions; other tabs change nothing.
  void selectExp(int tab);
  void sendChatMsg(int id, Kind kind);

 private:
  struct Tab {
    TintButton* button = nullptr;
    engine::Sprite* face = nullptr;
    engine::Sprite* caption = nullptr;
    const char* normal = nullptr;
    const char* selected = nullptr;
  };

  void onEnter() override;
  void onExit() override;

  void addInputRow();
  void addExpressionPanel();
  void addPhrasePanel();
  engine::Node* addGrid(engine::Node* panel, const int (&ids)[16], const int (&frames)[16], float cellWidth, float left,
                        float scale, Kind kind);
  Tab addTab(engine::Node* panel, int tag, float x, const char* normal, const char* selected,
             std::function<void()> onTap);
  static void selectTab(Tab& on, Tab& off);
  void selectRecord(bool record);
  void sendHorn();

  engine::Node* root_;
  engine::Node* expressionGrid_ = nullptr;
  engine::Node* vipGrid_ = nullptr;
  engine::Node* phraseNode_ = nullptr;
  ChatRecPanel* record_ = nullptr;
  Tab expressionTab_, vipTab_, phraseTab_, recordTab_;
  engine::Node* newBadge_ = nullptr;
  engine::Node* vipButton_ = nullptr;
  std::optional<horns::InputRow> row_;
};
