// Events of the shared widgets and of the system dialogs.
#pragma once

#include "Records/Event.h"

/// A button of the view of that name; the net switch adds the typed host.
struct ButtonClick {
  std::string name;
  int type = 0;
  std::string net;
  // What a mail's buttons name.
  std::string mailid, outlink, mixlink, gameid;
  // What a free-beans card adds: whether its press closes the centre, and its button's caption.
  bool isremove = false;
  std::string btnlabel;
  /// The replay id of the replays' id dialogs.
  std::string sId;
  static constexpr auto keys() {
    return std::tuple(key("name", &ButtonClick::name), key("type", &ButtonClick::type),
                      optionalKey("net", &ButtonClick::net), optionalKey("mailid", &ButtonClick::mailid),
                      optionalKey("outlink", &ButtonClick::outlink), optionalKey("mixlink", &ButtonClick::mixlink),
                      optionalKey("gameid", &ButtonClick::gameid), optionalKey("isremove", &ButtonClick::isremove),
                      optionalKey("btnlabel", &ButtonClick::btnlabel), optionalKey("sId", &ButtonClick::sId));
  }
};
inline constexpr Event<ButtonClick> VIEW_CLICK_BUTTON{"VIEW_CLICK_BUTTON"};
inline constexpr Event<> NTF_ENLARGE_ROLE_AVATAR{"NTF_ENLARGE_ROLE_AVATAR"};
inline constexpr Event<bool> NTF_SHOW_SAVE_IMAGE_RESULT{"NTF_SHOW_SAVE_IMAGE_RESULT"};
inline constexpr Event<> CurrencyPanelSizeChange{"CurrencyPanelSizeChange"};

inline constexpr Event<> VIEW_EXIT_APP{"VIEW_EXIT_APP"};
inline constexpr Event<> VIEW_UPDATE{"VIEW_UPDATE"};
inline constexpr Event<> COMM_ERROR_DIALOG_REMOVE{"COMM_ERROR_DIALOG_REMOVE"};
inline constexpr Event<> NTF_OPEN_SWITCHNET_LAYER{"NTF_OPEN_SWITCHNET_LAYER"};
