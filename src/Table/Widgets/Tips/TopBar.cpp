/*
 * Builds a small plate with the time of day and a battery gauge. Both parts fill themselves in on
 * construction and then refresh every 60 seconds on schedules of their own, started when they
 * enter the scene.
 */
#include "Table/Widgets/Tips/TopBar.h"

#include <fmt/format.h>

#include "Core/Bridge/PlatformFunction.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Views.h"

using namespace engine;

namespace {
constexpr float REFRESH_SECONDS = 60;
}

CurrentTime::CurrentTime(float fontSize, Color color) : Label("", fontSize) {
  setColor(color);
  // The first scheduled update comes a full minute after entering, so the text is set here
  // already.
  onUpdate();
}

void CurrentTime::onEnter() { schedule(&CurrentTime::onUpdate, REFRESH_SECONDS); }

void CurrentTime::onUpdate() {
  const std::tm now = engine::clock().localTime();
  setText(fmt::format("{:02}:{:02}", now.tm_hour, now.tm_min));
}

Battery::Battery() {
  place(sprite("game/bg_battery_frame.png")).anchor(Anchor::Left).in(this);
  level_ = place(create<ProgressTimer>("game/bg_battery_one.png")).at(15, 0).in(this);
  onUpdateTime();
}

void Battery::onEnter() { schedule(&Battery::onUpdateTime, REFRESH_SECONDS); }

void Battery::onUpdateTime() { showLevel(PlatformFunction::getBatteryLevel() * 100); }

void Battery::showLevel(float percent) {
  // Ordered from the highest threshold down, as the first match wins: 70 misses 85, reaches 60 and
  // shows as 75.
  constexpr std::pair<float, float> steps[] = {{85, 100}, {60, 75}, {35, 50}, {10, 25}};
  for (const auto& [least, shown] : steps) {
    if (percent >= least) return level_->setPercent(shown);
  }
}

TopBar::TopBar() : Node({125, 28}) {
  place(nineSlice("bg/bg_time.png", size(), {16.5, 13.5, 1, 1})).centeredIn(this);
  place(create<CurrentTime>(20, Color::White)).at(41, 14).in(this);
  place(create<Battery>()).at(80, 14).in(this);
}
