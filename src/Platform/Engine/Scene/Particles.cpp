/*
 * Simulates short-lived pictures whose ranges, rate and colours are read from a description. A
 * timer set on entering the scene calls `advance`, which cuts the elapsed time into pieces; for
 * each, `move` emits what is due, moves the particles and drops those past their life. `paint`
 * works out size, turn and colour from a particle's age, so none of these is stored. Positions are
 * in the node's own space, so particles in flight follow the node when it moves.
 */
#include "Platform/Engine/Scene/Particles.h"

#include <numbers>

#include "Platform/Engine/Base/Random.h"
#include "Platform/Engine/Graphics/Assets.h"
#include "Platform/Engine/Graphics/Description.h"
#include "Platform/Engine/Graphics/DrawList.h"
#include "Platform/Engine/Host/Director.h"

namespace engine {
namespace {

constexpr float DEGREE = std::numbers::pi_v<float> / 180;
/// Of the frames in one call, the most that are worked out one by one.
constexpr int MOST_PIECES = 30;

float drawFrom(const Value& range) { return random().real(pairOf(range).x, pairOf(range).y); }

Color blend(Color from, Color to, float share) {
  auto mix = [share](int a, int b) { return static_cast<int>(std::lerp(a, b, share)); };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace

Particles::Particles(std::string_view path)
    : description_(assets().description(path)), picture_(assets().picture(description_["picture"].asString())) {}

void Particles::onEnter() { schedule(&Particles::advance); }

void Particles::restart() {
  if (!particles_.empty()) changed();
  particles_.clear();
  time_ = owed_ = 0;
  emitting_ = true;
}

void Particles::emit() {
  // Halved because it is the full extent: a spread of (40, 10) starts particles up to 20 to either
  // side of the node's origin and up to 5 above or below it.
  Point spread = pairOf(description_["spread"]) / 2;
  float angle = drawFrom(description_["angle"]) * DEGREE;
  particles_.push_back({.position = {random().real(-spread.x, spread.x), random().real(-spread.y, spread.y)},
                        .velocity = Point(std::cos(angle), std::sin(angle)) * drawFrom(description_["speed"]),
                        .spin = drawFrom(description_["spin"]) * DEGREE,
                        .life = drawFrom(description_["life"])});
}

void Particles::advance(float seconds) {
  const bool hadParticles = !particles_.empty();
  // Out of sight it is called seldom, and keeps a frame's pace all the same, so that nothing flies in a bunch when
  // it is shown again.
  const int pieces = std::clamp(static_cast<int>(std::ceil(seconds / Director::FRAME_SECONDS - 0.01f)), 1, MOST_PIECES);
  // A call of 2.5 frames makes 3 pieces. Past `MOST_PIECES` frames the pieces grow longer instead
  // of more numerous, so no time is lost.
  for (int piece = 0; piece < pieces; ++piece) move(seconds / static_cast<float>(pieces));
  // The call in which the last particle goes counts as a change too, or the old drawing would
  // stay.
  if (hadParticles || !particles_.empty()) changed();
  if (removesWhenDone_ && !emitting_ && particles_.empty()) return remove();
  if (!isShown() || (!hadParticles && particles_.empty())) scheduler().firedQuietly();
  // A source that never ends is ambience.
  if (description_["duration"].asFloat() < 0 && emitting_) scheduler().firedAmbiently();
}

void Particles::move(
    float seconds) {  // An endless source keeps about `count` particles alive; a timed one emits that many in all.
  const float duration = description_["duration"].asFloat();
  const float period = duration < 0 ? pairOf(description_["life"]).y : duration;
  // Fractions carry over: with a count of 50, a period of 2 and pieces of 0.02 seconds, 0.5 is
  // owed each time, so every second piece emits one. With `seconds` in the divisor, no piece adds
  // more than `count`, and a duration of 0 does not divide by zero.
  if (emitting_) owed_ += description_["count"].asFloat() * seconds / std::max({period, seconds, 1e-3f});
  for (; owed_ >= 1; --owed_) emit();
  time_ += seconds;
  // Comes after the emission, so that a duration of 0 still emits in its first piece.
  if (duration >= 0 && time_ >= duration) stop();

  const Point gravity = pairOf(description_["gravity"]);
  for (Particle& particle : particles_) {
    particle.velocity += gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
  }
  // Since this follows the ageing, a particle with a life of 0 is gone before `paint` could divide
  // by it, and the share there stays below 1.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::paint(DrawList& list, const Pen& pen) {
  const ValueList& colors = description_["colors"].asList();
  const Color first = colors.empty() ? Color::White : colorOf(colors.front());
  const Color last = colors.empty() ? Color::White : colorOf(colors.back());
  const Point sizes = pairOf(description_["size"]);
  Pen own = pen;
  own.additive = description_["additive"].asBool();
  for (const Particle& particle : particles_) {
    float share = particle.age / particle.life, turn = particle.spin * particle.age;
    // The quad is a unit square about its centre, so the length of this axis is the particle's
    // size: 15 at half its life when the sizes are 20 and 10.
    Point across = Point(std::cos(turn), -std::sin(turn)) * std::lerp(sizes.x, sizes.y, share);
    own.transform = pen.transform * Transform{across, {-across.y, across.x}, particle.position};
    own.color = tinted(blend(first, last, share), pen.color);
    list.addQuad(own, picture_.texture, {-0.5, -0.5, 1, 1}, picture_.region);
  }
}

}  // namespace engine
