// The base of the models, which hold all state that more than one view or controller needs.
#pragma once

#include <string>

#include "Core/EventWrapper.h"

class Model : public EventWrapper {
 public:
  explicit Model(std::string name) : name_(std::move(name)) {}

  /// Called once, right after creation; the models created earlier may be used.
  virtual void init() {}
  virtual void destroy() {}
  /// Returns to the empty state, as at a logout.
  virtual void reset() {}

  const std::string& getName() const { return name_; }

 private:
  std::string name_;
};
