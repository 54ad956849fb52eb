// Checking, keeping and protecting the online variables.
#include "LocalStorage/Base64.h"
#include "Net/Web/AppOnlineVars.h"
#include "Net/Web/WebTest.h"
#include "Platform/Settings/Settings.h"

using namespace support;

namespace {

// The list travels as base64 text inside the JSON, so its own quotes need no escaping; newList(4,
// "[]") carries the encoded form of "[]" under "data".
std::string newList(int version, std::string_view list) {
  return fmt::format(R"({{"code":0,"version":{},"data":"{}"}})", version, base64::encode(list));
}

class OnlineVarsTest : public WebTest, AppOnlineVarsDelegate {
 protected:
  OnlineVarsTest() { start(); }

  void start() {
    settings().onlineVarsAddress = "http://" + server.host();
    vars().doInit(3, "kavrel", this);
  }
  static AppOnlineVars& vars() { return *AppOnlineVars::getInstance(); }

  /// What the delegate heard; empty when there was no check.
  std::string check(ScriptedReply reply, bool force = true) {
    server.answer(std::move(reply));
    heard_.clear();
    // Both calls come before finishTransfers(), so the second meets the first in flight; if it
    // went out too, heard_ would hold the outcome twice.
    vars().doCheckVars(force);
    vars().doCheckVars(force);  // Only one is in flight at a time.
    finishTransfers();
    return heard_;
  }

 private:
  void onCheckVarsError(const std::string& why) override { heard_ += why; }
  void onCheckVarsFailed(int code) override { heard_ += fmt::format("failed {}", code); }
  void onCheckVarsFinish(bool changed, const OnlineVars& all) override {
    heard_ += fmt::format("{} {}", changed ? "new" : "current", all.size());
  }

  std::string heard_;
};

TEST_F(OnlineVarsTest, TheListOutlivesARestartAndEveryFailure) {
  // Three entries come to a size of 2, and the loop below reads "a" as "1", the earlier of its two
  // values.
  EXPECT_EQ(check({newList(4, R"([{"name":"a","value":"1"},{"name":"a","value":"2"},{"name":"b"}])")}), "new 2");
  const std::pair<ScriptedReply, std::string> cases[] = {
      {{.status = 500}, "响应状态异常"},
      {{""}, "响应数据为空"},
      {{"<html>"}, "响应数据解析错误"},
      {{"{}"}, "failed -1"},
      {{R"({"code":9})"}, "failed 9"},
      {{R"({"code":0,"version":5,"data":"!!!"})"}, "响应数据解析错误"},
      {{newList(5, R"({"name":"a"})")}, "响应数据解析错误"},
      {{R"({"code":1})"}, "current 2"},
  };
  for (const auto& [reply, expected] : cases) {
    EXPECT_EQ(check(reply), expected);
    // The version sent stays 4 even after the two unreadable lists that claimed version 5, so a
    // failed list is asked for again.
    EXPECT_EQ(server.requests().back().target, "/onlinevars/check?gameid=3&channel=kavrel&version=4");
    restart();
    start();
    EXPECT_EQ(vars().doReadVar("a"), "1");
  }
  // A newer version without "data" is an empty list, not a failure, and it wipes what was kept.
  EXPECT_EQ(check({R"({"code":0,"version":6})"}), "new 0");
  EXPECT_EQ(vars().doReadVar("a"), "");
}

TEST_F(OnlineVarsTest, OnlyAnAnswerPutsOffTheNextUnforcedCheck) {
  const ScriptedReply current{R"({"code":1})"};
  // A failure starts no waiting time: the unforced check on the next line goes out at once.
  EXPECT_EQ(check({"{}"}, false), "failed -1");
  EXPECT_EQ(check(current, false), "current 0");
  // After an answer, an unforced check stays silent at 899 and runs again at 899 + 1 = 900.
  engine::clock().advance(899);
  EXPECT_EQ(check(current, false), "");
  engine::clock().advance(1);
  EXPECT_EQ(check(current, false), "current 0");
  // The clock has not moved since the last answer, so only the force flag lets this one through.
  EXPECT_EQ(check(current, true), "current 0");
}

}  // namespace
