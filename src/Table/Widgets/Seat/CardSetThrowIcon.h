// The badge under a throw that counts its tractors, or else its pairs.
#pragma once

#include "Platform/Engine/Scene/Node.h"
#include "Records/Cards.h"

/// Empty for any other play.
class CardSetThrowIcon : public engine::Node {
 public:
  explicit CardSetThrowIcon(const ZZCARDSET& cardSet);
};
