// The column of page buttons at the left of a window.
#pragma once

#include <vector>

#include "Platform/Engine/Widgets/Menu.h"

struct ZZLEFTNAVIGATEMENU {
  RefPtr<engine::Node> normal;
  RefPtr<engine::Node> selected;
  engine::TapHandler onTap;
  engine::Point position;
  int id = 0;
};

class LeftNavigateMenu : public engine::Node {
 public:
  /// Calls no entry's handler.
  LeftNavigateMenu(const std::vector<ZZLEFTNAVIGATEMENU>& entries, int selectedId);

  /// Selects the entries of that id, and no others, in every left menu there is.
  static void onClickMenu(int id);
};
