/*
 * Shows a strip with one picture button for each kind of match and leads from it to the ranking
 * panel. The mediator builds the strip from the entries in MatchModel and reports its opening and
 * closing to whoever shows its state. A press writes the chosen ranking to the model, opens the
 * panel and asks for the day's details. A touch that ends outside the strip closes it through the
 * mediator.
 */
#include "Features/Match/Rankings/MatchRankEnterDialog.h"

#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Match/MatchModel.h"
#include "Net/Web/Transfers/ImageLoader.h"
#include "Platform/Engine/Actions/Action.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/MatchEvents.h"

using namespace engine;

namespace {

constexpr Size BUTTON{96, 80};
constexpr float ROW_Y = 58;
constexpr int STRIP_OPEN = 1, STRIP_CLOSED = 0;

/// The server's picture of a ranking's button; an empty address shows nothing.
RefPtr<Node> buttonLook(const std::string& url) {
  auto look = group();
  look->setSize(BUTTON);
  if (!url.empty()) ImageLoader::getInstance()->loadImage(look, url);
  return look;
}

}  // namespace

MatchRankEnterItem::MatchRankEnterItem(int matchType, std::string url) {
  setSize(BUTTON);
  auto pressed = buttonLook(url);
  // The colour is set on the group, and cascading passes it on to the group's children.
  pressed->setColor({166, 166, 166});
  pressed->setCascadesColor(true);
  Menu* buttons = place(menu()).at(0, 0).in(this);
  place(create<Button>(buttonLook(url), pressed, [matchType] { onButtonClick(matchType); }))
      .anchor(Anchor::BottomLeft)
      .at(0, 0)
      .in(buttons);
}

void MatchRankEnterItem::onButtonClick(int matchType) {
  MatchModel* match = models().getMatchModel();
  // The model is filled before the panel opens, because the panel reads it while being built. Both
  // day ids are equal here, so the detail event leads to a fetch even if that day is already
  // stored.
  match->setCurrSelectMatchType(matchType);
  const ZZMATCHRANKNEWRESULT ranking = match->getRankInfoByMatchId(matchType);
  match->setCurrMatchRankResult(ranking);
  match->setCurrDayId(ranking.curid);
  match->setSelectedDayId(ranking.curid);
  dispatchEvent(NTF_OPEN_MATCH_RANK_LAYER);
  dispatchEvent(EVT_GET_MATCH_DETAIL_INFO);
}

Size MatchRankEnterDialog::getContainerSize(int count) {
  // There is one gap fewer than there are buttons: three give 40 + 40 + 3 * 96 + 2 * 30 = 428.
  return {LEFT_MARGIN + RIGHT_MARGIN + count * ITEM_WIDTH + (count - 1) * GAP, HEIGHT};
}

MatchRankEnterDialog::MatchRankEnterDialog(std::map<int, std::string> entries) : entries_(std::move(entries)) {
  setSize(device().sizeDevice);
  // Counted from the member, since the parameter has been moved from.
  const Size size = getContainerSize(static_cast<int>(entries_.size()));
  container_ = place(group())
                   .size(size)
                   .anchor(Anchor::Left)
                   .scale(fitScale())
                   .at(130 * device().scaleX, 0.1f * device().height)
                   .in(this);
  Node* background = place(nineSlice("match/bg_match_rank_entray.png", size, {29, 58, 1, 1}))
                         .anchor(Anchor::BottomLeft)
                         .in(container_);
  int i = 0;
  for (const auto& [type, url] : entries_) {
    auto* item =
        place(create<MatchRankEnterItem>(type, url)).anchor(Anchor::Center).at(0, 0).visible(false).in(background);
    // One after another from the left, a tenth of a second apart.
    const Point slot{LEFT_MARGIN + ITEM_WIDTH * (i + 0.5f) + GAP * i, ROW_Y};
    // A button stays hidden during its move and shows on arrival: the third after 0.3 s, centred
    // at x = 40 + 96 * 2.5 + 30 * 2 = 340.
    item->run(act::sequence(act::eased(ease::backOut, act::moveTo((i + 1) * 0.1f, slot)), act::show()));
    items_.push_back(item);
    ++i;
  }
  // The touch is claimed so that its end is reported, but not swallowed, so what lies beneath the
  // strip can react to it as well.
  listenToTouches({.began = [](const Touch&) { return true; },
                   .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                   .swallows = false});
}

void MatchRankEnterDialog::onTouchEnded(const Touch& touch) {
  if (!container_->covers(touch.location)) closeWindow(MatchRankEnterMediator::NAME);
}

void MatchRankEnterMediator::onOpen() {
  // A strip that is still open is closed first, which reports it closed before the new one is
  // reported open.
  onClose();
  dialog_.open(models().getMatchModel()->getMatchRankEnterDetails());
  dispatchEvent(NTF_MATCH_RANKENTER_BUTTON_STATUS, STRIP_OPEN);
}

void MatchRankEnterMediator::onClose() {
  // Without an open strip nothing is reported, so the first opening sends only its own status.
  if (!dialog_) return;
  dialog_.close();
  dispatchEvent(NTF_MATCH_RANKENTER_BUTTON_STATUS, STRIP_CLOSED);
}
