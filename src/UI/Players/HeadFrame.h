// The decoration round the head of a player who holds a ranking title.
#pragma once

#include "Platform/Engine/Scene/Node.h"

/// The frame is centred on the node's position.
class HeadFrame : public engine::Node {
 public:
  /// Kinds 1 to 3 are the stars of charm, of signing in and of winning; any other shows nothing.
  HeadFrame(int kind, engine::Size headSize);

  void updateHeadFrame(int kind);
  /// The scale at which a picture covers the head and its margin.
  float getFitScale(engine::Size picture) const;

 private:
  engine::Size headSize_;
};
