/*
 * Shows two rows of levels, trump and banker colour beside a score that can settle late. faces_ is
 * indexed by team and by CAMP alike, which ties the order of its rows to both. Callers push new
 * values in, while the info strip below reads the game and room models itself. clear() readies the
 * panel for the next hand and also cancels score changes that are still waiting.
 */
#include "Table/Widgets/Panels/GameFacePanel.h"

#include <fmt/format.h>

#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/OfflineModel.h"
#include "Models/RoomModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Names.h"

using namespace engine;

namespace {

constexpr const char* PLAIN_FONT = "txt/fnt_white_9.fnt";
constexpr const char* BANKER_FONT = "txt/fnt_yellow_8.fnt";
constexpr float TEXT_SCALE = 1.2;

/// How a run of consecutive games ends.
constexpr int UP_TO_FACE = 1, NUMBER_OF_GAMES = 2;

// The range test also guards the array index; a level outside 2 to A reads "-".
const char* faceName(CARD_FACE face) { return face >= FACE_2 && face <= FACE_A ? game::FACE_NAMES[face] : "-"; }

/// Five or ten points short of what the defenders need.
bool isCloseToWinning(int score, bool offlinePlayType) {
  // The offline model is asked only when offlinePlayType is set; otherwise the general play type
  // decides alone.
  const bool oneDeck = models().getPlayType() == PLAYTYPE::OneSet ||
                       (offlinePlayType && models().getOfflineModel()->getOfflinePlayType() == PLAYTYPE::OneSet);
  // With one deck 30 and 35 count as close, otherwise 70 and 75. A score beyond the line, such as
  // 80, does not.
  const int line = oneDeck ? 35 : 75;
  return score == line || score == line - 5;
}

}  // namespace

GameFace::GameFace(CAMP camp)
    : side_(place(styledLabel(camp == CAMP::Own ? "我方" : "对方", PLAIN_FONT)).at(32, 0).in(this)),
      face_(place(styledLabel("-", PLAIN_FONT)).at(78, 0).in(this)),
      suitHolder_(place(group()).at(113, 0).scale(0.65).in(this)) {}

void GameFacePanel::drawScoresAhead() const { score_->drawAhead("0123456789"); }

void GameFace::setFace(CARD_FACE face) { face_->setText(faceName(face)); }

// The old suit goes first, so a value outside the range, as setSuit() passes for the other row,
// simply leaves the place empty.
void GameFace::setMainSuit(CARD_SUIT suit) {
  suitHolder_->removeChildren();
  if (suit >= SUIT_DIAMOND && suit <= SUIT_BIG_JOKER) suitHolder_->add(sprite(fmt::format("card_main_{}.png", suit)));
}

void GameFace::setBanker(bool banker) {
  for (Label* text : {side_, face_}) text->setStyle(banker ? BANKER_FONT : PLAIN_FONT);
}

// The font is the only record of the banker's side, so the two fonts have to stay different.
bool GameFace::showsBanker() const { return face_->style() == BANKER_FONT; }

GameFacePanel::GameFacePanel(const TableMode& mode) : Node({223, 105}), mode_(mode) {
  place(nineSlice("game/bg_face_panel.png", size(), {17.5, 17.5, 1, 1})).centeredIn(this);
  place(sprite("icon/icon_score_seperate.png")).at(86, height() / 2).in(this);
  // Own has to come first: team 0 and CAMP::Own both index element 0.
  faces_ = {place(create<GameFace>(CAMP::Own)).at(2, 77).scale(TEXT_SCALE).in(this),
            place(create<GameFace>(CAMP::Opponent)).at(2, 28).scale(TEXT_SCALE).in(this)};
  place(styledLabel("得分", PLAIN_FONT)).at(189, 77).in(this);
  score_ = place(styledLabel("0", PLAIN_FONT)).at(189, 30).scale(TEXT_SCALE).in(this);

  infoGround_ =
      place(nineSlice("common/bg_nick_rect_gray.png", {180, 43})).anchor(Anchor::Left).at(0, -24).hidden().in(this);
  info_ = place(label("", 24)).anchor(Anchor::Left).at(18, infoGround_->height() / 2).in(infoGround_);
}

// Gives null for a value that is neither 0 nor 1, such as NO_TEAM, so callers have to allow for
// it.
GameFace* GameFacePanel::row(BANK_TEAM team) const { return team == 0 || team == 1 ? faces_[team] : nullptr; }

void GameFacePanel::setFaces(const ZZFACES& faces) {
  faces_[0]->setFace(faces.faceTeamA);
  faces_[1]->setFace(faces.faceTeamB);
}

// At most one row carries the suit. For NO_TEAM row() is null and matches neither, which clears
// both.
void GameFacePanel::setSuit(BANK_TEAM team, CARD_SUIT suit) {
  for (GameFace* face : faces_) face->setMainSuit(face == row(team) ? suit : SUIT_NONE);
}

// Only switches a row on. The other row keeps its colour until clear() takes it from both, so
// clear() belongs before a new banker.
void GameFacePanel::setBanker(BANK_TEAM team) {
  if (GameFace* face = row(team)) face->setBanker(true);
}

void GameFacePanel::clear() {
  for (GameFace* face : faces_) face->setBanker(false);
  setSuit(NO_TEAM, SUIT_NONE);
  // Drops settlings still waiting, which would otherwise write into the new hand, and a warning
  // caught in mid-swing. Colour and scale are then put back by hand.
  score_->stopActions();
  place(score_).color(Color::White).scale(TEXT_SCALE);
  setScore(0, false);
}

// An animated change records its target at once but leaves the text alone for 0.9 seconds. Several
// can wait side by side, as none cancels another.
void GameFacePanel::setScore(int score, bool animate) {
  targetScore_ = score;
  if (animate) return score_->run(act::after(0.9, [this, score] { settleScore(score); }));
  shownScore_ = score;
  score_->setText(std::to_string(score));
}

// Say 60 is shown without the one-deck rule, and 70 and then 75 are asked for half a second apart.
// The first settling writes 75, warns and stores 70 as shown; the second finds 75 against 70 and
// warns again.
void GameFacePanel::settleScore(int score) {
  score_->setText(std::to_string(targetScore_));
  if (targetScore_ != shownScore_ && isCloseToWinning(targetScore_, mode_.offlinePlayType))
    scoreWarningAnim();
  else
    score_->setColor(Color::White);
  // A later change that is still on its way settles again, and warns again when it is close to winning.
  shownScore_ = score;
}

// Two swells of 0.6 seconds each, ending at TEXT_SCALE, the score's normal size. The red stays
// until a settling that does not warn, or clear(), turns it white.
void GameFacePanel::scoreWarningAnim() {
  score_->setColor({255, 64, 64});
  score_->run(act::repeat(2, act::sequence(act::eased(ease::in(0.5), act::scaleTo(0.4, 1.5)),
                                           act::eased(ease::out(0.5), act::scaleTo(0.2, TEXT_SCALE)))));
}

void GameFacePanel::setOneByOneInfo() {
  if (!models().getRoomModel()->isOneByOne()) return;
  const ZZONEBYONESCHEDULE schedule = models().getGameModel()->getOneByOneSchedule();
  if (schedule.oneByOneType == NUMBER_OF_GAMES)
    showInfo(fmt::format("连打{}局结束", schedule.totalGames));
  else
    showInfo(schedule.oneByOneType == UP_TO_FACE ? fmt::format("连打过{}结束", faceName(schedule.endFace)) : "");
}

void GameFacePanel::setPracticeSchedule() {
  showInfo(fmt::format("局数：{}/{}", models().getGameModel()->getContinueNum(),
                       models().getRoomModel()->getCurrentRoomInfo().game_levels));
}

void GameFacePanel::showInfo(std::string text) {
  info_->setText(std::move(text));
  // The text starts at 18 and gets the same margin on the right: 120 wide keeps the strip at 180,
  // 200 wide stretches it to 236.
  place(infoGround_).size(std::max(180.f, info_->width() + 36), infoGround_->height()).visible(true);
}
