// Downloads a file once and reads it back inflated: the replay packages.
#pragma once

#include <string>

#include "Records/Event.h"

class FileLoader {
 public:
  static FileLoader* getInstance();

  /// `finishEvent` carries the address, and comes at once when the file is cached. `failEvent`
  /// carries it only when the download arrived but could not be saved.
  void loadFile(const std::string& url, Event<std::string> finishEvent, Event<std::string> failEvent) const;
  bool isFileInNative(const std::string& url) const;
  /// The inflated content; empty when there is none or it exceeds `capacity`. A file that is not
  /// zlib data is deleted, so that the next `loadFile` fetches it again.
  std::string getFileDataFromPath(const std::string& url, std::size_t capacity) const;
  /// Deletes the cached file, for a caller that finds its content damaged.
  void forget(const std::string& url) const;
  /// Empty for an address without an extension, which cannot be cached.
  std::string getSavePath(const std::string& url) const;
};
