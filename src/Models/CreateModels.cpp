// The order in which the models are created: each may use those before it in its `init`.
#include "Models/AppModel.h"

void AppModel::initialize() {}
