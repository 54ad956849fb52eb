/*
 * Turns the clicks and menu choices of a replay into playback events and holds no playback
 * position of its own. Registering stores the mode and opens the table; after that the two
 * listeners do the work. One sorts clicks by the name of the layer they come from, the other also
 * acts on the table directly when a result is closed or the replay starts over. Clicks with
 * another name or an unlisted type have no effect.
 */
#include "Features/Replay/Table/VideoGameMediator.h"

#include "Core/CommonWindowMediator.h"
#include "Core/Registry.h"
#include "Features/Replay/Table/VideoControls.h"
#include "Models/AppModel.h"
#include "Records/Events/ReplayEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/WidgetEvents.h"

void VideoGameMediator::addObserver() {
  addEventListener(VIEW_CLICK_BUTTON, &VideoGameMediator::onButtonClick);
  addEventListener(VIEW_GAME_MENU, &VideoGameMediator::onGameMenuClick);
}

void VideoGameMediator::onRegister() {
  // The mode goes into the model first, because the table and its companions are both made from
  // what the model gives back.
  models().setTableMode(mode_());
  table_.open(models().getTableMode());
  // What every table has that fits a replay's, as it stands for no room type of its own.
  registerCompanions(registry().tableCompanions({}, models().getTableMode()));
}

void VideoGameMediator::onButtonClick(const ButtonClick& click) {
  if (click.name == CopyReportInfoLayer::NAME) {
    if (click.type == CopyReportInfoLayer::Close) report_.close();
    return;
  }
  if (click.name != VideoOptionLayer::NAME) return;
  switch (click.type) {
    case VideoOptionLayer::OpenCards:
      return dispatchEvent(NTF_VIDEO_ROLE_CARD_VISIBLE, true);
    case VideoOptionLayer::CloseCards:
      return dispatchEvent(NTF_VIDEO_ROLE_CARD_VISIBLE, false);
    case VideoOptionLayer::Back:
      return dispatchEvent(EVT_PROCESS_ROLLBACK);
    case VideoOptionLayer::Play:
      return dispatchEvent(EVT_PROCESS_PLAY);
    case VideoOptionLayer::Pause:
      return dispatchEvent(EVT_PROCESS_PAUSE);
    case VideoOptionLayer::Advance:
      return dispatchEvent(EVT_PROCESS_ADVANCE);
    case VideoOptionLayer::Settings:
      return openWindow("SettingMediator");
    case VideoOptionLayer::Leave:
      return dispatchEvent(EVT_PROCESS_END);
    case VideoOptionLayer::Result:
      // The pause goes out ahead of the request for the result, so playback has been told to stop
      // when the result is asked for.
      dispatchEvent(EVT_PROCESS_PAUSE);
      return dispatchEvent(EVT_PROCESS_RESULT);
    case VideoOptionLayer::Copy:
      report_.open();
      return;
    default:
      return;
  }
}

void VideoGameMediator::onGameMenuClick(BUTTON_TYPE button) {
  switch (button) {
    case BUTTON_TYPE::Leave:
    case BUTTON_TYPE::ReplayLeave:
      return dispatchEvent(EVT_PROCESS_END);
    case BUTTON_TYPE::CloseResult:
      if (table_) table_->removeResult();
      return;
    case BUTTON_TYPE::ReplayAgain:
      // The table is reset before the events that start playback go out; the bottom cards are
      // hidden last.
      if (table_) table_->restart();
      dispatchEvent(NTF_VIDEO_OPTION_PLAY);
      dispatchEvent(EVT_REPLAY_VIDEO);
      return dispatchEvent(NTF_SHOW_BOTTOM_CARDS, false);
    default:
      return;
  }
}
