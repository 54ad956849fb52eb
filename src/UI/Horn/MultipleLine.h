// A horn's segments as wrapped rich text, whose names, own words and button can be tapped.
#pragma once

#include <optional>

#include "Platform/Engine/Text/RichText.h"
#include "Records/Horn.h"

/// The marquee leaves the buttons out.
enum class ENUM_SHOW_TYPE_MULTIPLE { Marquee = 0, WithButtons = 1 };

/// Anchored at its centre. It has no size when the segments show nothing.
class MultipleLine : public engine::Node {
 public:
  using Segments = std::vector<ZZRICHTEXT>;

  MultipleLine(int width, int fontSize, const Segments& segments, ENUM_SHOW_TYPE_MULTIPLE showType,
               bool withBackground = false);

  void updateInfo(int width, int fontSize, const Segments& segments, ENUM_SHOW_TYPE_MULTIPLE showType,
                  bool withBackground = false);
  bool isEmpty() const { return height() == 0; }
  /// How far its words reach from its left end; its box is as wide as it was allowed.
  float usedWidth() const { return used_; }

 private:
  struct Tappable {
    RefPtr<Node> node;
    std::function<void()> action;
    /// A button is tinted while pressed and gives up when the finger leaves; a text does neither.
    bool isButton = false;
  };

  void addSegment(engine::RichText& text, const ZZRICHTEXT& segment, int fontSize, ENUM_SHOW_TYPE_MULTIPLE showType);
  bool touchBegan(const engine::Touch& touch);
  void touchMoved(const engine::Touch& touch);
  std::optional<Tappable> release();

  std::vector<Tappable> tappables_;
  std::optional<Tappable> pressed_;
  float used_ = 0;
};
