// The common questions and their answers, as the operators publish them.
#pragma once

#include <string>
#include <vector>

#include "UI/Dialogs/CommonPopDialog.h"

struct FAQInfo {
  std::string text;
  engine::Color color;
};

class FAQLayer : public CommonPopDialog {
 public:
  static constexpr char MEDIATOR[] = "FAQMediator";
  /// The usage reports of opening and closing the window.
  static constexpr int REPORT_OPEN = 1080, REPORT_CLOSE = 1081;

  FAQLayer();

  /// {"content": [{"text", "highlight"}, ...]}; anything else gives no entries.
  static std::vector<FAQInfo> parseJsonString(const std::string& text);

 private:
  void menuCloseCallBack() override;
  void initView();
  void createViewTTF();

  std::vector<FAQInfo> entries_;
};
