// Numbers cut from one picture of the ten digits, each digit set as tightly as its shape allows.
#pragma once

#include <array>
#include <string>

#include "Platform/Engine/Scene/Node.h"

class AtlasDigit {
 public:
  struct Metrics {
    float padding = 0;
    float width = 0;
  };

  AtlasDigit(std::string atlas, engine::Size itemSize, const std::array<Metrics, 10>& metrics)
      : atlas_(std::move(atlas)), itemSize_(itemSize), metrics_(metrics) {}

  /// 0 has no digits, and gives an empty node.
  RefPtr<engine::Node> getNumberNode(unsigned number) const;

 private:
  std::string atlas_;
  engine::Size itemSize_;
  std::array<Metrics, 10> metrics_;
};
