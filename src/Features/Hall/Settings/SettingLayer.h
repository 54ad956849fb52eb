// The settings: sound and vibration, the horn barrage, the table cloth, and the ways to help.
#pragma once

#include <cstdint>

#include "Core/TimeTick.h"
#include "UI/Dialogs/CommonPopDialog.h"

namespace engine {
class Toggle;
}
class LabelButton;

class SettingLayer : public CommonPopDialog, public TimeTick {
 public:
  static constexpr char MEDIATOR[] = "SettingMediator";
  /// The table's form has pages; the hall's has the account and the hidden gestures.
  enum class SHOWTYPE { Table = 0, Hall = 1 };
  enum class PAGE { Sound = 0, Cloth = 1 };
  /// Which switch a toggle is.
  enum class SWITCH { Vibration = 0, Music = 1, Effects = 2, Barrage = 3 };

  explicit SettingLayer(SHOWTYPE type);

  /// The application is the newest: the update button gives way to a note.
  void setIsNew();

  SHOWTYPE type() const { return type_; }
  engine::Toggle* toggle(SWITCH which) const { return toggles_[static_cast<int>(which)]; }
  /// On the cloth page, the cloth that is marked; -1 for none.
  int markedCloth() const { return clothMark_ ? clothMark_->parent()->tag() : -1; }

 private:
  void onExit() override;
  void menuCloseCallBack() override;

  void initRoomView();
  void initView();
  void showPage(PAGE page);
  void addSoundRows(engine::Node* parent, int rows, float left, float right, float top, float gap);
  engine::Toggle* createMenuToggle(SWITCH which);
  void callBackSwitch(SWITCH which);
  void addAccountButtons(engine::Point under);
  void addBottomRow();
  void addClothPage(engine::Node* parent);
  void chooseCloth(int id);
  void markCloth(int id);
  void listenToTitle();
  void onTitleTapped();

  SHOWTYPE type_;
  bool music_, effects_, vibration_, barrage_;
  engine::Toggle* toggles_[4] = {};
  engine::Node* content_ = nullptr;
  engine::Node* updateButton_ = nullptr;
  engine::Node* clothPreview_ = nullptr;
  engine::Node* clothMark_ = nullptr;
  engine::Node* clothMenu_ = nullptr;
  int taps_ = 0;
  std::int64_t lastTap_ = 0;
};
