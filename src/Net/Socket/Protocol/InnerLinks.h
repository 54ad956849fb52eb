// Links into the game that travel as Base64 of the protocol's InnerLink.
#pragma once

#include <optional>
#include <string_view>

#include "Records/InnerLink.h"

/// Either alphabet of Base64, padded or not; nothing when the text is no link. The first level becomes
/// `param`, the second `count`, and the extra bytes `text`. The type is not checked.
std::optional<ZZINNERLINK> readInnerLink(std::string_view base64);
