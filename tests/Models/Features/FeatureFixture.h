// The fixture for the features' models: a run with all models and a logged-in player.
#pragma once

#include <gmock/gmock.h>

#include "Core/EventWrapper.h"
#include "Models/AppModel.h"
#include "Models/UserModel.h"
#include "Support/RunTest.h"

class FeatureModelTest : public support::RunTest {
 protected:
  static constexpr std::uint64_t ME = 5'000'000'001;

  FeatureModelTest() {
    models().initialize();
    models().getUserModel()->setMyUserId(ME);
  }

  static void pass(int seconds) { engine::clock().set(engine::clock().seconds() + seconds); }
};

/// Counts an event for as long as it lives.
class EventCounter : EventWrapper {
 public:
  explicit EventCounter(Event<> event) {
    addEventListener(event, [this] { ++count; });
  }
  int count = 0;
};

template <class List, class Field>
auto column(const List& list, Field field) {
  std::vector<std::decay_t<std::invoke_result_t<Field, typename List::value_type>>> values;
  for (const auto& row : list) values.push_back(std::invoke(field, row));
  return values;
}
