/*
 * Checks a typed text against a stored digest: the salt and the text are hashed together and the
 * hex result is compared with the one held. No plain password is kept in the object.
 */
#include "menu/access_password.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <utility>

#include "access_password_digest.h"

namespace menu {
namespace {

// Salt first, then text: a stored digest matches only if it was made in this order. The result is
// 64 lowercase hex digits, so a stored digest in capitals would match nothing.
std::string digestOf(std::string_view salt, std::string_view text) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(QByteArrayView(salt.data(), static_cast<qsizetype>(salt.size())));
  hash.addData(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  return hash.result().toHex().toStdString();
}

// Compares in time that depends on the length only, not on where they differ.
bool sameInConstantTime(std::string_view left, std::string_view right) {
  if (left.size() != right.size()) return false;
  unsigned difference = 0;
  for (std::size_t i = 0; i < left.size(); ++i) {
    difference |= static_cast<unsigned>(static_cast<unsigned char>(left[i]) ^ static_cast<unsigned char>(right[i]));
  }
  return difference == 0;
}

}  // namespace

AccessPassword::AccessPassword(std::string salt, std::string digestHex)
    : salt_(std::move(salt)), digestHex_(std::move(digestHex)) {}

AccessPassword AccessPassword::configured() {
  return AccessPassword(std::string(build::kAccessPasswordSalt), std::string(build::kAccessPasswordDigest));
}

AccessPassword AccessPassword::fromPlainText(std::string_view password, std::string salt) {
  // Hashed in its own statement because the next one moves the salt away.
  std::string digest = digestOf(salt, password);
  return AccessPassword(std::move(salt), std::move(digest));
}

bool AccessPassword::matches(std::string_view typed) const {
  return sameInConstantTime(digestOf(salt_, typed), digestHex_);
}

}  // namespace menu
