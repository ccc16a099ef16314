#pragma once

#include <stdexcept>

namespace ovandrel::GameSecurity {

/// A text that does not decipher: not base64, damaged, made under another key, or too long for the key.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ovandrel::GameSecurity
