// A big win of the card guessing: the celebration with the beans won and the guess that was right, and the picture
// of it that the player may keep.
#pragma once

#include <cstdint>
#include <string>

#include "Core/CommonWindowMediator.h"
#include "Core/WindowSlot.h"
#include "Records/Cards.h"
#include "UI/Dialogs/CommonBaseDialog.h"

class LabelButton;

class GuessCardAward : public CommonBaseDialog {
 public:
  enum TAG_MENU { Close = 0, SaveScreenshot = 1 };
  static constexpr engine::Size SIZE{524, 320};

  /// Only an interactive one dims the screen, sounds and offers to keep the picture.
  GuessCardAward(std::uint64_t amount, int multiple, std::string name, bool interactive);

 private:
  void onClose() override { remove(); }
  void delaySaveImage();

  std::uint64_t amount_;
  int multiple_;
  std::string name_;
  LabelButton* save_ = nullptr;
};

/// The full-screen picture of a big win, never shown, only saved.
namespace GuessScreenShot {
RefPtr<engine::Node> initScreenShotLayer(std::uint64_t amount, int multiple, const std::string& name,
                                         const Seqs& cardSeqs);
}

class GuessMediator : public CommonWindowMediator {
 public:
  static constexpr char NAME[] = "GuessMediator";

 private:
  void addObserver() override;
  void onClose() override { award_.close(); }

  WindowSlot<GuessCardAward> award_{this, LAYER_DIALOG};
};
