// The boxes of the phone and e-mail dialogs: which placeholders turn grey as the player starts typing in them.
#include <gmock/gmock.h>

#include <functional>

#include "Features/Account/Security/BoxDialogs.h"
#include "Models/AppModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/SecurityEvents.h"
#include "Support/Harness/ScreenTest.h"

namespace {

// BLUE is the placeholder's ink at rest, GREY the one that some boxes take on while they are being
// edited.
constexpr engine::Color GREY{166, 166, 166}, BLUE{92, 146, 188};

class BoxDialogs : public support::ScreenTest {
 protected:
  // No test here launches the game, so the models are set up by hand before a dialog is created.
  BoxDialogs() { models().initialize(); }

  // Empty when the placeholder isn't on screen, which keeps a hidden hint apart from one in the
  // wrong colour.
  std::optional<engine::Color> hintInk(std::string_view hint) const {
    const auto sight = findWhole(hint);
    if (!sight) return std::nullopt;
    return sight->node->color();
  }
};

TEST_F(BoxDialogs, TheBindingDialogsBoxesAndThePhonesNewPasswordGreyTheirPlaceholdersAsEditingBegins) {
  struct Case {
    const char* dialog;
    // A function and not a finished dialog, so each one is built only when its turn comes.
    std::function<RefPtr<engine::Node>()> open;
    const char* hint;
    bool greys;
  };
  const auto binding = [] { return create<EmailBoxBindDialog>("绑定邮箱", "绑 定", "youzi2024", EVT_EMAILBOX_BIND); };
  // The rows with false are boxes whose placeholder stays blue; they pin the difference between
  // dialogs that carry the very same hint, as the two for new passwords do.
  const Case cases[] = {
      {"the e-mail binding's address", binding, "请输入邮箱", true},
      {"the e-mail binding's code", binding, "请输入验证码", true},
      {"the phone's new password",
       [] { return create<MobileBoxResetPWDDialog>("重置密码", "确 定", "youzi2024", "13912345678", nullptr); },
       "密码为6-16位数字字母组合", true},
      {"the e-mail's new password",
       [] { return create<EmailBoxResetPWDDialog>("重置密码", "确 定", "youzi2024", "you@mail.cn", nullptr); },
       "密码为6-16位数字字母组合", false},
      {"the phone's verification",
       [] { return create<MobileVerifyDialog>("验证手机", "验证", nullptr, nullptr, "", ""); }, "请输入11位手机号",
       false},
  };
  for (const Case& c : cases) {
    RefPtr<engine::Node> dialog = c.open();
    scene->add(dialog);
    wait(0.5);
    EXPECT_EQ(hintInk(c.hint), BLUE) << c.dialog << " before editing";
    // The tap alone begins the editing; nothing is typed yet, so the hint must still be visible,
    // and the step gives the box a frame to recolour it.
    tap(c.hint);
    step();
    EXPECT_EQ(hintInk(c.hint), c.greys ? GREY : BLUE) << c.dialog << " once editing began";
    type("1");
    EXPECT_FALSE(hintInk(c.hint)) << c.dialog << ": what is typed hides the placeholder";
    // Several dialogs share a hint, so the old one has to leave the scene or the next search could
    // find its placeholder instead.
    dialog->remove();
    step();
  }
}

}  // namespace
