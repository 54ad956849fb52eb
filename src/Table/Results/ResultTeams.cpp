#include "Table/Results/ResultTeams.h"

#include "Core/View/NodeFactories.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Records/Names.h"
#include "Records/PropIds.h"
#include "Records/Seats.h"

using namespace engine;

namespace {

constexpr Size BOX{228, 103};
constexpr BANK_TEAM MY_TEAM = 0;
constexpr float BANKER_SCALE = 0.66;
constexpr float NAME_SIZE = 24;
/// The lower name of the opposite team is written larger.
constexpr float LARGE_NAME_SIZE = 26;
constexpr float NAME_ROOM = 70;
/// Between a name and the banker mark beside it.
constexpr float BANKER_GAP = 4;

struct SeatLayout {
  Point banker;  // on the page; the others are in the team's box
  Point name;
  Point props;
  Point bust;
};

constexpr SeatLayout SEATS[SEAT_COUNT] = {
    {{234, 306}, {65, 76.5}, {63.4, 76.5}, {62, 74}},
    {{389, 254}, {81, 26.5}, {177.6, 26.5}, {169.1, 26}},
    {{234, 254}, {65, 26.5}, {63.4, 26.5}, {62, 26}},
    {{389, 306}, {81, 76.5}, {177.6, 76.5}, {169.1, 74}},
};

/// A count-up runs through the jokers' places, where it goes on showing the ace, and then wraps.
constexpr int FACE_WRAP = game::FACE_NAMES.size();

const char* countedFaceName(int count) {
  return game::nameAt(game::FACE_NAMES, std::min<int>(count % FACE_WRAP, FACE_A));
}

}  // namespace

ResultTeams::ResultTeams(const HandOutcome& outcome, float faceScale) : outcome_(outcome) {
  for (BANK_TEAM team : {0, 1}) addTeam(team, faceScale);
  place(sprite("txt/txt_vs.png")).at(310, 284).in(this);

  const ZZGAMERESULT& record = outcome.record();
  if (isSeat(record.bankerSeat) && isSeat(record.nextBankerSeat)) {
    bankerMark_ =
        place(sprite("game/icon_banker.png")).at(SEATS[record.bankerSeat].banker).scale(BANKER_SCALE).in(this);
  }
}

void ResultTeams::addTeam(BANK_TEAM team, float faceScale) {
  const bool mine = team == MY_TEAM;
  const char* background = outcome_.isLocalWin() ? "bg/bg_player_info_win.png" : "bg/bg_player_info_lose.png";
  boxes_[team] = place(nineSlice(background, BOX)).at(mine ? 175 : 445, 281).in(this);

  const GameModel* hand = models().getGameModel();
  faces_[team] = outcome_.isBankerSide(team) ? hand->getBankFace() : hand->getGrabFace();
  const char* style = outcome_.isSeatWin(team) ? "txt/fnt_yellow_19.fnt" : "txt/fnt_white_20.fnt";
  faceLabels_[team] = place(styledLabel(game::nameAt(game::FACE_NAMES, faces_[team]), style))
                          .at(mine ? 202 : 26, BOX.height / 2)
                          .scale(faceScale)
                          .in(boxes_[team]);
}

void ResultTeams::addName(int seat, const std::string& name, Color color) {
  const std::string shortName = util::getMaxLengthString(name, NAME_ROOM, Label::measure(name, NAME_SIZE), NAME_SIZE);
  const float size = seat == slotOf(ViewSeat::Right) ? LARGE_NAME_SIZE : NAME_SIZE;
  names_[seat] = place(label(shortName, size, color)).anchor(Anchor::Left).at(SEATS[seat].name).in(boxOf(seat));
  if (bankerMark_ && seat == outcome_.record().bankerSeat) bankerMark_->setPosition(bankerSpot(seat));
}

Point ResultTeams::bankerSpot(int seat) const {
  const Label* name = names_[seat];
  if (!name) return SEATS[seat].banker;
  // Beside the name, on the side of the other team, whatever its length.
  const float reach = BANKER_GAP + bankerMark_->width() * BANKER_SCALE / 2;
  const Point beside = teamOf(seat) == MY_TEAM ? Point(name->x() + name->width() + reach, name->y())
                                               : Point(name->x() - reach, name->y());
  return toLocal(boxOf(seat)->toWorld(beside));
}

void ResultTeams::addWideName(int seat, const std::string& name, Color color) {
  constexpr float room = 140;
  Label* text =
      place(label(name, NAME_SIZE, color)).at(teamOf(seat) == MY_TEAM ? 80 : 148, SEATS[seat].name.y).in(boxOf(seat));
  if (text->width() > room) text->setScale(room / text->width());
}

void ResultTeams::addBust(bool pop) {
  for (int seat = 0; seat < SEAT_COUNT; ++seat) addMarks(seat, pop);
}

void ResultTeams::addMarks(int seat, bool pop) {
  const bool mine = teamOf(seat) == MY_TEAM;
  const float outwards = mine ? -1 : 1;
  const Point anchor = mine ? Anchor::Right : Anchor::Left;
  const ZZGAMERESULTITEM item = outcome_.item(seat);

  Point edge = SEATS[seat].props;
  Point bustAt = SEATS[seat].bust;
  for (std::size_t n = 0; n < item.props.size(); ++n) {
    if (!outcome_.isShowProp(seat, item.props[n])) continue;
    const char* picture = item.props[n] == PropId::DoubleScore ? "icon/icon_result_prop_double_record.png"
                                                               : "icon/icon_result_prop_amulet.png";
    const Node* icon = place(sprite(picture)).anchor(anchor).at(edge.x + 2 * outwards * n, edge.y).in(boxOf(seat));
    edge.x = icon->x() + outwards * icon->width();
    bustAt = edge + Point(2 * outwards, 0);
  }
  if (!item.isBust) return;
  Node* bust = place(sprite("game/icon_bust.png")).anchor(anchor).at(bustAt).in(boxOf(seat));
  if (pop) place(bust).scale(2).hidden().run(act::sequence(act::delay(2), act::show(), act::scaleTo(0.2, 1)));
}

void ResultTeams::onLevelAnimation() {
  const ZZGAMERESULT& record = outcome_.record();
  const bool passes = outcome_.bankPassesOver();
  const BANK_TEAM team = teamOf(passes ? record.nextBankerSeat : record.bankerSeat);
  if (team == NO_TEAM) return;

  const CARD_FACE from = faces_[team];
  const CARD_FACE to = passes ? record.otherFace : record.bankerFace;
  const auto show = [text = faceLabels_[team]](float count) { text->setText(countedFaceName(count)); };
  run(act::after(2, act::tween(0.5, from, to < from ? to + FACE_WRAP : to, show)));
}

void ResultTeams::placeBankerMark() {
  if (bankerMark_) bankerMark_->setPosition(bankerSpot(outcome_.record().nextBankerSeat));
}

void ResultTeams::moveBankerMark() {
  if (!bankerMark_) return;
  constexpr float speed = 640;
  const Point target = bankerSpot(outcome_.record().nextBankerSeat);
  const float seconds = (target - bankerMark_->position()).length() / speed;
  bankerMark_->run(act::sequence(act::delay(1.6), act::eased(ease::sineInOut, act::moveTo(seconds, target)),
                                 act::scaleTo(0.1, 1.1), act::scaleTo(0.1, BANKER_SCALE)));
}
