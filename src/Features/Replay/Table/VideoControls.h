// The replay's controls: the panel of buttons with its progress bar and step counter, which also turns swipes
// anywhere into seeks; the bar; and the small panel of the buried cards.
#pragma once

#include <array>

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Node.h"
#include "Records/Cards.h"

namespace engine {
class NineSlice;
class Sprite;
}  // namespace engine
class CardSet;
struct VideoSteps;

/// The bar of the replay's progress, with its knob.
class VideoSlider : public engine::Node {
 public:
  VideoSlider(std::string_view background, std::string_view progress, float width);

  /// Moves the bar to the share played, never shorter than its own picture. Returns whether it is longer than that.
  bool setVideoValue(float value);
  float progressWidth() const;

 private:
  engine::NineSlice* progress_;
  engine::Sprite* knob_;
  float minWidth_;
  float totalWidth_;
};

class VideoOptionLayer : public engine::Node, public EventWrapper {
 public:
  static constexpr char NAME[] = "VideoOptionLayer";
  /// The button types that the panel reports.
  enum Button {
    OpenCards = 0,
    CloseCards = 1,
    Back = 2,
    Play = 3,
    Pause = 4,
    Advance = 5,
    Settings = 6,
    Leave = 7,
    Result = 8,
    Copy = 9,
  };
  /// Without a touch for this long the panel fades.
  static constexpr float FADE_SECONDS = 5.0f;
  static constexpr int FADED_OPACITY = 25;

  explicit VideoOptionLayer(bool ownReplay);

  engine::Node* panel() const;
  VideoSlider* bar() const { return bar_; }

 private:
  void onEnter() override;
  void onExit() override;

  void onMenuCall(Button button);
  void onUpdateVideoTime(const VideoSteps& steps);
  void showBgAnim();
  void hideBgAnim();
  void showHandAnim();
  void show(Button shown, Button hidden);

  std::array<engine::Node*, Copy> buttons_{};
  engine::Point touchStart_;
  engine::NineSlice* panel_;
  VideoSlider* bar_;
  engine::Node* stepHolder_;
};

/// The buried cards beside the table, while asked for.
class VideoBottomCards : public engine::Node {
 public:
  VideoBottomCards();

  void updateCards(const CardIds& cards);
  void clear();
  CardSet* cards() const { return cards_; }

 private:
  CardSet* cards_;
};
