// Opens a downloaded replay package as the replay being watched.
#pragma once

#include <string>

/// Reads the package cached for `url` into the replay model. A package that is missing, damaged or
/// without players or frames is a failed download: its file is deleted, so that the next try fetches
/// it again, the model is left alone and false comes back.
bool readPlayBackPackage(const std::string& url);
