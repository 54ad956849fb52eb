// The first tab of the user centre: the own profile with its changes, the figures with their erasers, the account
// and its safety.
#pragma once

#include <array>

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Node.h"
#include "Platform/Engine/Text/Label.h"

namespace engine {
class EditBox;
class MenuItem;
class Sprite;
}  // namespace engine
class Avatar;
class LabelButton;
class TintButton;
struct ProfileRefusal;

/// The row of five safety stars: as many yellow as the count, the rest green, edge to edge from the left.
class SafetyStar : public engine::Node {
 public:
  explicit SafetyStar(int count) { updateCount(count); }
  void updateCount(int count);
};

class UserInfoPage : public engine::Node, public EventWrapper {
 public:
  static constexpr engine::Size PANEL{1280, 606};
  static constexpr char OPEN_KEY[] = "is_open_userinfo";

  UserInfoPage();

  /// 0 to 5: an account that is no guest, a bound e-mail, a bound phone, and two for a verified real name.
  static int getStarCount();
  /// Where the score bar's fill ends: the score's share of the next degree, from 30 up to the whole bar.
  static float scoreFillWidth(std::int64_t score, std::int64_t nextScore, float barWidth);
  static bool readIsOpen();

  /// Shows the box for the nickname and the gender in place of the nickname.
  void startEditing();
  engine::EditBox* nicknameBox() const { return nickBox_; }
  int selectedGender() const { return selectedGender_; }
  engine::Node* genderBox(int gender) const { return genderBoxes_.at(gender); }
  bool isEditing() const;

 private:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }

  // The pieces of the page
  void initTopInfo();
  void updataVipEnterance();
  void initUserInfoLeft();
  void initUserInfoRight();
  void initUserInfoBind();
  void addSafety(int stars);

  // Filling them from the profile
  void initUserInfo();
  void onUpdateUserInfo();
  void fillFigures();
  void updateDisplayNick();
  void updateDisplayGender(int gender);
  void updateDisplayEscape(int escapes);
  void updateDisplayInfo(int wins, int losses, int charm);
  void updateDisplayScore(std::int64_t score, std::int64_t nextScore, int level, const std::string& degree);
  void updateUserId();
  void updateAccountInfo();
  void resetUserInfo();
  void initAccountMenu();
  void resetShowUserInfo(bool open);
  void updateSafeStars();
  /// Removes the eraser in the slot, and places a new one `gap` right of `label` when `shown`.
  void placeEraser(TintButton*& slot, bool shown, const char* picture, int propId, engine::Label* label, float gap);

  // What the player does
  void onAvatar();
  void onSave();
  void onEraser(int propId);
  void onCopy();
  void onModify();
  void onAccountSafeClick();
  void onAvatarCustom();
  void picked(const std::string& path, bool success);

  void showEditCard(bool editing);
  void onFailed(const ProfileRefusal& refusal);

  engine::Node* panel_;
  engine::Node* safety_;
  engine::Node* editCard_;
  engine::Node* displayCard_ = nullptr;
  engine::EditBox* nickBox_;
  std::string pendingNick_;
  int selectedGender_ = -1;
  std::array<engine::Node*, 3> genderBoxes_{};
  engine::Sprite* checkMark_;

  engine::Label* idLabel_;
  engine::Label* kindLabel_;
  engine::Label* nameLabel_;
  engine::Label* charmLabel_;
  engine::Label* rateLabel_;
  engine::Label* escapeLabel_;
  engine::Label* scoreLabel_;
  engine::Label* degreeLabel_;
  engine::Node* scoreFill_;
  Avatar* avatar_;
  engine::MenuItem* avatarItem_;
  engine::Node* changeBar_;
  engine::Node* accountMenu_;
  engine::Node* safetyMenu_;
  engine::Node* safetyButton_ = nullptr;
  engine::Node* safetyDescription_ = nullptr;
  TintButton* escapeEraser_ = nullptr;
  TintButton* scoreEraser_ = nullptr;
  TintButton* recordEraser_ = nullptr;
  LabelButton* modifyButton_ = nullptr;
  engine::Label* modifyHint_ = nullptr;
  TintButton* openButton_;
  TintButton* closeButton_;
};
