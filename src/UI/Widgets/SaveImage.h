// Puts a picture of the screen into the photo album and tells the player how that went.
#pragma once

#include "Core/EventWrapper.h"

namespace engine {
class Node;
}

class SaveImage : public EventWrapper {
 public:
  SaveImage();
  static SaveImage* getInstance();

  /// Without a node, the whole scene.
  void saveImage(engine::Node* node = nullptr);
};
