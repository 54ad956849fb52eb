// The events of chat, horns, mail, sharing and rankings.
#pragma once

#include "Records/Event.h"
#include "Records/InnerLink.h"
#include "Records/Web/Mail.h"

// The mailbox. A mail is named by its id.
inline constexpr Event<std::string> NTF_MAIL_ATTACH{"NTF_MAIL_ATTACH"};  // the mail's id
inline constexpr Event<> EVT_MAIL_UPDATE_COUNT{"EVT_MAIL_UPDATE_COUNT"};
inline constexpr Event<std::string> EVT_MAIL_DETAIL{"EVT_MAIL_DETAIL"};
inline constexpr Event<std::string> EVT_MAIL_ATTACH{"EVT_MAIL_ATTACH"};
inline constexpr Event<> NTF_MAIL_UPDATE_LIST{"NTF_MAIL_UPDATE_LIST"};
inline constexpr Event<ZZMAIL> NTF_GET_MAIL_DETAIL_FINISH{"NTF_GET_MAIL_DETAIL_FINISH"};
inline constexpr Event<> NTF_REMOVE_MAIL_DETAIL{"NTF_REMOVE_MAIL_DETAIL"};
/// A link that a window of this area follows; its mediator hands it on.
inline constexpr Event<ZZINNERLINK> NTF_INNER_LINK{"NTF_INNER_LINK"};
