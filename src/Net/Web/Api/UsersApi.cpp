// Players' profiles, changes to the own one, and the player's personal data.
#include "Net/Web/Api/Operation.h"
#include "Net/Web/Api/Readers.h"

namespace {

// Marked Confidential, unlike the otherwise similar GetGameInfoCommand: both ask for players by id
// and return a "users" list, but they fill different records.
struct GetUserInfoCommand {
  static constexpr Endpoint endpoint{Get, "/userinfo", Confidential};
  static void parseResult(JsonObject json, GetUserInfoResult& out) { out.users = json["users"].list(readUserInfo); }
};

struct GetGameInfoCommand {
  static constexpr Endpoint endpoint{Get, "/gameinfo"};
  static void parseResult(JsonObject json, GetGameInfoResult& out) { out.users = json["users"].list(readGameInfo); }
};

struct GetOtherPersonalInfoCommand {
  static constexpr Endpoint endpoint{Get, "/get/user/info"};
  // The fields are read without a test for success, so after a failed request they hold whatever
  // the accessors return for absent keys. Check the result's code before using them.
  static void parseResult(JsonObject json, GetOtherPersonalInfoResult& out) {
    out.userid = json.userId("userid");
    out.score = json.bigAmount("score");
    out.gender = json.code("gender");
    out.charm = json.count("charm");
    out.money = json.bigAmount("money");
    out.win = json.count("win");
    out.lose = json.count("lose");
    out.game = json.count("game");
    out.escape = json.count("escape");
    out.frame = json.code("frame");
    out.avatar = json.text("avatar");
    out.avatarurl = json.text("avatarurl");
    out.nick = json.text("nick");
    out.exper = json["exper"].ints();
    // The badge's keys stand at the top level of the reply, so readBadge gets the same object and
    // adds its part to the filled result.
    readBadge(json, out);
  }
};

struct ModifyNickCommand {
  static constexpr Endpoint endpoint{Post, "/modify/nick"};
  static void parseResult(JsonObject json, ModifyNickResult& out) {
    out.nick = json.text("nick");
    out.sensitive = json.text("sensitive");
    // A success that names no nickname is turned into Unknown, so the caller does not replace the
    // player's name with an empty one. A code that already reports a failure is kept.
    if (out.succeeded() && out.nick.empty()) out.code = WebResult::Unknown;
  }
};

struct ModifyGenderCommand {
  static constexpr Endpoint endpoint{Post, "/modify/gender"};
  static void parseResult(JsonObject json, ModifyGenderResult& out) {
    // The default -1 marks a missing gender, because 0 is an accepted value and could not be told
    // from a real answer.
    out.gender = json.code("gender", -1);
    // Accepts 0, 1 and 2. A reply of 3, or one without the key and so -1, changes a success into
    // Unknown.
    if (out.succeeded() && (out.gender < 0 || out.gender > 2)) out.code = WebResult::Unknown;
  }
};

struct ModifyUserInfoCommand {
  static constexpr Endpoint endpoint{Post, "/modify/info"};
  static void parseResult(JsonObject json, ModifyUserInfoResult& out) {
    out.nick = json.text("nick");
    out.gender = json.code("gender", -1);
    // An absent time cannot be recognised from the value read here, which is why the test below
    // asks for the key itself.
    out.time = json.seconds("time");
    // A change that names no nickname or no cool-down cannot be applied in part.
    const bool whole = !out.nick.empty() && json.has("time") && out.gender >= 0 && out.gender <= 2;
    // For example, a reply with a nickname and gender 1 but no "time" becomes Unknown. The fields
    // read above stay filled, so the code has to be checked before they are applied.
    if (out.succeeded() && !whole) out.code = WebResult::Unknown;
  }
};

struct ModifyFaceCommand {
  static constexpr Endpoint endpoint{Post, "/modify/avatar/internal"};
  static void parseResult(JsonObject json, ModifyFaceResult& out) {
    out.avatar = json.text("avatar");
    out.avatarurl = json.text("avatarurl");
    // One of the two is enough, since a picture can be named by either; just a success with both
    // empty becomes Unknown.
    if (out.succeeded() && out.avatar.empty() && out.avatarurl.empty()) out.code = WebResult::Unknown;
  }
};

struct GetRealNameInfoCommand {
  static constexpr Endpoint endpoint{Get, "/realname/info", Confidential};
  static void parseResult(JsonObject json, GetRealNameInfoResult& out) {
    // After a failure info keeps its initial values, so no half-read identity reaches the caller.
    if (!out.succeeded()) return;
    out.info.status = json.code("status");
    out.info.id = json.text("id");
    out.info.name = json.text("name");
    out.info.desc = json.text("desc");
    out.info.date = json.text("date");
  }
};

// Submitting is answered in the same form as asking, so the parsing is inherited. The new endpoint
// replaces the base's completely, flags included, and therefore has to repeat Confidential.
struct SendRealNameCommand : GetRealNameInfoCommand {
  static constexpr Endpoint endpoint{Post, "/submit/realname", Confidential};
};

struct GetPersonalInfoCommand {
  static constexpr Endpoint endpoint{Get, "/get/address", CodeOptional | Confidential};
  static void parseResult(JsonObject json, GetPersonalInfoResult& out) {
    out.name = json.text("name");
    out.phone = json.text("phone");
    out.address = json.text("address");
  }
};

// Shares the parsing of GetPersonalInfoCommand; both flags are repeated because this endpoint
// hides the inherited one.
struct PersonalRealInfoCommand : GetPersonalInfoCommand {
  static constexpr Endpoint endpoint{Get, "/address/acquistion", CodeOptional | Confidential};
};

struct ReportActionCommand {
  static constexpr Endpoint endpoint{Get, "/report/demand"};
  static void parseResult(JsonObject json, ReportActionResult& out) {
    // The comparison is with the exact text "true"; the texts "1" and "TRUE" give false.
    out.need_report = json.text("need_report") == "true";
  }
};

}  // namespace

bool WebManager::doGetUserInfo(const std::vector<std::uint64_t>& userIds, WebCallback<GetUserInfoResult> done) {
  // The ids all go under the name "u", not as one joined value.
  return send<GetUserInfoCommand>(WebVariables::repeated("u", userIds), done);
}

bool WebManager::doGetGameInfo(const std::vector<std::uint64_t>& userIds, WebCallback<GetGameInfoResult> done) {
  return send<GetGameInfoCommand>(WebVariables::repeated("u", userIds), done);
}

// For one player the name "u" is sent once, so the same endpoint and parser serve both overloads.
bool WebManager::doGetGameInfo(std::uint64_t userId, WebCallback<GetGameInfoResult> done) {
  return send<GetGameInfoCommand>({{"u", userId}}, done);
}

bool WebManager::doGetPersonalInfo(std::uint64_t userId, WebCallback<GetOtherPersonalInfoResult> done) {
  return send<GetOtherPersonalInfoCommand>({{"userid", userId}}, done);
}

bool WebManager::doModifyNick(Text nick, WebCallback<ModifyNickResult> done) {
  return send<ModifyNickCommand>({{"nick", nick}}, done);
}

bool WebManager::doModifyGender(int gender, WebCallback<ModifyGenderResult> done) {
  return send<ModifyGenderCommand>({{"gender", gender}}, done);
}

bool WebManager::doModifyUserInfo(Text nick, int gender, WebCallback<ModifyUserInfoResult> done) {
  return send<ModifyUserInfoCommand>({{"nick", nick}, {"gender", gender}}, done);
}

bool WebManager::doModifyFace(Text avatar, WebCallback<ModifyFaceResult> done) {
  return send<ModifyFaceCommand>({{"avatar", avatar}}, done);
}

bool WebManager::doSendRealName(Text name, Text id, WebCallback<GetRealNameInfoResult> done) {
  return send<SendRealNameCommand>({{"name", name}, {"id", id}}, done);
}

// Gives the same result type as doSendRealName, so one handler can serve the question and the
// submission.
bool WebManager::doGetRealNameInfo(WebCallback<GetRealNameInfoResult> done) {
  return send<GetRealNameInfoCommand>({}, done);
}

// Reads the stored contact data through GetPersonalInfoCommand. Despite the similar name,
// doGetPersonalInfo is a different request: it takes a user id and returns a profile.
bool WebManager::doGetPersonalRealInfo(WebCallback<GetPersonalInfoResult> done) {
  return send<GetPersonalInfoCommand>({}, done);
}

// This is the method that uses PersonalRealInfoCommand: it sends the three contact fields and gets
// them back in the form that doGetPersonalRealInfo returns.
bool WebManager::doCheckPersonalRealInfo(const ZZPERSONALINFO& info, WebCallback<GetPersonalInfoResult> done) {
  return send<PersonalRealInfoCommand>({{"name", info.name}, {"phone", info.phone}, {"address", info.address}}, done);
}

bool WebManager::doReportAction(int type, WebCallback<ReportActionResult> done) {
  return send<ReportActionCommand>({{"type", type}}, done);
}
