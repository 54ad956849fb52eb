// The entries of the activity centre and of the hall's panel.
#pragma once

#include <string>
#include <vector>

#include "Records/Web/WebResult.h"

/// What a tap on an entry does with its `content`.
enum class ACTIVITY_CONTENT { None = 0, WebView = 1, InnerLink = 2, Browser = 3, CoinShop = 4 };

struct ZZHALLACTIVITY {
  ACTIVITY_CONTENT contenttype = ACTIVITY_CONTENT::None;
  std::string content;
  std::string url;  ///< Of the picture.

  // The parameters of an inner link.
  int fstlevel = 0;
  int sndlevel = 0;
  std::string extra;
};

struct ZZACTIVITYINFO : ZZHALLACTIVITY {
  int id = 0;
  std::string title;
};

struct ActivityInfoResult : WebResult {
  int popupid = 0;  ///< The activity to show first.
  int popup = 0;    ///< Not 0 when the centre is to open by itself.
  std::vector<ZZACTIVITYINFO> activityinfo;
  std::vector<ZZHALLACTIVITY> hallshowinfo;
  std::vector<ZZHALLACTIVITY> recommendinfo;
};
