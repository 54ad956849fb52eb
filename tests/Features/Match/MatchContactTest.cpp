// The contact details for physical prizes, reached by the inner link: the form with its checks, the confirmation,
// and what is sent.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Features/Match/Contact/PersonalInfoDialogs.h"
#include "Models/AppModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Widgets/EditBox.h"
#include "Records/Events/LinkEvents.h"
#include "Support/Servers/OnlineTest.h"

namespace {

using testing::IsEmpty;

// Drives the contact details for a prize from the inner link to the web server's reply. The link
// opens an empty form when nothing is stored, or the confirmation when details are held by the
// game or the server. The form passes its text through the validator before the confirmation
// replaces it, and confirming sends the details and stores them in the user model. The tests share
// that stored copy as the thing to compare with: details equal to it are not sent again, and a
// failed sending leaves it as it was.
constexpr char GOOD_ADDRESS[] = "浙江省杭州市西湖区文三路100号";

// Texts are UTF-8, where each of these Chinese characters takes three bytes. The cases sit close
// to the limits: an address of 14 bytes is refused and one of 15 passes, and a name of nine
// characters, 27 bytes, is too long. An empty fault means that the details pass.
TEST(PrizeContactChecks, LengthsCountBytesAndTheFirstWrongFieldIsNamed) {
  const std::string good = GOOD_ADDRESS;
  const struct {
    ZZPERSONALINFO details;
    std::string fault;
  } cases[] = {
      {{"张三", "13800138000", good}, ""},
      {{"张", "13800138000", good}, ""},                                // one character of three bytes
      {{"Z", "13800138000", good}, "姓名填写不正确"},                   // one byte
      {{"一二三四五六七八九", "13800138000", good}, "姓名填写不正确"},  // 27 bytes
      {{"张三", "", good}, "手机号码填写不正确"},
      {{"张三", "138 0013 8000", good}, "手机号码填写不正确"},
      {{"张三", "1380013800012345", good}, "手机号码填写不正确"},     // 16 bytes
      {{"张三", "abc", good}, ""},                                    // letters pass
      {{"张三", "13800138000", "12345678901234"}, "地址填写不正确"},  // 14 bytes
      {{"张三", "13800138000", "123456789012345"}, ""},
      {{"张三", "13800138000", std::string(97, 'a')}, "地址填写不正确"},
      {{"Z", "", "短"}, "姓名填写不正确"},  // the first fault only
  };
  // The details are printed with a failure, as one loop runs all the cases and the fault alone
  // would not tell which one broke.
  for (const auto& [details, fault] : cases)
    EXPECT_EQ(PersonalInfoDialog::validate(details), fault)
        << details.name << "/" << details.phone << "/" << details.address;
}

// The parameter is the screen size, so every flow below runs once for each size and the layout is
// checked on all of them.
class PrizeContact : public support::OnlineTest, public testing::WithParamInterface<engine::Size> {
 protected:
  // Waits a fixed second and checks nothing itself, because the link may rightly end in the form,
  // the confirmation or just a message.
  void followLink() {
    dispatchEvent(EVT_INNER_LINK, ZZINNERLINK{.type = INNER_TYPE::ToAddress});
    wait(1);
  }
  PersonalInfoDialog* form() const { return top<PersonalInfoDialog>(); }
  PersonalInfoConfirmDialog* confirmation() const { return top<PersonalInfoConfirmDialog>(); }
  // Typing adds to what the field already holds, so filling a field twice joins both texts. The
  // form must be open, since its edit box is taken without a check for null.
  void fill(int field, std::string_view text) {
    tap(form()->getEditBox(field));
    type(text);
  }
};

TEST_P(PrizeContact, AShortAddressIsRefusedAndAGoodOneIsConfirmedAndSent) {
  launchLoggedIn({.size = GetParam()});
  followLink();
  ASSERT_NE(form(), nullptr) << "nothing is stored yet: the empty form";
  // The server was asked before the form opened; this count is the base for the later check that
  // stored details need no second request.
  EXPECT_EQ(webServer.calls("/get/address").size(), 1);
  EXPECT_TRUE(shows("长度不超过25个字符") && shows("请填写11位手机号码"));
  EXPECT_THAT(layoutFaults(form()), IsEmpty());
  gallery("match_contact_form");

  fill(PersonalInfoDialog::Name, "张三");
  fill(PersonalInfoDialog::Phone, "13800138000");
  // Three characters make 9 bytes, below the 15 that an address needs.
  fill(PersonalInfoDialog::Address, "西湖区");
  tap("确认填写");
  until("地址填写不正确");
  ASSERT_NE(form(), nullptr) << "the form stays";
  EXPECT_EQ(confirmation(), nullptr);

  // Added to the 9 bytes still in the field, these 33 make an address of 42 bytes, which passes.
  fill(PersonalInfoDialog::Address, std::string("浙江省杭州市") + "文三路100号");
  tap("确认填写");
  until([this] { return confirmation() != nullptr; }, "the confirmation");
  wait(0.5f);
  // The confirmation takes the form's place and does not lie over it.
  EXPECT_EQ(form(), nullptr);
  EXPECT_TRUE(shows("张三") && shows("13800138000") && shows("西湖区浙江省杭州市文三路100号"));
  EXPECT_THAT(layoutFaults(confirmation()), IsEmpty());
  gallery("match_contact_confirmation");

  tap("确 认");
  until([this] { return confirmation() == nullptr; }, "both windows to close");
  // An assertion and not an expectation, because the next step reads the first call and needs one
  // to be there.
  ASSERT_EQ(webServer.calls("/address/acquistion").size(), 1);
  const auto sent = webServer.calls("/address/acquistion").front();
  EXPECT_EQ(sent["name"], "张三");
  EXPECT_EQ(sent["phone"], "13800138000");
  EXPECT_EQ(sent["address"], "西湖区浙江省杭州市文三路100号");
  EXPECT_EQ(models().getUserModel()->getPersonRealInfo().name, "张三");

  // The stored details open the confirmation at once, and unchanged they send nothing.
  followLink();
  ASSERT_NE(confirmation(), nullptr);
  // Still one request: the copy in the user model is enough to open the confirmation.
  EXPECT_EQ(webServer.calls("/get/address").size(), 1);
  tap("确 认");
  until([this] { return confirmation() == nullptr; }, "the windows to close");
  EXPECT_EQ(webServer.calls("/address/acquistion").size(), 1) << "nothing new to send";
}

// Here the server holds details from the start, so the player meets the confirmation without
// having filled in anything.
TEST_P(PrizeContact, TheServersDetailsAreShownAndModifyingStartsAfreshAndARefusalKeepsTheWindow) {
  launchLoggedIn({.size = GetParam()});
  webServer.amend("/get/address",
                  engine::Value{{"code", 0}, {"name", "李四"}, {"phone", "13900139000"}, {"address", GOOD_ADDRESS}});
  followLink();
  ASSERT_NE(confirmation(), nullptr) << "what the server holds, for a look";
  EXPECT_TRUE(shows("李四") && shows(GOOD_ADDRESS));

  tap("修改信息");
  until([this] { return form() != nullptr; }, "the form");
  EXPECT_EQ(confirmation(), nullptr);
  // The server's name is not carried over into the form, so a player who modifies one field has to
  // fill in all three.
  EXPECT_EQ(form()->getEditText(PersonalInfoDialog::Name), "") << "the form always opens empty";
  back();
  until([this] { return form() == nullptr; }, "Back to close the form");

  followLink();
  ASSERT_NE(confirmation(), nullptr);
  // The refusal must be in place before the tap below, which sends the request at once.
  webServer.amend("/address/acquistion", engine::Value{{"code", 1}, {"reason", "服务器忙"}});
  // Details the player has not sent yet.
  models().getUserModel()->setPersonRealInfo({});
  // With the stored copy emptied, the details in the window count as changed. Without that step
  // the tap would close the window and send nothing, and the refusal would never be met.
  tap("确 认");
  until("提交个人信息失败!");
  EXPECT_NE(confirmation(), nullptr) << "another try is possible";
  back();
  until([this] { return confirmation() == nullptr; }, "Back to close the confirmation");
}

TEST_P(PrizeContact, GarbledCutAndEmptyRepliesOpenNothingAndLoseNothing) {
  launchLoggedIn({.size = GetParam()});
  for (support::WebFault fault : {support::WebFault::Garble, support::WebFault::Cut, support::WebFault::Empty}) {
    // The fault is bound to this one path, so the login and the other requests go on as usual.
    webServer.misbehave(fault, "/get/address");
    followLink();
    EXPECT_EQ(form(), nullptr);
    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_TRUE(shows("哎呀，网络实在太差啦，多试几次吧！")) << "the message about the network";
    // Closes the message, so that the next round does not find the one from this round and pass by
    // mistake.
    back();
    webServer.behave();
  }
  const ZZPERSONALINFO stored{"李四", "13900139000", GOOD_ADDRESS};
  // Put straight into the model, as the three failed replies have stored nothing that could open
  // the confirmation.
  models().getUserModel()->setPersonRealInfo(stored);
  followLink();
  ASSERT_NE(confirmation(), nullptr);
  tap("修改信息");
  until([this] { return form() != nullptr; }, "the form");
  fill(PersonalInfoDialog::Name, "王五");
  fill(PersonalInfoDialog::Phone, "13700137000");
  fill(PersonalInfoDialog::Address, GOOD_ADDRESS);
  tap("确认填写");
  until([this] { return confirmation() != nullptr; }, "the confirmation");
  webServer.misbehave(support::WebFault::Garble, "/address/acquistion");
  tap("确 认");
  // A fixed wait, since success here means that the window does not change and there is no event
  // to wait for.
  wait(1);
  back();  // the message
  EXPECT_NE(confirmation(), nullptr) << "the details stay for another try";
  // The new name 王五 may replace the stored one only after a reply that can be read and accepts it.
  EXPECT_EQ(models().getUserModel()->getPersonRealInfo().name, "李四") << "what was stored stays";
  webServer.behave();
}

// GoogleTest takes only letters, digits and underscores in these names and wants each to be
// different, so the sizes must be whole numbers without repeats.
INSTANTIATE_TEST_SUITE_P(Screens, PrizeContact, testing::ValuesIn(support::SCREEN_SIZES),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
