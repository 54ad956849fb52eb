// The view root: the 14 layers that every view goes into, and the live mediators by name.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Platform/Engine/Base/Object.h"

namespace engine {
class Node;
}
class Mediator;

class AppView {
 public:
  /// A higher layer is drawn above a lower one.
  enum LAYER {
    LAYER_BACKGROUND = 1,
    LAYER_SCENE,
    LAYER_SPARE_3,
    LAYER_SPARE_4,
    LAYER_SPARE_5,
    LAYER_NAVIGATE,
    LAYER_NOTICE,
    LAYER_CHEST,
    LAYER_DIALOG,
    LAYER_WINDOW,
    LAYER_TIP,
    LAYER_WAITING,
    LAYER_UPDATE,
    LAYER_ERROR,
  };

  static AppView* getInstance();

  /// Builds the layers inside `scene`, once.
  void initialize(engine::Node* scene);
  engine::Node* getLayerContainer() const { return container_; }
  engine::Node* getLayer(LAYER layer) const;
  void addTo(LAYER layer, engine::Node* node);
  /// Empties every layer.
  void clear();

  /// Brings the registry's mediator of that name to life. False when there is none, or it is live already.
  bool registerMediator(std::string_view name);
  bool registerMediator(std::string_view name, RefPtr<Mediator> mediator);
  void removeMediator(std::string_view name);
  void removeAllMediators();
  Mediator* getMediator(std::string_view name) const;

 private:
  RefPtr<engine::Node> container_;
  std::map<std::string, RefPtr<Mediator>, std::less<>> mediators_;
};

using enum AppView::LAYER;
