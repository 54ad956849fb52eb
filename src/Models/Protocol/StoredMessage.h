// Messages of the local-data schema as values of the settings store.
#pragma once

#include <optional>

#include "LocalStorage/ReaderWriter.h"

/// Nothing when the key is absent or its value damaged.
template <class Message>
std::optional<Message> loadMessage(std::string_view key) {
  const std::string text = util::ReaderWriter::LoadStringFromXML(key);
  Message message;
  if (text.empty() || !message.ParsePartialFromString(text) || !message.IsInitialized()) return std::nullopt;
  return message;
}

template <class Message>
void saveMessage(std::string_view key, const Message& message) {
  util::ReaderWriter::SaveStringToXML(key, message.SerializeAsString());
}
