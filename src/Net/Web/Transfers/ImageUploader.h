// Posts the bytes of a picture: the player's own avatar.
#pragma once

#include <string>

#include "Records/Event.h"

struct ZZIMGUPLOAD;

class ImageUploader {
 public:
  static ImageUploader* getInstance();

  /// Announces the answer with `event`; its code is -10 when there is no usable one.
  void upload(std::string bytes, const std::string& url, Event<ZZIMGUPLOAD> event) const;
};
