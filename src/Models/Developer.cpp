/*
 * Picks the web host: a non-empty stored server_host_developer wins, otherwise RemoteModel's host
 * is used.
 */
#include "Models/Developer.h"

#include "LocalStorage/ReaderWriter.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"

std::string developer::getServerHost() {
  const std::string host = util::ReaderWriter::LoadStringFromXML("server_host_developer");
  return host.empty() ? models().getRemoteModel()->getWebServerHost() : host;
}
