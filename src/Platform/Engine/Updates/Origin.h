// Where the packages and updates of attached games may come from. Nothing else is fetched for them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::updates {

class OriginRule {
 public:
  OriginRule() = default;
  /// A list divided by commas or spaces: "host[:port]" is reached over HTTPS alone, "http://host[:port]" over
  /// plain HTTP too. Without a port an entry means the scheme's usual one.
  explicit OriginRule(std::string_view hosts);

  /// An HTTP or HTTPS address on a named host, and plain HTTP only where the host allows it.
  bool allows(std::string_view url) const;

 private:
  struct Host {
    std::string name;
    long port = 0;  ///< 0: the scheme's own.
    bool plain = false;
  };
  std::vector<Host> hosts_;
};

/// Whether two addresses name one scheme, host and port; an address that cannot be read names none.
bool sameOrigin(std::string_view one, std::string_view other);

}  // namespace engine::updates
