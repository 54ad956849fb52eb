// Events of the shared widgets and of the system dialogs.
#pragma once

#include "Records/Event.h"

/// {"name", "type"} and whatever else the view of that name adds.
inline constexpr Event<Value> VIEW_CLICK_BUTTON{"VIEW_CLICK_BUTTON"};
inline constexpr Event<> NTF_ENLARGE_ROLE_AVATAR{"NTF_ENLARGE_ROLE_AVATAR"};
inline constexpr Event<bool> NTF_SHOW_SAVE_IMAGE_RESULT{"NTF_SHOW_SAVE_IMAGE_RESULT"};
inline constexpr Event<> CurrencyPanelSizeChange{"CurrencyPanelSizeChange"};

inline constexpr Event<> VIEW_EXIT_APP{"VIEW_EXIT_APP"};
inline constexpr Event<> VIEW_UPDATE{"VIEW_UPDATE"};
inline constexpr Event<> COMM_ERROR_DIALOG_REMOVE{"COMM_ERROR_DIALOG_REMOVE"};
inline constexpr Event<> NTF_OPEN_SWITCHNET_LAYER{"NTF_OPEN_SWITCHNET_LAYER"};
