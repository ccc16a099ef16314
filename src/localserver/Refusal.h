#pragma once

#include <stdexcept>
#include <string>

namespace ovandrel {

/// A request the server turns down. Its text is the reply's "error"; the request's transaction is rolled back, so
/// a refusal changes nothing.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const std::string& reason) : std::runtime_error(reason) {}
};

}  // namespace ovandrel
