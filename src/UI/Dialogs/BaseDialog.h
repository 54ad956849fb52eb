// Message boxes: a text, a row of up to three buttons, and one place where every answer arrives.
//
//   box_.open<MessageDialog>(DialogMessage{"真的要退出吗？", {{"确 定", LabelButtonStyle::BlueMNew}, {"取 消"}}},
//                            [](BTN_TYPE answer) { if (answer == BTN_TYPE::First) leave(); });
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Models/Config/ButtonStyles.h"
#include "UI/Dialogs/BoxDialog.h"

struct ButtonElement {
  std::string text;
  LabelButtonStyle style = LabelButtonStyle::YellowMNew;
};

struct DialogMessage {
  std::string content;
  std::vector<ButtonElement> buttons;
  std::string title = "提 示";
  std::string icon;
  bool closeButton = true;
  int fontSize = 32;
  int lineGap = 26;
  /// When false, a tap outside the box is no answer and makes no sound.
  bool answersOutside = true;
  /// Played when the box appears.
  std::string sound;
};

inline constexpr char ERROR_SOUND[] = "music/sfx_error.mp3";

enum class BTN_TYPE { First = 0, Second = 1, Third = 2, Close = 3, Outside = 4, Back = 5 };

/// Clicks and reports each answer, but never closes itself.
class BaseDialog : public BoxDialog {
 public:
  using Handler = std::function<void(BTN_TYPE)>;

  /// A subclass may override `onButtonClick` in place of giving a handler.
  explicit BaseDialog(DialogMessage message, Handler onAnswer = {});

  /// The width of the row's buttons.
  void setWidth(int buttonWidth);
  /// Null when the row has no such button.
  TintButton* getButton(BTN_TYPE type) const;

 protected:
  virtual void onButtonClick(BTN_TYPE type);

  void onCreate() override;
  void onClose() final { onButtonClick(BTN_TYPE::Close); }
  void onTouchBlank() override;
  void onPressKeyBack() override;

 private:
  float addIcon();
  void addLabels(float iconOffset);

  DialogMessage message_;
  Handler onAnswer_;
  Node* row_;
};

/// A message box that any answer closes, before the handler hears of it.
class MessageDialog : public BaseDialog {
 public:
  using BaseDialog::BaseDialog;

 protected:
  void onButtonClick(BTN_TYPE type) override;
};
