// One privilege as a card: its picture and name, and a panel that explains it when the card is tapped. The
// trial page and the user centre's membership page each have a look and a table of texts for it.
#pragma once

#include <functional>
#include <string>

#include "Platform/Engine/Scene/Sprite.h"
#include "Platform/Engine/Text/Label.h"

/// The texts of a privilege's card. The grey picture stands for a privilege that is not held.
struct PrivilegeCardInfo {
  /// The grey picture is named after the coloured one.
  static PrivilegeCardInfo make(std::string image, std::string name, std::string first, std::string second, int id);

  std::string image;
  std::string grayImage;
  std::string name;
  std::string firstLine;
  std::string secondLine;
  int id = 0;
};

/// The card that stands for the privileges of a membership that are not listed.
inline constexpr int MORE_PRIVILEGES = 0;

class PrivilegeCard : public engine::Node {
 public:
  struct Look {
    engine::Size size;
    std::string background;
    float iconScale = 1;
    /// Of the background and the picture, from the middle.
    float iconRise = 0;
    /// A bitmap font, or empty for plain letters of `nameSize`.
    std::string nameFont;
    float nameScale = 1;
    float nameSize = 22;
    /// How far below the picture's centre the name stands on its bottom.
    float nameDrop = 0;
    engine::Size panel;
    bool checkMark = false;
  };
  /// Called for a tap on the picture; a drag is no tap.
  using OnTap = std::function<void(PrivilegeCard&)>;

  PrivilegeCard(const Look& look, const PrivilegeCardInfo& info, std::string image, OnTap onTap);

  int getPrivilegeId() const { return id_; }
  void setIconContent(std::string image);
  void setTitleContent(std::string text);
  engine::Label* title() const { return name_; }
  void setDescribeContent(std::string text);
  void setPrizeContent(std::string text);
  /// The panel's own nodes, for lines of its own.
  engine::NineSlice* panel() const { return panel_; }
  engine::Label* describe() const { return describe_; }
  engine::Label* prize() const { return prize_; }

  void showUpPanel();
  void hidePanel();
  bool isPanelShown() const { return panel_->isVisible(); }

  void setItemCheck(bool checked);
  bool isChecked() const { return checked_; }

 private:
  int id_;
  OnTap onTap_;
  engine::Sprite* icon_;
  engine::Label* name_;
  engine::Sprite* check_ = nullptr;
  engine::NineSlice* panel_;
  engine::Label* describe_;
  engine::Label* prize_;
  bool checked_ = false;
  engine::Point touchStart_;
  bool dragged_ = false;
};
