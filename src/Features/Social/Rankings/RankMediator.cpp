/*
 * Drives the rankings window from events. An open request creates the layer, reports it and starts
 * it on a tab; while the layer is open the same request turns into an update event instead. The
 * window slot is the state that the open and close paths both check first.
 */
#include "Features/Social/Rankings/RankMediator.h"

#include "Core/AppView.h"
#include "Core/Bridge/Analytics.h"
#include "Features/Social/Rankings/RechargeAwardDialog.h"
#include "Models/Config/RankTables.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/SocialEvents.h"

namespace {

constexpr int REPORT_OPEN = 1220, REPORT_CLOSE = 1221, REPORT_THIS_MONTH = 1226;

/// What opening on a board's kind reports, 0 for nothing.
int openReport(int kind) {
  switch (kind) {
    case RankKind::Wealth:
      return 1223;
    case RankKind::Score:
      return 1222;
    case RankKind::Talent:
      return 1225;
    case RankKind::RechargeThisMonth:
      return REPORT_THIS_MONTH;
    default:
      return 0;
  }
}

}  // namespace

void RankMediator::addObserver() {
  addEventListener(NTF_OPEN_RANK_WINDOW, &RankMediator::onOpenRank);
  addEventListener(NTF_CLOSE_RANK_WINDOW, &RankMediator::onClose);
  // The dialog goes by itself; nothing holds it.
  addEventListener(SHOW_RANK_RECHARGE_AWARD_DIALOG,
                   [] { AppView::getInstance()->addTo(LAYER_WINDOW, create<RechargeAwardDialog>()); });
}

void RankMediator::onOpenRank(int kind) {
  if (rankLayer_) {
    dispatchEvent(NTF_UPDATE_RANK_WINDOW, kind);
    return;
  }
  reportAction(REPORT_OPEN);
  RankLayer* layer = rankLayer_.open();
  if (const int report = openReport(kind)) reportAction(report);
  // The layer counts in tabs and the event in kinds, so the kind is translated here; the reports
  // above go by the kind itself.
  layer->onReset(config::getRankTab(kind));
}

void RankMediator::onClose() {
  // A close event without a window ends here, so it sends no close report.
  if (!rankLayer_) return;
  reportAction(REPORT_CLOSE);
  rankLayer_.close();
}
