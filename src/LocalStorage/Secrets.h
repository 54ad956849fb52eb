// Passwords and tokens in the form in which they may be stored: encrypted under a random key that
// lies in a file of its own, for its owner only.
#pragma once

#include <string>
#include <string_view>

namespace secrets {

/// ASCII with a fixed prefix. Empty for an empty secret, and when no key can be kept.
std::string protect(std::string_view secret);
/// Text without the prefix is a clear value of an earlier installation and stands for itself.
/// A value that does not decrypt reads as empty.
std::string reveal(std::string_view stored);

}  // namespace secrets
