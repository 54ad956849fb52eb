// The real client against the stand-in web server, whose data was written apart from the client's readers.
#include "Net/Web/EveryOperation.h"
#include "Net/Web/WebTest.h"
#include "Support/Servers/Web/Replies.h"

using namespace support;
using testing::IsEmpty;
using W = WebManager;

namespace {

class WebStandInTest : public WebTest, public StandIns {
 protected:
  WebStandInTest() { turnTo(webServer.host()); }

  std::string lastPath() const { return webServer.calls().back().path; }
};

TEST_F(WebStandInTest, EveryOperationIsAcceptedAndSucceeds) {
  account.change([](Person& player) { player.coins = 100'000; });
  std::set<std::string> unvisited;
  for (const auto& [path, operation] : webOperations()) unvisited.insert(path);
  forEveryOperation([&](auto operation, auto... arguments) {
    const WebResult result = call(operation, arguments...);
    EXPECT_EQ(result.code, WebResult::Success) << lastPath() << " " << result.reason;
    unvisited.erase(lastPath());
  });
  EXPECT_THAT(webServer.complaints(), IsEmpty());
  EXPECT_THAT(unvisited, testing::ElementsAre("/onlinevars/check"));
}

}  // namespace
