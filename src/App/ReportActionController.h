// Tells the web server what the player does, for as long as the server wants to know.
#pragma once

#include "Core/Controller.h"

class ReportActionController : public Controller {
 public:
  ReportActionController();

 private:
  void doReportAction(int action);

  bool needReportAction_ = true;
};
