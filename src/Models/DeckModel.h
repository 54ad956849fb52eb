// The cards selected in the own hand.
#pragma once

#include <vector>

#include "Core/Model.h"

// Holds one list, emptied alike by init, destroy and reset. The getter returns a copy, so a change
// needs setSelectSeqs, which replaces the whole list.
class DeckModel : public Model {
 public:
  DeckModel() : Model("DeckModel") {}

  void init() override { reset(); }
  void destroy() override { reset(); }
  void reset() override { selectSeqs_.clear(); }

  std::vector<int> getSelectSeqs() const { return selectSeqs_; }
  void setSelectSeqs(const std::vector<int>& value) { selectSeqs_ = value; }

 private:
  std::vector<int> selectSeqs_;
};
