/*
 * Keeps downloaded files in a cache folder and inflates them on demand. The address alone
 * determines the cache file, so every method derives it afresh and no index is held in memory.
 * loadFile must have reported success before getFileDataFromPath can return content; the latter
 * does not download.
 */
#include "Net/Web/Transfers/FileLoader.h"

#include <zlib.h>

#include "Core/EventWrapper.h"
#include "Net/Web/Transfers/CacheFile.h"
#include "Net/Web/Transfers/TransferLog.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Shared.h"

namespace {

std::string getExtension(const std::string& url) {
  // Searching for either character finds a dot only if no slash follows it: "a/b.zip" gives
  // ".zip", while "a.b/c" gives nothing.
  const std::size_t last = url.find_last_of("./");
  return last != std::string::npos && url[last] == '.' ? url.substr(last) : "";
}

std::optional<CacheFile> cacheFileOf(const std::string& url) {
  const std::string extension = getExtension(url);
  if (extension.empty()) return std::nullopt;
  return CacheFile("filecache", url, extension);
}

bool saveToFile(const CacheFile& file, std::string_view bytes) {
  const bool saved = file.write(bytes);
  if (saved) {
    engine::log("save file [{}]", file.path().string());
  } else {
    engine::log("fail to save file [{}]!", file.path().string());
  }
  return saved;
}

}  // namespace

FileLoader* FileLoader::getInstance() { return &engine::shared<FileLoader>(); }

void FileLoader::loadFile(const std::string& url, Event<std::string> finishEvent, Event<std::string> failEvent) const {
  const auto file = cacheFileOf(url);
  if (!file) {
    engine::log("FileLoader::loadImage >>> error: image {} is empty", url.empty() ? "url" : "extension");
    return dispatchEvent(failEvent);
  }
  if (file->exists()) {
    engine::log("FileLoader::loadImage >>> image exists[path={}]", file->path().string());
    return dispatchEvent(finishEvent, url);
  }
  engine::log("FileLoader::loadImage >>> image url={}", url);
  // The address, file and events are captured by value, because the response may come after
  // loadFile has returned.
  engine::http().sendImmediate(engine::HttpKind::Recording, {.url = url}, [=](const engine::HttpResponse& response) {
    logTransferEnd("FileLoader::onLoadComplete", url, response);
    if (!response.succeeded) return dispatchEvent(failEvent);
    dispatchEvent(saveToFile(*file, response.body) ? finishEvent : failEvent, url);
  });
}

bool FileLoader::isFileInNative(const std::string& url) const {
  const auto file = cacheFileOf(url);
  return file && file->exists();
}

std::string FileLoader::getFileDataFromPath(const std::string& url, std::size_t capacity) const {
  // exists accepts only a regular file outside a linked folder, so a link is turned away before
  // anything is read.
  if (!isFileInNative(url)) return "";
  const std::string packed = engine::readFile(getSavePath(url), engine::fileBounds().cachedFile).value_or("");
  std::string inflated(capacity, '\0');
  // On entry length tells zlib the room available; on success it holds the bytes written. With a
  // capacity of 1000 and 300 bytes of content, the string is cut to 300 below.
  uLongf length = capacity;
  const int outcome = uncompress(reinterpret_cast<Bytef*>(inflated.data()), &length,
                                 reinterpret_cast<const Bytef*>(packed.data()), packed.size());
  // Only damaged data costs the file its place. Too small a capacity gives Z_BUF_ERROR instead,
  // and the file stays for a call with more room.
  if (outcome == Z_DATA_ERROR) forget(url);
  inflated.resize(outcome == Z_OK ? length : 0);
  return inflated;
}

void FileLoader::forget(const std::string& url) const {
  if (const auto file = cacheFileOf(url)) file->remove();
}

std::string FileLoader::getSavePath(const std::string& url) const {
  const auto file = cacheFileOf(url);
  return file ? file->path().string() : "";
}
