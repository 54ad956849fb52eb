// What a header of event declarations needs.
#pragma once

#include <cstdint>
#include <string>

#include "Platform/Engine/Base/Event.h"
#include "Platform/Engine/Base/Record.h"
#include "Platform/Engine/Base/Value.h"

using engine::Event;
using engine::key;
using engine::optionalKey;
using engine::Value;
using engine::ValueList;
using engine::ValueMap;
