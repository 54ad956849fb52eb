// The log lines with which every download and upload ends.
#pragma once

#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Http/HttpClient.h"

inline void logTransferEnd(std::string_view step, std::string_view url, const engine::HttpResponse& response) {
  engine::log("{} >>> [url={}]", step, url);
  engine::log("{} >>> [code={}]", step, response.status);
  if (!response.succeeded) engine::log("{} >>> failed", step);
}
