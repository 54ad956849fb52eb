#include "Table/Results/ResultTeams.h"

#include "Core/View/NodeFactories.h"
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
/// A name that would be cut is first written smaller, down to this part of its size.
constexpr float LEAST_NAME_SCALE = 0.8f;
/// Between a name and the banker mark beside it, and between a name and the level or the marks.
constexpr float BANKER_GAP = 4, NAME_GAP = 4;
/// What the marks keep clear of at the box's sides.
constexpr float BOX_RIM = 6;
constexpr const char* BUST_MARK = "game/icon_bust.png";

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

const char* countedFaceName(std::int64_t count) {
  return game::nameAt(game::FACE_NAMES, static_cast<int>(std::min<std::int64_t>(count % FACE_WRAP, FACE_A)));
}

/// Where the count-up from a level ends: past the ace it wraps, and it never goes more than once round, whatever
/// levels the server names.
std::int64_t countUpEnd(std::int64_t from, std::int64_t to) {
  return std::min(to < from ? to + FACE_WRAP : to, from + FACE_WRAP);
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

  const ZZGAMERESULT& record = outcome_.record();
  const bool banker = outcome_.isBankerSide(team);
  faces_[team] = banker ? record.playedBankerFace : record.playedOtherFace;
  // A hand whose start was spoilt names no level it was played at: the result shows the one it left.
  if (faces_[team] < FACE_2 || faces_[team] > FACE_A) faces_[team] = banker ? record.bankerFace : record.otherFace;
  faceLabels_[team] = place(styledLabel(game::nameAt(game::FACE_NAMES, faces_[team]), faceStyle(team)))
                          .at(mine ? 202 : 26, BOX.height / 2)
                          .scale(faceScale)
                          .in(boxes_[team]);
}

const char* ResultTeams::faceStyle(BANK_TEAM team) const {
  return outcome_.isSeatWin(team) ? "txt/fnt_yellow_19.fnt" : "txt/fnt_white_20.fnt";
}

float ResultTeams::widestFace(BANK_TEAM team) const {
  const ZZGAMERESULT& record = outcome_.record();
  const bool passes = outcome_.bankPassesOver();
  const std::int64_t from = faces_[team];
  std::int64_t to = from;
  if (teamOf(passes ? record.nextBankerSeat : record.bankerSeat) == team)
    to = countUpEnd(from, passes ? record.otherFace : record.bankerFace);
  float widest = 0;
  for (std::int64_t count = from; count <= to; ++count)
    widest = std::max(widest, styledLabel(countedFaceName(count), faceStyle(team))->width());
  return widest;
}

void ResultTeams::addName(int seat, const std::string& name, Color color) {
  const float size = seat == slotOf(ViewSeat::Right) ? LARGE_NAME_SIZE : NAME_SIZE;
  const MarkRow marks = markRow(seat);
  Point at = {nameStart(seat, marks), SEATS[seat].name.y};
  float room = nameRoom(seat, at.x, marks);
  const float width = Label::measure(name, size);
  // Where no marks stand before the own team's names, a long one starts further out rather than be cut.
  if (teamOf(seat) == MY_TEAM && marks.pictures.empty() && width > room) {
    const float out = std::min(width - room, at.x - BOX_RIM);
    at.x -= out;
    room += out;
  }
  const float scale = std::clamp(room / std::max(width, 1.0f), LEAST_NAME_SCALE, 1.0f);
  const std::string shortName = util::fitWidth(name, room / scale, size);
  names_[seat] = place(label(shortName, size, color)).anchor(Anchor::Left).at(at).scale(scale).in(boxOf(seat));
  if (teamOf(seat) == MY_TEAM) lineUpOwnNames();
  if (bankerMark_ && seat == outcome_.record().bankerSeat) bankerMark_->setPosition(bankerSpot(seat));
}

void ResultTeams::lineUpOwnNames() {
  // The own team's two names begin at one place; where a long one starts further out, the other moves with it.
  Label* pair[] = {names_[slotOf(ViewSeat::Self)], names_[slotOf(ViewSeat::Partner)]};
  if (!pair[0] || !pair[1]) return;
  for (const ViewSeat seat : {ViewSeat::Self, ViewSeat::Partner})
    if (!markRow(slotOf(seat)).pictures.empty()) return;
  const float start = std::min(pair[0]->x(), pair[1]->x());
  for (Label* name : pair) name->setX(start);
  const int banker = outcome_.record().bankerSeat;
  if (bankerMark_ && isSeat(banker) && teamOf(banker) == MY_TEAM) bankerMark_->setPosition(bankerSpot(banker));
}

float ResultTeams::nameStart(int seat, const MarkRow& marks) const {
  // The own team's marks stand before the names; where they are pushed in from the rim, the names move along.
  if (teamOf(seat) == MY_TEAM) return SEATS[seat].name.x + marks.shift;
  // The other team's level stands before its names, and the banker mark between the two.
  const BANK_TEAM team = teamOf(seat);
  const Label* face = faceLabels_[team];
  float start = face->x() + widestFace(team) * face->scaleX() / 2 + NAME_GAP;
  if (bankerMark_) start += bankerMark_->width() * BANKER_SCALE + BANKER_GAP;
  return std::max(SEATS[seat].name.x, start);
}

float ResultTeams::nameRoom(int seat, float nameX, const MarkRow& marks) const {
  if (teamOf(seat) != MY_TEAM) {
    const float end = marks.pictures.empty() ? BOX.width - BOX_RIM : marks.inner;
    return end - NAME_GAP - nameX;
  }
  // The own team's level stands after its names, and the banker mark beside the name of who banks or banks next.
  const Label* face = faceLabels_[MY_TEAM];
  float end = face->x() - widestFace(MY_TEAM) * face->scaleX() / 2 - NAME_GAP;
  const ZZGAMERESULT& record = outcome_.record();
  if (bankerMark_ && (seat == record.bankerSeat || seat == record.nextBankerSeat))
    end -= BANKER_GAP + bankerMark_->width() * BANKER_SCALE;
  return end - nameX;
}

ResultTeams::MarkRow ResultTeams::markRow(int seat) const {
  const bool mine = teamOf(seat) == MY_TEAM;
  const float outwards = mine ? -1 : 1;
  const ZZGAMERESULTITEM item = outcome_.item(seat);
  MarkRow row{.inner = SEATS[seat].props.x};
  float edge = SEATS[seat].props.x;
  Point bustAt = SEATS[seat].bust;
  for (std::size_t n = 0; n < item.props.size(); ++n) {
    if (!outcome_.isShowProp(seat, item.props[n])) continue;
    const char* picture = item.props[n] == PropId::DoubleScore ? "icon/icon_result_prop_double_record.png"
                                                               : "icon/icon_result_prop_amulet.png";
    const float x = edge + 2 * outwards * n;
    row.pictures.push_back({picture, {x, SEATS[seat].props.y}});
    edge = x + outwards * sprite(picture)->width();
    bustAt = {edge + 2 * outwards, SEATS[seat].props.y};
  }
  if (item.isBust) {
    row.pictures.push_back({BUST_MARK, bustAt});
    if (row.pictures.size() == 1) row.inner = bustAt.x;
    edge = bustAt.x + outwards * sprite(BUST_MARK)->width();
  }
  // A row that would reach over the box's rim is pushed back in, towards the name.
  const float over = mine ? BOX_RIM - edge : edge - (BOX.width - BOX_RIM);
  if (over > 0) row.shift = -outwards * over;
  row.inner += row.shift;
  for (auto& mark : row.pictures) mark.second.x += row.shift;
  return row;
}

Point ResultTeams::bankerSpot(int seat) const {
  const Label* name = names_[seat];
  if (!name) return SEATS[seat].banker;
  // Beside the name, on the side of the other team, whatever its length.
  const float reach = BANKER_GAP + bankerMark_->width() * BANKER_SCALE / 2;
  const Point beside = teamOf(seat) == MY_TEAM ? Point(name->x() + name->box().width + reach, name->y())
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
  const Point anchor = teamOf(seat) == MY_TEAM ? Anchor::Right : Anchor::Left;
  for (const auto& [picture, at] : markRow(seat).pictures) {
    Node* mark = place(sprite(picture)).anchor(anchor).at(at).in(boxOf(seat));
    if (pop && picture == std::string_view(BUST_MARK))
      place(mark).scale(2).hidden().run(act::sequence(act::delay(2), act::show(), act::scaleTo(0.2, 1)));
  }
}

void ResultTeams::onLevelAnimation() {
  const ZZGAMERESULT& record = outcome_.record();
  const bool passes = outcome_.bankPassesOver();
  const BANK_TEAM team = teamOf(passes ? record.nextBankerSeat : record.bankerSeat);
  if (team == NO_TEAM) return;

  const CARD_FACE from = faces_[team];
  const std::int64_t to = countUpEnd(from, passes ? record.otherFace : record.bankerFace);
  const auto show = [text = faceLabels_[team]](float count) {
    text->setText(countedFaceName(static_cast<std::int64_t>(count)));
  };
  run(act::after(2, act::tween(0.5, static_cast<float>(from), static_cast<float>(to), show)));
}

const std::string& ResultTeams::faceShown(BANK_TEAM team) const { return faceLabels_[team]->text(); }

ViewSeat ResultTeams::bankerMarkBeside() const {
  if (!bankerMark_ || bankerMark_->hasActions()) return ViewSeat::None;
  for (const ViewSeat seat : VIEW_SEATS)
    if ((bankerSpot(slotOf(seat)) - bankerMark_->position()).length() < 1) return seat;
  return ViewSeat::None;
}

void ResultTeams::showNewLevel() {
  const ZZGAMERESULT& record = outcome_.record();
  const bool passes = outcome_.bankPassesOver();
  const BANK_TEAM team = teamOf(passes ? record.nextBankerSeat : record.bankerSeat);
  if (team == NO_TEAM) return;
  faceLabels_[team]->setText(countedFaceName(countUpEnd(faces_[team], passes ? record.otherFace : record.bankerFace)));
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
