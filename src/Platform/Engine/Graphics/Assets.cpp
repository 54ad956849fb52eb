/*
 * Finds pictures, sheet frames and JSON descriptions by name and caches them for the package. A
 * picture name is looked up among the sheet frames first, then among the textures already opened,
 * and last among the files. Loading a sheet or an animation goes through the description cache,
 * and queued requests use the same loaders, one for each timer call, so a later direct lookup
 * finds the work done.
 */
#include "Platform/Engine/Graphics/Assets.h"

#include <fstream>

#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Scheduler.h"
#include "Platform/Engine/Base/Shared.h"

namespace engine {
namespace {

RefPtr<Texture> openTexture(const std::filesystem::path& file) {
  std::string header(1024, '\0');
  header.resize(std::ifstream(file, std::ios::binary).readsome(header.data(), std::ssize(header)));
  auto size = Image::measure(header);
  // The first 1024 bytes usually tell the size; the whole file is read only when they do not.
  if (!size) size = Image::measure(readFile(file, fileBounds().packageFile).value_or(""));
  return size ? create<Texture>(file, *size) : nullptr;
}

}  // namespace

Assets& assets() { return shared<Assets>(); }

Picture Assets::picture(std::string_view nameOrPath) {
  Picture found = findPicture(nameOrPath);
  if (!found && !nameOrPath.empty() && !nameOrPath.starts_with('/')) files().reportMissing(nameOrPath);
  return found;
}

Picture Assets::findPicture(std::string_view nameOrPath) {
  if (auto frame = frames_.find(nameOrPath); frame != frames_.end()) return frame->second;
  if (nameOrPath.starts_with('/')) {
    // Never stored, so a changed file shows its new content at the next call.
    auto image = Image::decode(readFile(nameOrPath, fileBounds().cachedPicture).value_or(""), Image::LONGEST_SIDE);
    return image ? Picture(std::move(*image), std::string(nameOrPath)) : Picture();
  }
  auto known = textures_.find(nameOrPath);
  if (known == textures_.end()) {
    auto file = files().find(nameOrPath);
    RefPtr<Texture> texture = file ? openTexture(*file) : nullptr;
    // A failure is not remembered: the next call looks for the file again.
    if (!texture) return {};
    texture->decodeAhead();
    known = textures_.emplace(nameOrPath, texture).first;
  }
  return {known->second, {{}, known->second->size()}, known->first};
}

void Assets::loadSheet(std::string_view path) {
  const Value& sheet = description(path);
  const Picture whole = picture(sheet["picture"].asString());
  for (const auto& [name, frame] : sheet["frames"].asMap()) {
    const ValueList& box = frame.asList();
    // A frame without exactly four numbers (x, y, width, height) is passed over.
    if (whole && box.size() == 4)
      frames_[name] = {whole.texture, {box[0].asFloat(), box[1].asFloat(), box[2].asFloat(), box[3].asFloat()}, name};
  }
}

const Value& Assets::description(std::string_view path) {
  auto known = descriptions_.find(path);
  if (known != descriptions_.end()) return known->second;
  auto content = Value::parse(files().read(path).value_or(""));
  if (!content) files().reportMissing(path);
  // A file that fails to parse is stored as an empty value, so it is reported once and not read
  // again. References handed out stay valid as the map grows.
  return descriptions_.emplace(path, content.value_or(Value())).first->second;
}

void Assets::loadAnimation(std::string_view path) { animationPaths_[description(path)["name"].asString()] = path; }

const Value& Assets::animation(std::string_view nameOrPath) {
  auto known = animationPaths_.find(nameOrPath);
  // A name that no loaded animation has is taken as a path.
  return description(known == animationPaths_.end() ? nameOrPath : known->second);
}

void Assets::loadLater(Kind kind, std::string path, std::function<void(float)> done) {
  requests_.push_back({kind, std::move(path), std::move(done)});
  scheduler().schedule(this, &Assets::loadNext, 0, Repeat::Once, timerCallback(&Assets::loadNext, this));
}

void Assets::loadNext() {
  // Needs a waiting request. It is taken off the queue first, so that the share below counts only
  // those still to come.
  Request request = std::move(requests_.front());
  requests_.pop_front();
  switch (request.kind) {
    case Kind::Picture:
      picture(request.path);
      break;
    case Kind::Sheet:
      loadSheet(request.path);
      break;
    case Kind::Animation:
      loadAnimation(request.path);
      break;
  }
  ++requestsDone_;
  // With three requests queued together this gives 1/3, 2/3 and 1; requests added meanwhile lower
  // the share.
  float progress = static_cast<float>(requestsDone_) / static_cast<float>(requestsDone_ + std::ssize(requests_));
  if (requests_.empty()) {
    requestsDone_ = 0;
  } else {
    scheduler().schedule(this, &Assets::loadNext, 0, Repeat::Once, timerCallback(&Assets::loadNext, this));
  }
  // Called last, when the count and queue are settled: requests that the final callback adds start
  // a new group from 0.
  if (request.done) request.done(progress);
}

void Assets::dropUnusedPictures() {
  // The next lookup of a dropped name opens its file again.
  std::erase_if(textures_, [](const auto& entry) { return !entry.second->isShared(); });
}

}  // namespace engine
