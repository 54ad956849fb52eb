// The position mark of a vertical scroll view: its thumb shows while the content moves.
#pragma once

#include "Platform/Engine/Scene/Sprite.h"
#include "Platform/Engine/Widgets/ScrollView.h"

/// Its origin is the bar's centre.
class SlideModule : public engine::Node {
 public:
  /// An empty `barImage` gives an invisible bar.
  SlideModule(std::string_view barImage, std::string_view thumbImage, float length, engine::ScrollView* scrollView);

  /// Sizes the thumb for a content that is `overflow` higher than its window.
  void setSlideView(float overflow, float step, float length, float minimum);
  /// 1 is the top of the content and 0 its bottom.
  void setSlideValue(float value);
  void setBlockVisable(bool visible);

 private:
  void onEnter() override { schedule(&SlideModule::follow); }
  void follow();

  WeakRef<engine::ScrollView> scrollView_;
  Node* bar_;
  Node* thumb_;
  float thumbLength_ = 0;
  float lastOffset_ = 0;
  int stillFrames_ = 0;
  bool thumbShown_ = false;
};
