// The buttons that the hall's bottom bar and its pop-out are made of.
#pragma once

#include <functional>
#include <string>

#include "Core/EventWrapper.h"
#include "Platform/Engine/Widgets/Menu.h"
#include "Records/HallCells.h"

class ImageButton;

/// A button that may carry a "new" badge, and may tell the navigation that a hall function was picked.
/// Anchored at its centre, as large as its picture.
class HallMenuFactory : public engine::Node, public EventWrapper {
 public:
  /// The badge of this kind stands on the button while the shop has news.
  static constexpr int SHOP_BADGE = 1;

  HallMenuFactory(std::string_view image, std::function<void(engine::MenuItem*)> onClick, bool reportsClicks,
                  int badgeKind = 0, std::string_view badgeImage = {});

  ImageButton* button() const { return button_; }

 private:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }
  void onClick(engine::MenuItem* item);
  void hideBadge();

  ImageButton* button_;
  engine::Node* badge_ = nullptr;
  int badgeKind_;
  bool reportsClicks_;
  std::function<void(engine::MenuItem*)> onClick_;
};

/// One function of the bar: a hall button with a red dot at its top right.
class NavigateModuleCell : public engine::Node, public EventWrapper {
 public:
  static constexpr char NAME[] = "NavigateModuleCell";

  explicit NavigateModuleCell(const NavigateCellInfo& info);

  NavigateCellType type() const { return info_.type; }
  void onUpdateRedDotInfo(bool visible);
  bool showsRedDot() const;

 private:
  NavigateCellInfo info_;
  engine::Node* redDot_;
};
