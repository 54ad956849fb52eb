/*
 * Plays one thrown prop from a table of looks, where a style is the row number counted from 1.
 * execute stores the end points and calls show, which creates the flight and landing animations
 * together and runs the timed steps on the flight node. Those steps end in cleanFirst and land;
 * land then runs its own sequence on the landing node, through shake to cleanSecond, which removes
 * the layer. The timings of a look therefore add up: the kiss lasts 1.2 + 1.0 + 0.4 + 1.35 = 3.95
 * s.
 */
#include "Features/Social/Expressions/CIExpression.h"

#include <algorithm>

#include "Core/AppView.h"
#include "Core/Bridge/PlatformFunction.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "Platform/Engine/Base/Shared.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Platform/Engine/Views.h"

using namespace engine;

/// Scales are of the fit scale; a super throw flies half as large again and lands three times as large.
struct ThrowLook {
  // Code tests AtStart and OnLanding only. The other two sounds are played by the brick and cock
  // branches, so a row using them needs the matching flag.
  enum class Sound { AtStart, OnLanding, AfterLanding, InBrickStep };

  int propId;
  const char* flight;
  const char* flightMovement;  // null: the first movement, looping as made
  // Divided by USUAL_RATE to give the speed: 15 plays at half speed, 30 as made. The landing's
  // speed is not touched.
  float flightRate;
  const char* landing;
  const char* landingMovement;
  float flightScale;
  float landingScale;
  // Seconds the prop stays at the thrower before it moves off.
  float waitBefore;
  float flightSeconds;
  const char* sound;
  Sound soundAt;
  // Seconds from the landing to the shake; landingHold then runs before the layer goes. An
  // ordinary throw waits just as long without shaking.
  float landingDelay;
  float landingHold;
  float shakeStrength;
  bool growsBeforeFlight = false;  // the slipper
  bool brick = false;              // a sprite spins along the curve in place of the flight
  bool cock = false;               // the landing shows at the target for the whole flight
};

namespace {

constexpr float SUPER_FLIGHT = 1.5f, SUPER_LANDING = 3;
constexpr float BRICK_SCALE = 0.8f, BRICK_TURN = 1080;
constexpr float COCK_SOUND_DELAY = 0.3f;
constexpr float SHAKE_SECONDS = 0.5f;
/// The package's movements are timed for the usual rate; the kiss and the rose fly slower.
constexpr float USUAL_RATE = 30;

using Sound = ThrowLook::Sound;

/// By style, from 1.
constexpr ThrowLook LOOKS[] = {
    {1015, "action/feiwen_shang.xml", nullptr, 15, "action/feiwen_xia.xml", nullptr, 1, 1, 1.2f, 1.0f,
     "music/intexp/kiss.mp3", Sound::AtStart, 0.4f, 1.35f, 5},
    {1016, "action/rengzhuantou_shang.xml", nullptr, 30, "action/rengzhuantou_xia.xml", nullptr, 1, 1, 0.5f, 1.0f,
     "music/intexp/brick.mp3", Sound::InBrickStep, 0.5f, 1.9f, 7, false, true},
    {1002, "action/bomb2.xml", "bomb1", 30, "action/bomb2.xml", "bomb2", 1, 1, 0.4f, 1.0f, "music/intexp/bomb.mp3",
     Sound::OnLanding, 0.5f, 1.8f, 7},
    {1003, "action/slipper.xml", "xiezi1", 30, "action/slipper.xml", "xiezi2", 0.85f, 0.85f, 0.6f, 0.3f,
     "music/intexp/slipper.mp3", Sound::OnLanding, 0.5f, 4.1f, 7, true},
    {1004, "action/rose.xml", "flower1", 5, "action/rose.xml", "flower2", 1, 1, 0.4f, 1.0f, "music/intexp/rose.mp3",
     Sound::OnLanding, 0.5f, 2.22f, 7},
    {1005, "action/chook.xml", "chook1", 30, "action/chook.xml", "chook2", 1, 1, 0.6f, 1.0f, "music/intexp/cock.mp3",
     Sound::AfterLanding, 0.5f, 2.0f, 7, false, false, true},
};
// Taken from the table, so a new row is picked up by both the lookup and the range check. Rows
// must keep their order, because the position is the style.
constexpr int STYLE_COUNT = static_cast<int>(std::size(LOOKS));

void play(Animation& animation, const char* movement) {
  movement ? animation.play(movement, Animation::Looping::Once) : animation.playIndex(0);
}

}  // namespace

// Prop 1003 is in the fourth row, so it gives style 4.
int CIntExpStyleFactory::getStyleByID(unsigned propId) {
  for (int style = 1; style <= STYLE_COUNT; ++style)
    if (static_cast<unsigned>(LOOKS[style - 1].propId) == propId) return style;
  return -1;
}

CIExpressionManager* CIExpressionManager::sharedManager() { return &shared<CIExpressionManager>(); }

RefPtr<CIExpression> CIExpressionManager::getIExpression(int style) const {
  if (style < 1 || style > STYLE_COUNT) return nullptr;
  return create<CIExpression>(LOOKS[style - 1]);
}

// look_ is a reference, so the look must outlive the layer; the rows of LOOKS last for the whole
// program.
CIExpression::CIExpression(const ThrowLook& look) : look_(look) {}

void CIExpression::execute(Point from, Point to) { execute(from, to, false); }

void CIExpression::execute(Point from, Point to, bool super) {
  // Stored before show, because the brick step reads them from the layer when it runs later.
  from_ = from;
  to_ = to;
  super_ = super;
  show(from, to, super);
}

Action CIExpression::moveWithParabola(float seconds, Point from, Point to) {
  // Sets the point the curve bends towards. From (100, 100) to (500, 300), x is 100 + 450 * 0.3 =
  // 235 and y is 100 + 350 * 0.5 + 200 = 475. With equal x values the point moves aside instead,
  // or the prop would go straight up and down.
  const float x = from.x == to.x ? from.x - 250 * fitScale() : from.x + (to.x + 50 - from.x) * 0.3f;
  const float y = from.y + (to.y + 150 - from.y) * 0.5f + 200;
  return act::bezierTo(seconds, from, {x, y}, to);
}

void CIExpression::show(Point from, Point to, bool super) {
  const float fit = fitScale();
  const float flightScale = look_.flightScale * (super ? SUPER_FLIGHT : 1);
  const float landingScale = look_.landingScale * (super ? SUPER_LANDING : 1);
  if (look_.soundAt == Sound::AtStart) util::MusicUtil::PlayEffectMusic(look_.sound);

  flight_ = place(create<Animation>(look_.flight)).at(from).scale(fit * flightScale).in(this);
  flight_->setSpeed(look_.flightRate / USUAL_RATE);
  // The brick sprite is added after the landing, so that style's landing gets a higher z.
  landing_ = place(create<Animation>(look_.landing)).at(to).scale(fit * landingScale).z(look_.brick ? 1 : 0).in(this);
  landing_->setVisible(look_.cock);
  if (look_.cock) play(*landing_, look_.landingMovement);

  std::vector<Action> steps;
  if (look_.growsBeforeFlight) steps.push_back(act::scaleTo(0.13f, fit));
  steps.push_back(act::delay(look_.waitBefore));
  if (look_.brick) {
    brick_ = place(sprite("icon/icon_zhuantou_mohu.png"))
                 .at(from)
                 .scale(fit * BRICK_SCALE * (super ? SUPER_FLIGHT : 1))
                 .hidden()
                 .in(this);
    steps.push_back(act::call([this] {
      util::MusicUtil::PlayEffectMusic(look_.sound);
      brick_->setVisible(true);
      flight_->setVisible(false);
      brick_->run(act::spawn(act::rotateBy(look_.flightSeconds, BRICK_TURN),
                             moveWithParabola(look_.flightSeconds, from_, to_)));
    }));
    // The curve runs on brick_, not on the node that holds these steps, so the sequence has to
    // wait the same time before landing.
    steps.push_back(act::delay(look_.flightSeconds));
  } else {
    steps.push_back(moveWithParabola(look_.flightSeconds, from, to));
  }
  steps.push_back(act::call([this] { cleanFirst(); }));
  steps.push_back(act::call([this] { land(); }));
  flight_->run(act::sequence(std::move(steps)));
  play(*flight_, look_.flightMovement);
}

// The flight is hidden, not removed, since it is still running the sequence that calls land next.
void CIExpression::cleanFirst() {
  (look_.brick ? static_cast<Node*>(brick_) : flight_)->setVisible(false);
  landing_->setVisible(true);
}

void CIExpression::land() {
  if (look_.cock) {
    // This must come before the run at the end of the method, or it would stop the closing
    // sequence too.
    landing_->stopActions();
    landing_->play("chook3", Animation::Looping::Once);
    // An empty node serves as the timer; the sound is captured by value, so the call doesn't need
    // the layer.
    place(group())
        .run(
            act::after(COCK_SOUND_DELAY, act::call([sound = look_.sound] { util::MusicUtil::PlayEffectMusic(sound); })))
        .in(this);
  } else {
    if (look_.soundAt == Sound::OnLanding) util::MusicUtil::PlayEffectMusic(look_.sound);
    play(*landing_, look_.landingMovement);
  }
  landing_->run(act::sequence(act::delay(look_.landingDelay), act::call([this] { shake(); }),
                              act::delay(look_.landingHold), act::call([this] { cleanSecond(); })));
}

// The setting governs the platform call alone; a super throw shakes the screen either way. That
// action runs on the layer container, so it doesn't depend on this layer staying.
void CIExpression::shake() {
  if (!super_) return;
  if (util::MusicUtil::is_effect_shake_on()) PlatformFunction::shake();
  if (Node* screen = AppView::getInstance()->getLayerContainer())
    screen->run(act::shake(SHAKE_SECONDS, look_.shakeStrength * fitScale()));
}

void CIExpression::cleanSecond() { remove(); }
