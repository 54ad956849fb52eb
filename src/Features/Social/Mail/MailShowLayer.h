// One mail: its title, its text, its prizes and one button that takes them, follows the mail or closes it.
#pragma once

#include <vector>

#include "Records/InnerLink.h"
#include "Records/Web/Mail.h"
#include "UI/Dialogs/BoxDialog.h"

namespace engine {
class ScrollView;
}
class LabelButton;

/// One prize: its icon and how many.
class MailAttachCell : public engine::Node {
 public:
  static constexpr engine::Size SIZE{81, 81};

  MailAttachCell(const ZAWARDPROPINFO& prize, bool grey);
  void update(const ZAWARDPROPINFO& prize, bool grey);

 private:
  Node* icon_;
  engine::Label* count_;
};

/// The prizes in a row that scrolls from seven on.
class MailAttachList : public engine::Node {
 public:
  explicit MailAttachList(const std::vector<ZAWARDPROPINFO>& prizes, bool grey = false);

  void grayRewardIcon();
  bool isGrey() const { return grey_; }
  engine::ScrollView* view() const { return view_; }

 private:
  std::vector<ZAWARDPROPINFO> prizes_;
  std::vector<MailAttachCell*> cells_;
  bool grey_;
  engine::ScrollView* view_;
};

class MailShowLayer : public BoxDialog {
 public:
  static constexpr char NAME[] = "MailShowLayer";

  /// What the button does; the mail's type picks the action.
  enum class BUTTON_TYPE {
    Acknowledge = 0,
    TakeAttachments = 1,
    InnerLink = 2,
    Browser = 3,
    WebView = 4,
    CoinShop = 5
  };

  explicit MailShowLayer(const ZZMAIL& mail);

  const ZZMAIL& mail() const { return mail_; }
  LabelButton* button() const { return button_; }
  MailAttachList* attachments() const { return attachments_; }
  engine::ScrollView* contentScroll() const { return contentScroll_; }

  /// The attachments of that mail were taken.
  void onMailAttach(const std::string& id);
  void grayIconAndLabel();
  void onInnerLink();

 private:
  void onClose() override;
  void onTouchBlank() override {}
  void updateMenu();
  void onButtonClick(BUTTON_TYPE kind);

  ZZMAIL mail_;
  ZZINNERLINK link_;
  Node* buttonLayer_;
  LabelButton* button_ = nullptr;
  MailAttachList* attachments_ = nullptr;
  engine::ScrollView* contentScroll_ = nullptr;
};
