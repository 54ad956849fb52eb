// What is loaded behind the start screen, and how far that has come.
#pragma once

#include "Core/Model.h"
#include "Platform/Engine/Graphics/Assets.h"

class PreloadModel : public Model {
 public:
  struct File {
    engine::Assets::Kind kind;
    std::string path;
  };

  PreloadModel() : Model("PreloadModel") {}
  void init() override;

  /// In the order of loading.
  const std::vector<File>& getFiles() const { return files_; }
  void onFileLoaded();
  float getLoadPercent() const { return files_.empty() ? 0 : 100.0f * loaded_ / files_.size(); }
  bool isLoadedAll() const { return loaded_ >= files_.size(); }

 private:
  std::vector<File> files_;
  std::size_t loaded_ = 0;
};
