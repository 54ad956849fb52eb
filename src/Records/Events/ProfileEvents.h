// Events of the own profile: its changes, the user centre and its tabs, the avatar and other players' cards.
#pragma once

#include "Records/Event.h"
#include "Records/Web/Users.h"

/// A nickname and a gender, changed together.
struct ProfileChange {
  std::string nickname;
  int gender = 0;
};

/// A change that the server refused, with the value that was asked for.
struct ProfileRefusal {
  int code = 0;
  std::string message;
  std::string nickname;
  std::string face;
  int gender = 0;
};

// Asked of the profile controller
inline constexpr Event<std::string> EVT_MODIFY_NICK{"EVT_MODIFY_NICK"};
inline constexpr Event<std::string> EVT_MODIFY_FACE{"EVT_MODIFY_FACE"};  // the avatar name of a stock face
inline constexpr Event<int> EVT_MODIFY_GENDER{"EVT_MODIFY_GENDER"};
inline constexpr Event<ProfileChange> EVT_MODIFY_USERINFO{"EVT_MODIFY_USERINFO"};

// What it answers
inline constexpr Event<> NTF_MODIFY_NICK_BEGIN{"NTF_MODIFY_NICK_BEGIN"};
inline constexpr Event<> NTF_MODIFY_FACE_BEGIN{"NTF_MODIFY_FACE_BEGIN"};
inline constexpr Event<> NTF_MODIFY_GENDER_BEGIN{"NTF_MODIFY_GENDER_BEGIN"};
inline constexpr Event<> NTF_MODIFY_USERINFO_BEGIN{"NTF_MODIFY_USERINFO_BEGIN"};
/// Why the nickname was not even sent.
inline constexpr Event<std::string> NTF_MODIFY_NICK_VALIDATE_FALIED{"NTF_MODIFY_NICK_VALIDATE_FALIED"};
inline constexpr Event<std::string> NTF_MODIFY_USERINFO_VALIDATE_FALIED{"NTF_MODIFY_USERINFO_VALIDATE_FALIED"};
inline constexpr Event<> NTF_MODIFY_NICK_FINISH{"NTF_MODIFY_NICK_FINISH"};
inline constexpr Event<> NTF_MODIFY_FACE_FINISH{"NTF_MODIFY_FACE_FINISH"};
inline constexpr Event<> NTF_MODIFY_GENDER_FINISH{"NTF_MODIFY_GENDER_FINISH"};
inline constexpr Event<> NTF_MODIFY_USERINFO_FINISH{"NTF_MODIFY_USERINFO_FINISH"};
inline constexpr Event<ProfileRefusal> NTF_MODIFY_NICK_FAILED{"NTF_MODIFY_NICK_FAILED"};
inline constexpr Event<ProfileRefusal> NTF_MODIFY_FACE_FAILED{"NTF_MODIFY_FACE_FAILED"};
inline constexpr Event<ProfileRefusal> NTF_MODIFY_GENDER_FAILED{"NTF_MODIFY_GENDER_FAILED"};
inline constexpr Event<ProfileRefusal> NTF_MODIFY_USERINFO_FAILED{"NTF_MODIFY_USERINFO_FAILED"};

// The user centre
inline constexpr Event<> NTF_USERCENTER_RETURNTO_HOME{"NTF_USERCENTER_RETURNTO_HOME"};
/// The records tab rebuilds itself from the profile.
inline constexpr Event<> NTF_RECORD_UPDATE{"NTF_RECORD_UPDATE"};

// The avatar
/// The player wants a picture of the own.
inline constexpr Event<> NTF_AVATAR_CUSTOM{"NTF_AVATAR_CUSTOM"};
/// The members-only notice, with its description.
inline constexpr Event<std::string> NTF_SHOW_UPLOAD_FACE{"NTF_SHOW_UPLOAD_FACE"};
inline constexpr Event<> NTF_CLOSE_UPLOAD_FACE{"NTF_CLOSE_UPLOAD_FACE"};
inline constexpr Event<ZZIMGUPLOAD> IMAGE_UPLOADED{"IMAGE_UPLOADED"};
