// Reads the body of a horn, which is a different message for each type of horn.
#pragma once

#include <optional>

#include "Records/Horn.h"

/// Nothing for a horn of an unknown type, or about a feature that is switched off.
std::optional<ZZHORNINFO> readHorn(ENUM_HORN_TYPE type, const std::string& body);
