// One of the three large entries of the home scene.
#pragma once

#include "Models/Config/RoomCells.h"
#include "Platform/Engine/Widgets/Menu.h"

/// Anchored at its centre, and as large as its button.
class RoomSelectCell : public engine::Node {
 public:
  RoomSelectCell(const RoomSelectCellInfo& info, engine::TapHandler onTap);

  /// Shows the animation when both its names are given, and else the picture.
  void updateView(const std::string& image, engine::TapHandler onTap, const std::string& animation,
                  const std::string& movement);
  engine::MenuItem* getBtn() const { return button_; }

 private:
  void setButton(Node* face, engine::TapHandler onTap);

  engine::MenuItem* button_;
};
