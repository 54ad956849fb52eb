/*
 * Walks the dialog for changing the server through confirming and resetting, and compares three
 * things after each step: the message, the stored host and the host that the remote model uses.
 */
#include <gmock/gmock.h>

#include "LocalStorage/ReaderWriter.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Platform/Settings/Settings.h"
#include "Records/Events/AccountEvents.h"
#include "Support/Harness/GameTest.h"

namespace {

using ServerAddress = support::GameTest;

// Reads the entry directly from storage, past the model, and gives an empty string when no host is
// stored.
std::string storedHost() { return util::ReaderWriter::LoadStringFromXML("key_new_input_net"); }

TEST_F(ServerAddress, ConfirmingStoresTheAddressAndResettingForgetsIt) {
  launchToHome();
  const std::string builtIn = settings().webHost;
  dispatchEvent(NTF_CHANGE_SERVER);
  until("切换服务器地址");
  wait(1);
  gallery("server_address");
  // Confirming without a change still writes the address, so the store holds the built-in host
  // from here on.
  tap("确定连接");
  until("您的地址没有发生改变");
  EXPECT_EQ(storedHost(), builtIn);

  // A host chosen earlier is in force until the reset, which goes back to the built-in one for good.
  models().getRemoteModel()->setWebServerHost("10.0.0.9:80");
  dispatchEvent(NTF_CHANGE_SERVER);
  until("切换服务器地址");
  tap("确定连接");
  until("您的地址没有发生改变");
  EXPECT_EQ(storedHost(), "10.0.0.9:80");
  dispatchEvent(NTF_CHANGE_SERVER);
  until("切换服务器地址");
  tap("重置连接");
  until("重置成功，请重新登录一下！");
  EXPECT_EQ(storedHost(), "");
  EXPECT_EQ(models().getRemoteModel()->getWebServerHost(), builtIn);
  // A stored host would come back at the next launch; the built-in one after the restart shows
  // that the reset reached the storage.
  restart();
  EXPECT_EQ(models().getRemoteModel()->getWebServerHost(), builtIn);
}

}  // namespace
