// Logging in, registering and upgrading a guest account.
#include "Models/AppProtection.h"
#include "Net/Web/Api/Operation.h"
#include "Net/Web/Api/Readers.h"
#include "Platform/Settings/Settings.h"
#include "Records/Edition.h"
#include "Records/Web/Login.h"

namespace {

// Sent as "idtype" by both doRegister and doGuestUpgrade, the two requests that identify the
// account by a user name. It is text, unlike the numeric "passtype" beside it.
constexpr char userNameIdType[] = "12";

// Expects the nested "userinfo" object, not the whole reply, yet writes to the whole result: the
// three times land beside `userinfo`, not inside it.
void readProfile(JsonObject json, LoginResult& out) {
  // This assignment replaces the whole record, so it has to come before the lines that set single
  // fields of it. Moved further down, it would overwrite the names and the avatar.
  out.userinfo = readUserInfo(json);
  // Both names come from the one key "user". The chain runs from right to left: `loginname` is set
  // first and `user` is then copied from it.
  out.userinfo.user = out.userinfo.loginname = json.text("user");
  out.userinfo.avatar = json.text("avatar");
  out.userinfo.avatarurl = json.text("avatarurl");
  out.userinfotime = json.seconds("userinfotime");
  out.mobiletime = json.seconds("mobiletime");
  out.emailboxtime = json.seconds("emailboxtime");
}

// Reads the object nested in "userinfo". The names match the keys except for `date`, which comes
// from "freshtime".
REALNAMEINFO readRealName(JsonObject json) {
  return {
      .status = json.code("status"),
      .id = json.text("id"),
      .name = json.text("name"),
      .desc = json.text("desc"),
      .date = json.text("freshtime"),
  };
}

// Draws on two levels: the money and the props come from the nested "presentinfo", the other
// fields from `json` itself. The props are counted pairs, with the id under "propid" and the
// number under "num".
ZZNEWUSERINFO readNewUserInfo(JsonObject json) {
  return {
      .isnew = json.code("isnew"),
      .money = json["presentinfo"].amount("money"),
      .props = readCounts<ZAWARDPROPINFO>(json["presentinfo"]["propinfo"], "propid", "num"),
      .islastday = json.code("islastday"),
      .days = json.count("days"),
      .newuser = json.nonZero("newuser"),
      .close_horn = json.code("close_horn"),
      .close_viptask = json.code("close_viptask"),
  };
}

// The reader shared by the guest, Kavrel and WeChat logins, so a field added here is read for all
// three. It takes the root of the reply and passes nested objects on to the smaller readers. The
// common fields of the result have been read by `send` before this runs.
void parseLoginResult(JsonObject json, LoginResult& out) {
  out.session_key = json.text("session_key");
  out.isplay = json.nonZero("isplay");
  out.ismatch = json.nonZero("ismatch");
  out.roomtype = json.code("roomtype");
  out.issigned = json.nonZero("issigned");
  // For this field and the next two the present value of the result is passed in along with the
  // key, so what LoginResult holds before parsing matters here, unlike in the plain reads around
  // them.
  out.courseinfo = json.code("courseinfo", out.courseinfo);
  out.registreward = json.code("registreward", out.registreward);
  out.security_level = json.code("security_level", out.security_level);
  out.shareurl = json.text("shareurl");
  out.shareImageurl = json.text("shareImageurl");
  out.isReturnPlayer = json.nonZero("isReturnPlayer");
  out.wallpaper_id = json.code("wallpaper_id");
  readProfile(json["userinfo"], out);
  // The real-name record lies inside "userinfo" in the reply but beside `userinfo` in the result,
  // so it is read here and not in readProfile.
  out.realnameinfo = readRealName(json["userinfo"]["realnameinfo"]);
  out.ip = json["connsvrd"].text("ip");
  // The port is read as a wider number, so the narrowing is spelled out. Values from 0 to 65535
  // pass through it unchanged.
  out.port = static_cast<std::uint16_t>(json["connsvrd"].code("port"));
  out.gameinfo = readGameInfo(json["gameinfo"]);
  // Has to follow the line above, which assigns the whole of `gameinfo` and would otherwise wipe
  // out the card age.
  out.gameinfo.cardage = json["gameinfo"].count("cardage");
  out.rooms = json["roominfo"].list(readRoom);
  out.newuserinfo = readNewUserInfo(json["newuserinfo"]);
  // The same reader as in the membership operations, but here it gets the nested "vipinfo", while
  // VIPInfoCommand gives it the root of its reply.
  out.vipinfo = readVipInfo(json["vipinfo"]);
  out.verifytoken = json["wxuserinfo"].text("verifytoken");
}

// `parseResult` is a constant pointer to the shared function. `send` calls it with the same syntax
// as a static method, so commands may use either form.
struct GuestLoginCommand {
  static constexpr Endpoint endpoint{Post, "/guestlogin/v2", Confidential};
  static constexpr auto parseResult = parseLoginResult;
};

struct KavrelLoginCommand {
  static constexpr Endpoint endpoint{Post, "/kavrel/login/v3", Confidential};
  static constexpr auto parseResult = parseLoginResult;
};

struct WeChatLoginCommand {
  static constexpr Endpoint endpoint{Post, "/wechat/app/login/rftoken", Confidential};
  static constexpr auto parseResult = parseLoginResult;
};

// An empty set of variables goes out with this request: doCheckVersion adds no version of its own,
// unlike the logins, which send "ver".
struct CheckVersionCommand {
  static constexpr Endpoint endpoint{Get, "/version/check"};
  static void parseResult(JsonObject json, CheckVersionResult& out) {
    out.money = json.amount("money");
    out.ispresent = json.nonZero("ispresent");
  }
};

// Has no parseResult because its result is the plain WebResult, for which `send` leaves the call
// out at compile time. Sending this command with another result type would not compile until a
// parseResult is added. The same holds for the other commands here that declare just an endpoint.
struct RegisterCommand {
  static constexpr Endpoint endpoint{Post, "/register", Confidential};
};

struct RegisterVerifyCodeCommand {
  static constexpr Endpoint endpoint{Get, "/mobile/register/verifycode", OffersOptions | Confidential};
};

// Reads the mobile number and the authcode, which are also the first two values in both commit
// requests. GuestUpgradeValidateCommand inherits this reader.
struct RegisterValidateCommand {
  static constexpr Endpoint endpoint{Post, "/mobile/register/verify", OffersOptions | Confidential};
  static void parseResult(JsonObject json, RegisterValidateResult& out) {
    out.authcode = json.text("authcode");
    out.mobile = json.text("mobile");
  }
};

struct RegisterCommitCommand {
  static constexpr Endpoint endpoint{Post, "/mobile/register/commit", OffersOptions | Confidential};
};

// Upgrading by user name is a single request whose reply carries the money. The upgrade by mobile
// number is split over the three commands below, and its commit returns the common fields alone.
struct GuestUpgradeCommand {
  static constexpr Endpoint endpoint{Post, "/guestupgrade", Confidential};
  static void parseResult(JsonObject json, GuestUpgradeResult& out) { out.money = json.holding("money"); }
};

struct GuestUpgradeVerifyCodeCommand {
  static constexpr Endpoint endpoint{Get, "/guestupgrade/verifycode", OffersOptions | Confidential};
};

// Shares the reader of the registration step and replaces the endpoint. The traits belong to the
// endpoint, so they have to be given in full here.
struct GuestUpgradeValidateCommand : RegisterValidateCommand {
  static constexpr Endpoint endpoint{Post, "/guestupgrade/verify", OffersOptions | Confidential};
};

struct GuestUpgradeCommitCommand {
  static constexpr Endpoint endpoint{Post, "/guestupgrade/commit", OffersOptions | Confidential};
};

}  // namespace

// Whether to regenerate the guest is asked of AppProtection at the moment of the call, so that
// state must be set before logging in.
bool WebManager::doGuestLogin(WebCallback<LoginResult> done) {
  return send<GuestLoginCommand>({{"deviceid", deviceId_},
                                  {"ver", LOGIC_VERSION},
                                  {"channelid", CHANNEL_TYPE},
                                  {"regenerate", AppProtection::getInstance()->isNeedSecondGeust()}},
                                 done);
}

// Six neighbouring parameters have the same type, so the compiler cannot notice two that are
// swapped; check the order at the call site. They are forwarded under the same names without being
// checked here, and the device id, logic version and channel are added to them.
bool WebManager::doKavrelLogin(Text appid, Text cpid, Text playerid, Text playerlevel, Text playerssign, Text ts,
                               WebCallback<LoginResult> done) {
  return send<KavrelLoginCommand>({{"deviceid", deviceId_},
                                   {"ver", LOGIC_VERSION},
                                   {"channelid", CHANNEL_TYPE},
                                   {"appid", appid},
                                   {"cpid", cpid},
                                   {"playerid", playerid},
                                   {"playerlevel", playerlevel},
                                   {"playerssign", playerssign},
                                   {"ts", ts}},
                                  done);
}

// The caller supplies the token and the open id, while the app id is taken from the settings. The
// settings must therefore hold the right `wxAppId` before this is called.
bool WebManager::doWeChatLogin(Text refreshtoken, Text openid, WebCallback<LoginResult> done) {
  return send<WeChatLoginCommand>({{"refreshtoken", refreshtoken},
                                   {"openid", openid},
                                   {"appid", settings().wxAppId},
                                   {"deviceid", deviceId_},
                                   {"ver", LOGIC_VERSION},
                                   {"channelid", CHANNEL_TYPE}},
                                  done);
}

bool WebManager::doCheckVersion(WebCallback<CheckVersionResult> done) { return send<CheckVersionCommand>({}, done); }

// The password goes out as "passwd" here and in doGuestUpgrade, but as "password" in the requests
// by mobile number. The keys are part of the protocol and must not be unified on this side alone.
bool WebManager::doRegister(Text user, Text password, WebCallback<WebResult> done) {
  return send<RegisterCommand>({{"user", user},
                                {"passwd", password},
                                {"idtype", userNameIdType},
                                {"deviceid", deviceId_},
                                {"passtype", 0},
                                {"clientip", 0}},
                               done);
}

// First of three steps of registering by mobile number: request the code, validate it with
// doRegisterValidate, then finish with doRegisterCommit. Nothing is remembered between the steps
// here, so the caller carries the values along.
bool WebManager::doRegisterVerifyCode(Text mobile, WebCallback<WebResult> done) {
  return send<RegisterVerifyCodeCommand>({{"mobile", mobile}, {"ver", LOGIC_VERSION}}, done);
}

bool WebManager::doRegisterValidate(Text mobile, Text password, Text verifycode,
                                    WebCallback<RegisterValidateResult> done) {
  return send<RegisterValidateCommand>({{"mobile", mobile}, {"password", password}, {"verifycode", verifycode}}, done);
}

// Sends the password a second time, since no earlier step stored it on this side. It also adds the
// device id, logic version and channel, as the logins do.
bool WebManager::doRegisterCommit(Text mobile, Text authcode, Text name, Text id, Text password,
                                  WebCallback<WebResult> done) {
  return send<RegisterCommitCommand>({{"mobile", mobile},
                                      {"authcode", authcode},
                                      {"name", name},
                                      {"id", id},
                                      {"password", password},
                                      {"deviceid", deviceId_},
                                      {"ver", LOGIC_VERSION},
                                      {"channelid", CHANNEL_TYPE}},
                                     done);
}

// Neither the device id nor the guest's own id is among the variables set here; they name just the
// new credentials.
bool WebManager::doGuestUpgrade(Text user, Text password, Text email, WebCallback<GuestUpgradeResult> done) {
  return send<GuestUpgradeCommand>({{"user", user}, {"passwd", password}, {"email", email}, {"idtype", userNameIdType}},
                                   done);
}

// Starts the upgrade by mobile number, which follows the same three steps as registration. Unlike
// doRegisterVerifyCode it does not add the logic version.
bool WebManager::doGuestUpgradeVerifyCode(Text mobile, WebCallback<WebResult> done) {
  return send<GuestUpgradeVerifyCodeCommand>({{"mobile", mobile}}, done);
}

// Delivers the same result type as doRegisterValidate, so one handler can serve both ways.
bool WebManager::doGuestUpgradeValidate(Text mobile, Text password, Text verifycode,
                                        WebCallback<RegisterValidateResult> done) {
  return send<GuestUpgradeValidateCommand>({{"mobile", mobile}, {"password", password}, {"verifycode", verifycode}},
                                           done);
}

// Takes no password, unlike doRegisterCommit: in the upgrade it is sent with the validation step
// alone.
bool WebManager::doGuestUpgradeCommit(Text mobile, Text authcode, Text name, Text id, WebCallback<WebResult> done) {
  return send<GuestUpgradeCommitCommand>({{"mobile", mobile}, {"authcode", authcode}, {"name", name}, {"id", id}},
                                         done);
}
