// Nodes that exist once in a run and move from parent to parent.
#pragma once

#include "Platform/Engine/Base/Object.h"
#include "Platform/Engine/Base/Shared.h"

template <class T>
T* sharedNode() {
  RefPtr<T>& node = engine::shared<RefPtr<T>>();
  if (!node) node = create<T>();
  return node;
}
