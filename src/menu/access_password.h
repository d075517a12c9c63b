#pragma once

#include <string>
#include <string_view>

namespace menu {

// The access password, held as a salted SHA-256 digest. A typed text matches
// only when it is the password exactly: case, blanks and length count and
// nothing is normalised.
class AccessPassword {
 public:
  AccessPassword(std::string salt, std::string digestHex);
  // The password of this build.
  static AccessPassword configured();
  // A password given in the clear (tests).
  static AccessPassword fromPlainText(std::string_view password, std::string salt = "test-salt");

  [[nodiscard]] bool matches(std::string_view typed) const;

 private:
  std::string salt_;
  std::string digestHex_;
};

}  // namespace menu
