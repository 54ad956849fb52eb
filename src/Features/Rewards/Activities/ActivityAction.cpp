/*
 * Picks by content type where an activity leads and reads `content` to match: as a number for an
 * inner link, otherwise as text handed on unchanged. It keeps no state, so the same activity can
 * be carried out again at will.
 */
#include "Features/Rewards/Activities/ActivityAction.h"

#include <charconv>

#include "Core/Bridge/PlatformFunction.h"
#include "Core/EventWrapper.h"
#include "Core/ScreenRequests.h"
#include "Models/Config/GameConfig.h"
#include "Net/Web/X5/X5WebViewUtil.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/LinkEvents.h"

namespace activity {

namespace {

/// The link's kind as the content writes it; a text that is no number is no kind.
std::optional<int> kindOf(const std::string& content) {
  int kind = 0;
  // Reads the leading digits: "12" gives 12, while an empty text, "abc" or a number too large for
  // an int gives nothing.
  const auto [end, error] = std::from_chars(content.data(), content.data() + content.size(), kind);
  if (error != std::errc() || end == content.data()) return std::nullopt;
  return kind;
}

}  // namespace

void carryOut(const ZZHALLACTIVITY& activity, const std::string& title) {
  switch (activity.contenttype) {
    case ACTIVITY_CONTENT::InnerLink: {
      const std::optional<int> kind = kindOf(activity.content);
      // The kind is checked before the cast below, so a kind that this build does not know ends in
      // the toast and no link event is sent.
      if (!kind || !config::checkInnerType(*kind)) return showToast(TOO_OLD);
      dispatchEvent(EVT_INNER_LINK, ZZINNERLINK{.type = static_cast<INNER_TYPE>(*kind),
                                                .param = activity.fstlevel,
                                                .count = activity.sndlevel,
                                                .text = activity.extra});
      return;
    }
    case ACTIVITY_CONTENT::Browser:
      return PlatformFunction::openURL(activity.content);
    case ACTIVITY_CONTENT::WebView:
      return dispatchEvent(NTF_WEBVIEW_SHOW, {activity.content, title});
    case ACTIVITY_CONTENT::CoinShop:
      return X5WebViewUtil::getInstance()->login(activity.content);
    case ACTIVITY_CONTENT::None:
      return;
  }
}

}  // namespace activity
