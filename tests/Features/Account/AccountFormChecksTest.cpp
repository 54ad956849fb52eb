// The checks that the real-name form and the account-name upgrade make before anything is sent.
#include <gtest/gtest.h>

#include "Features/Account/RealName/RealNameDialog.h"
#include "Features/Account/Register/GuestUpgradeController.h"

namespace {

// A row of the form's table: fault is the exact message expected for that input, and an empty
// fault means that the form passes.
struct NameCase {
  const char* name;
  const char* id;
  int formType;
  bool guest;
  const char* fault;
};

TEST(RealNameCheck, RefusesWhatBreaksARuleWithItsMessage) {
  // Repeats one three-byte character, so the limits are tried in characters and not in bytes: the
  // twenty of max take 60 bytes and still pass.
  const auto chinese = [](int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "张";
    return text;
  };
  // These strings must outlive the table, because its rows keep only their c_str() pointers.
  const std::string one = chinese(1), two = chinese(2), max = chinese(20), tooLong = chinese(21);
  const NameCase cases[] = {
      {"", "11010519491231002X", 0, false, "真实姓名不能为空！"},
      {"张 三", "11010519491231002X", 0, false, "真实姓名不能包含特殊字符！"},
      {"Zhang", "11010519491231002X", 0, false, "真实姓名请输入汉字！"},
      {one.c_str(), "11010519491231002X", 0, false, "真实姓名请输入2-20个汉字！"},
      {tooLong.c_str(), "11010519491231002X", 0, false, "真实姓名请输入2-20个汉字！"},
      {two.c_str(), "", 0, false, "身份证号不能为空！"},
      {two.c_str(), "110105194912310021", 0, false, "请输入正确的身份证号！"},
      {two.c_str(), "11010519491231002", 0, false, "请输入正确的身份证号！"},
      {max.c_str(), "11010519491231002x", 0, false, ""},
      {two.c_str(), "11010519491231002X", 0, true, "您是游客，实名认证需要先升级账号!"},
      {two.c_str(), "11010519491231002X", 1, true, ""},
      {two.c_str(), "11010519491231002X", 2, true, ""},
  };
  // The two wrong ids fail differently: one has 18 digits but ends in 1 where the checksum asks
  // for X, the other has 17 characters. A lower-case x passes. A guest is refused with form type 0
  // but not with 1 or 2.
  for (const NameCase& c : cases)
    EXPECT_EQ(RealNameDialog::check(c.name, c.id, c.formType, c.guest), c.fault) << c.name << " " << c.id;
}

TEST(GuestUpgradeCheck, TakesTheRulesInTheirOrder) {
  // The names of 5 and 19 letters lie just outside the range of 6 to 18. The last two rows share
  // name and password: without consent the valid address is still refused, while an empty address
  // with consent passes.
  const struct {
    ACCOUNTREGISTER account;
    const char* fault;
  } cases[] = {
      {{"abcde", "secret1", "", true}, "用户名长度必须介于6~18个字符之间"},
      {{"abcdefghijklmnopqrs", "secret1", "", true}, "用户名长度必须介于6~18个字符之间"},
      {{"abc_def", "secret1", "", true}, "用户名只能包含数字和字母"},
      {{"1abcde", "secret1", "", true}, "用户名必须以字母开头"},
      {{"abcdef", "12345", "", true}, "密码长度必须介于6~16个字符之间"},
      {{"abcdef", "12345!", "", true}, "密码只能包含数字和字母"},
      {{"abcdef", "123456", "ab@c.d", true}, "邮箱格式不正确"},
      {{"abcdef", "123456", "abc@host.com", false}, "勾选同意《服务条例》后才能升级账号"},
      {{"abcdef", "123456", "", true}, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GuestUpgradeController::validateUpgrade(c.account), c.fault) << c.account.username;
}

}  // namespace
