#include "Support/Servers/StandIns.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "Core/App.h"
#include "Net/Socket/ConnectProxy.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Settings/Settings.h"
#include "Support/Paths.h"
#include "Support/ScriptCipher.h"
#include "Support/Servers/Web/Replies.h"

namespace support {
namespace {

constexpr char SETTINGS[] = R"([web]
host = "{host}"
online_variables = "http://{host}"
attached_game_hosts = "http://{host}"

[links]
redirect_template = "http://{host}/game?%s"
contract = "http://{host}/contract"

[keys]
kavrel_app_id = "stand-in-app"
kavrel_pay_id = "stand-in-merchant"
script_key = "{script_key}"

[kits]
answer = true
account = "stand-in-player"
)";

}  // namespace

StandIns::StandIns(int webPort) : gameServer(account), webServer(account, gameServer.port(), webPort) {}

void StandIns::serve(float seconds) {
  gameServer.serve();
  gameServer.advance(seconds);
  webServer.passTime(seconds);
  // The client reads the game server on a thread of its own. So that the server's time limits and the game's
  // frames see the same messages whatever the load, a frame waits until the client has read what was sent;
  // a message to a connection that the client has dropped meanwhile holds up one frame only.
  const std::uint32_t sent = gameServer.lastSentSeqId();
  if (const ConnectProxy* client = app->connectProxy; client && sent > givenUpSeqId_) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (client->GetLastReceivedMsgSeqId() < sent) {
      if (std::chrono::steady_clock::now() >= deadline) {
        givenUpSeqId_ = sent;
        break;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
  }
  // The timed props of the bag run down on the game's clock, unless they are paused.
  timersBehind_ += seconds;
  if (const int passed = static_cast<int>(timersBehind_); passed > 0) {
    timersBehind_ -= passed;
    account.change(cause::CLOCK, [passed](Person& player) {
      for (HeldProp& prop : player.bag)
        if (!prop.paused) prop.seconds = std::max(0, prop.seconds - passed);
      for (auto& [type, seconds] : player.offers) seconds = std::max(0, seconds - passed);
    });
  }
}

void StandIns::daysLater(int days) {
  constexpr std::time_t DAY = 24 * 3600;
  engine::clock().set(engine::clock().seconds() + days * DAY);
  webServer.passTime(static_cast<double>(days * DAY));
}

void StandIns::welcomeNewcomer() {
  account.change([](Person& player) { player.noviceHands = 0; });
  gameServer.options.drawCompany = true;
  gameServer.hearTheHall();
  webServer.openNewAccount();
  webServer.offerWelcomeGifts();
  webServer.offerFirstCharge();
  // The relief that the hall's notice promises, as often a day as its reply counts.
  webServer.offerDailyReliefs(webOperations().at("/free/charge/info")["reply"]["maxtime"].asInt());
  // The online variables "show_bet", "privy_game" and "show_small_game", each "1", and the help's questions
  // ("common_problem") as in the reply's file.
  webServer.amend(
      "/onlinevars/check",
      {{"data",
        "W3sibmFtZSI6InNob3dfYmV0IiwidmFsdWUiOiIxIn0seyJuYW1lIjoicHJpdnlfZ2FtZSIsInZhbHVlIjoiMSJ9LHsibmFtZSI6InNo"
        "b3dfc21hbGxfZ2FtZSIsInZhbHVlIjoiMSJ9LHsibmFtZSI6ImNvbW1vbl9wcm9ibGVtIiwidmFsdWUiOiJ7XCJjb250ZW50XCI6W3tc"
        "InRleHRcIjpcIuaAjuagt+iOt+W+l+a4uOaIj+ixhu+8n1wiLFwiaGlnaGxpZ2h0XCI6MX0se1widGV4dFwiOlwi5q+P5pel562+5Yiw"
        "44CB5a6M5oiQ5Lu75Yqh44CB6aKG5Y+W5YWN6LS56LGG5ZKM5Y+C5Yqg5rS75Yqo6YO95Y+v5Lul6I635b6X5ri45oiP6LGG77yb6LGG"
        "5LiN6Laz5pe26L+Y5Y+v5Lul6aKG5Y+W5pWR5rWO5oiW5Yiw5ZWG5Z+O6LSt5Lmw44CCXCJ9LHtcInRleHRcIjpcIumAg+i3keS8muaA"
        "juagt+WkhOeQhu+8n1wiLFwiaGlnaGxpZ2h0XCI6MX0se1widGV4dFwiOlwi54mM5bGA6L+b6KGM5Lit56a75byA5oyJ6YCD6LeR5aSE"
        "55CG77yM5Lya5omj6Zmk5bqV5YiGMzDlgI3nmoTosYblkoznp6/liIbvvIzlubborrDlhaXpgIPot5HmrKHmlbDjgILkvb/nlKjmuIXp"
        "gIPot5HljaHlj6/ku6XmuIXpmaTmuLjmiI/pgIPot5HmrKHmlbDjgIJcIn0se1widGV4dFwiOlwi5LuA5LmI5piv54KS5bqV77yfXCIs"
        "XCJoaWdobGlnaHRcIjoxfSx7XCJ0ZXh0XCI6XCLngpLlupXlnLrkuK3vvIzluoTlrrbmiaPlupXlkI7lhbbku5bnjqnlrrblj6/ku6Xk"
        "uq7lh7rmm7TlpKfnmoTlr7nlrZDngpLlupXvvIzngpLlupXmiJDlip/nmoTnjqnlrrbmi7/otbflupXniYzph43mlrDmiaPlupXjgIJc"
        "In0se1widGV4dFwiOlwi5Lya5ZGY5pyJ5LuA5LmI54m55p2D77yfXCIsXCJoaWdobGlnaHRcIjoxfSx7XCJ0ZXh0XCI6XCLkvJrlkZjm"
        "r4/ml6Xnrb7liLDlpJrpoobosYbvvIzlubbkuqvmnInkuJPlsZ7lpLTlg4/moYblkozmm7TlpJrnibnmnYPvvIzor6bmg4Xor7fnnIvl"
        "lYbln47nmoTkvJrlkZjpobXjgIJcIn0se1widGV4dFwiOlwi5o6J57q/5LqG5oCO5LmI5Yqe77yfXCIsXCJoaWdobGlnaHRcIjoxfSx7"
        "XCJ0ZXh0XCI6XCLph43mlrDnmbvlvZXlkI7kvJroh6rliqjlm57liLDljp/mnaXnmoTniYzlsYDvvIzmjonnur/mnJ/pl7TnlLHns7vn"
        "u5/ku6PmiZPjgIJcIn1dfSJ9XQ=="}});
}

std::string StandIns::settingsFile() const {
  return fmt::format(SETTINGS, fmt::arg("host", webServer.host()), fmt::arg("script_key", TEST_SCRIPT_KEY));
}

void StandIns::applySettings() const {
  const TempFolder folder;
  const auto file = folder.path() / "settings.toml";
  engine::writeFile(file, settingsFile());
  if (const auto fault = settings().load(file)) throw std::runtime_error(*fault);
}

}  // namespace support
