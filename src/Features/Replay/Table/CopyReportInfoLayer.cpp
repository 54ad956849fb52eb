/*
 * Shows the details of the current replay and copies them as a report. The constructor reads the
 * replay once into four strings, and both the labels and reportText use these, so the copied text
 * matches what the player sees.
 */
#include "Features/Replay/Table/CopyReportInfoLayer.h"

#include <fmt/format.h>

#include "Core/Bridge/PlatformFunction.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/ScreenRequests.h"
#include "Core/Util/TimeUtil.h"
#include "Features/Replay/ShareText.h"
#include "Models/AppModel.h"
#include "Models/Replay/GameVideoModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/WidgetEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Color KEY_INK{13, 121, 199}, NOTE_INK{254, 146, 45}, COPY_INK{7, 177, 27};
constexpr float KEY_X = 139, VALUE_GAP = 10;

}  // namespace

CopyReportInfoLayer::CopyReportInfoLayer() : CommonPopDialog(POPTYPE::Small, {737, 486}, "牌局信息") {
  const GameVideoModel& video = *models().getGameVideoModel();
  const ZZPLAYBACKCONFIG entry = video.getCurPlayBack();
  identity_ = fmt::format("{}（{}号）", video.getMyUserId(), video.getMySeatId());
  replayId_ = entry.playbackid;
  // The recorded time is Beijing time; the dialog and the report both give it in local time.
  playTime_ = util::TimeUtil::localFromBeijing(entry.playtime);
  // Stays empty for a hand outside a series; the third hand of one gives "连打第3局".
  if (entry.roominfo.onebyone) seriesText_ = fmt::format("连打第{}局", entry.currcnt);

  const std::pair<const char*, std::string> lines[] = {
      {"星柚升级：", identity_}, {"录像时间：", playTime_}, {"录像编号：", replayId_}};
  float y = 358;
  for (const auto& [key, value] : lines) {
    const Label* caption = place(label(key, 28, KEY_INK)).anchor(Anchor::Left).at(KEY_X, y).in(container());
    // The value starts behind its caption: a caption 140 wide puts it at 139 + 140 + 10 = 289.
    place(label(value, 30, KEY_INK)).anchor(Anchor::Left).at(KEY_X + caption->width() + VALUE_GAP, y).in(container());
    y -= 57;
  }
  place(label(seriesText_, 28, KEY_INK)).anchor(Anchor::Left).at(KEY_X, 187).in(container());
  place(label("如需举报牌局，请复制以上内容提供给官方客服。", 24, NOTE_INK))
      .anchor(Anchor::Left)
      .at(113, 137)
      .in(container());
  place(LabelButton::createLabelButton(
            "复制牌局信息", [this] { onMenuClick(Copy); }, COPY_INK, 26))
      .anchor(Anchor::Left)
      .at(524, 66)
      .inMenuOf(container());
}

// Without a series text its line break goes too, so no blank line is left. The code is computed
// from the same id that stands in the text, which is what copiedReplayId checks.
std::string CopyReportInfoLayer::reportText() const {
  return fmt::format("星柚升级：{}\n{}{}录像时间：{}\n录像编号：{}\n识别编码：{}", identity_, seriesText_,
                     seriesText_.empty() ? "" : "\n", playTime_, replayId_, replayCode(replayId_));
}

void CopyReportInfoLayer::menuCloseCallBack() { onMenuClick(Close); }

// Closing and copying both end in the same event, told apart by its type; copying fills the
// clipboard first.
void CopyReportInfoLayer::onMenuClick(BUTTON_TYPE type) {
  playClick();
  if (type == Copy) {
    PlatformFunction::copyToDipboard(reportText());
    showToast("牌局信息复制成功");
  }
  dispatchEvent(VIEW_CLICK_BUTTON, {.name = NAME, .type = type});
}
