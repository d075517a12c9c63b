# The access password is a build setting. Only a salted SHA-256 digest of it
# goes into the program.
set(ACCESS_PASSWORD "314" CACHE STRING "The main menu's access password")
if(NOT ACCESS_PASSWORD_SALT)
  string(RANDOM LENGTH 24 _salt)
  set(ACCESS_PASSWORD_SALT "${_salt}" CACHE INTERNAL "Salt of the access password's digest")
endif()
string(SHA256 ACCESS_PASSWORD_DIGEST "${ACCESS_PASSWORD_SALT}${ACCESS_PASSWORD}")
configure_file(${PROJECT_SOURCE_DIR}/src/menu/access_password_digest.h.in
               ${PROJECT_BINARY_DIR}/generated/access_password_digest.h @ONLY)
