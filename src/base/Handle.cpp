/*
 * Builds and throws the error for going through an empty handle.
 */
#include "base/Handle.h"

#include <stdexcept>
#include <string>

namespace ovandrel {

void throwEmptyHandle(const char* where) {
    throw std::logic_error(std::string("empty handle used: ") + where);
}

}  // namespace ovandrel
