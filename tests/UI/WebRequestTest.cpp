/*
 * Runs request() against made-up replies and compares everything it causes, in order, with one
 * expected string. Listeners and the success handler each add a word to `trace`, so a missing,
 * extra or misplaced step fails the comparison. No server is involved: the callback that request()
 * returns is called directly with a result.
 */
#include <gmock/gmock.h>

#include "Core/EventWrapper.h"
#include "Records/Events/CoreEvents.h"
#include "Support/RunTest.h"
#include "UI/WebRequest.h"

namespace {

using WebRequest = support::RunTest;

TEST_F(WebRequest, EachKindOfReplyIsHandledAsTheOptionsSay) {
  constexpr Event<> BEGIN{"begin"}, FAILED{"failed"};
  std::string trace;
  EventWrapper ears;
  // The handler copies `event`, because the loop variable is gone by the time the event is sent.
  for (auto event : {BEGIN, FAILED})
    ears.addEventListener(event, [&, event] { trace += fmt::format("{} ", event.name); });
  ears.addEventListener(NTF_WAITING, [&](bool shown) { trace += shown ? "show " : "hide "; });
  ears.addEventListener(NTF_TIP_COMMON, [&](const CommonTipInfo& tip) { trace += "toast:" + tip.text + " "; });
  ears.addEventListener(EVT_COMMON_ERROR, [&](const ErrorNotice& error) { trace += "error:" + error.reason + " "; });
  ears.addEventListener(EVT_COMMON_ERROR_CODE, [&](int code) { trace += fmt::format("code:{} ", code); });

  // Code 0 reaches the handler, and 7 stands for an ordinary refusal, shown as a toast before
  // `failed` is sent. With -10 the code is passed on and `failed` is not sent, unless the request
  // is silent, when `failed` is all that happens. `OnRefusal` leaves the overlay up after a
  // success.
  const std::tuple<RequestOptions, int, const char*> cases[] = {
      {{.overlay = true, .begin = BEGIN, .failed = FAILED}, 0, "show begin hide done "},
      {{.overlay = true, .failed = FAILED}, 7, "show hide toast:why failed "},
      {{.failed = FAILED}, -10, "code:-10 "},
      {{}, -100, "error:why "},
      {{.lostLogin = LostLogin::CommonErrorCode}, -101, "code:-101 "},
      {{.lostLogin = LostLogin::Refusal}, -101, "toast:why "},
      {{.overlay = true, .hide = HideOverlay::OnRefusal}, 0, "show done "},
      {{.hide = HideOverlay::OnRefusal, .onRefusal = showCommonError}, 7, "hide error:why "},
      {{.overlay = true, .hide = HideOverlay::Never}, 7, "show toast:why "},
      {{.silent = true, .failed = FAILED}, -10, "failed "},
  };
  for (const auto& [options, code, expected] : cases) {
    trace.clear();
    request(options, [&](const WebResult&) { trace += "done "; })(WebResult{.code = code, .reason = "why"});
    EXPECT_EQ(trace, expected);
  }
}

}  // namespace
