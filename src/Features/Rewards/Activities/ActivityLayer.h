// The activity centre: the activities as tabs on the left with the chosen one's picture, and the operator's notice.
#pragma once

#include <vector>

#include "Core/EventWrapper.h"
#include "Models/Rewards/ActivityModel.h"
#include "Platform/Engine/Scene/Node.h"

namespace engine {
class Label;
class ScrollView;
class TableView;
}  // namespace engine
class TitleBtns;

/// One title tab: its normal and chosen faces, and a red dot while the activity has not been opened.
class ActivitySprite : public engine::Node, public EventWrapper {
 public:
  explicit ActivitySprite(engine::Size size);
  void updataView(int index, const ZZACTIVITYVIEW& entry);
  bool isShownSelected() const;
  bool hasRedDot() const;

 private:
  void onEnter() override;
  void onExit() override;
  void showSelect();
  void hideSelect();

  int index_ = -65535;
  ZZACTIVITYVIEW entry_;
  engine::Node* normal_;
  engine::Node* selected_;
  engine::Node* redDot_ = nullptr;
};

/// One line of the notice.
struct ZZNOTICEINFO {
  std::string text;
  engine::Color color;
};

/// The notice page: the lines of the online parameter, newest text first, or a word that there is none.
class NoticeLayer : public engine::Node {
 public:
  static std::vector<ZZNOTICEINFO> parse(const std::string& panel);

  NoticeLayer();
  void scorllViewJumpTop();

 private:
  engine::ScrollView* scroll_ = nullptr;
};

class ActivityLayer : public engine::ColorLayer, public EventWrapper {
 public:
  enum Tab { Activities = 0, Notice = 1 };

  ActivityLayer();

  void switchContent(int tab);
  int tab() const { return tab_; }
  const std::vector<ZZACTIVITYVIEW>& entries() const { return entries_; }
  int currentIndex() const { return currentIndex_; }
  float pictureHeight() const { return pictureHeight_; }
  /// What a tap on a title tab does.
  void selectEntry(int index);
  /// The picture area on screen, where a tap carries the activity out.
  engine::Rect pictureArea() const;
  engine::TableView* tabs() const { return table_; }
  engine::ScrollView* pictureScroll() const { return scroll_; }

 private:
  void onEnter() override;
  void onExit() override;
  void onTitleClick(int index);
  void updateView();
  void measurePicture();
  void showViewScroll(float height);
  void onSelect();
  void onClose();
  void onRemove();

  std::vector<ZZACTIVITYVIEW> entries_;
  ZZACTIVITYVIEW current_;
  int currentIndex_ = 0;
  float pictureHeight_ = 0;
  bool pressed_ = false;
  int tab_ = Activities;
  engine::Node* panel_;
  engine::Node* activityPage_;
  NoticeLayer* noticePage_;
  TitleBtns* titles_;
  engine::Node* pictureBox_;
  engine::ScrollView* scroll_;
  engine::Node* picture_ = nullptr;
  engine::TableView* table_;
};
