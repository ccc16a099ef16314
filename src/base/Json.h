#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace ovandrel {

enum class JsonType { null, boolean, integer, real, string, array, object };

/// A text that is not JSON, a position past the end, or a tree too deep to write.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value whose object members keep the order in which they were first added.
///
/// A `Json` is a handle to a shared node, the way a script holds an object: copying a `Json` that holds an array or
/// an object gives a second handle to the same node, so a change made through either is seen through both. This is
/// how a cache hands out its arrays and objects for readers to change in place; `clone()` makes an independent deep
/// copy where that is not wanted. Assigning to a handle only rebinds that handle. Never put a node inside itself.
///
/// Reads are lenient, as replies and saves need them: a missing member, a missing element or a value of another kind
/// reads as null, 0, false or "" instead of failing, and numbers stored as text read as numbers.
class Json {
public:
    using Member = std::pair<std::string, Json>;

    /// Deeper trees are refused when parsing and when writing.
    static constexpr int kMaxDepth = 256;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value);
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) Json(T value)
        : Json(Integer{static_cast<std::int64_t>(value)}) {}
    /// A single character is almost always meant as a text; say which.
    Json(char) = delete;
    Json(double value);
    /// Kept as the shortest decimal that reads back as this float, so 0.1f writes as 0.1.
    Json(float value);
    Json(const char* value);
    Json(std::string value);
    Json(std::string_view value);

    static Json array();
    static Json array(std::initializer_list<Json> elements);
    static Json object();

    /// Throws `JsonError` naming the place and the fault: invalid syntax, ill-formed UTF-8, nesting past `kMaxDepth`.
    static Json parse(std::string_view text);
    /// Nothing when `text` is not JSON; `error`, when given, then receives the reason.
    static std::optional<Json> tryParse(std::string_view text, std::string* error = nullptr);

    /// Compact text: no spaces, members in order, strings in UTF-8 with quotes, backslashes and control characters
    /// escaped, ill-formed UTF-8 replaced by U+FFFD. Reals that are whole numbers keep a ".0". Not-a-number and the
    /// infinities write as null.
    std::string dump() const;

    Json clone() const;

    JsonType type() const;
    bool isNull() const { return type() == JsonType::null; }
    bool isBool() const { return type() == JsonType::boolean; }
    bool isNumber() const { return type() == JsonType::integer || type() == JsonType::real; }
    bool isString() const { return type() == JsonType::string; }
    bool isArray() const { return type() == JsonType::array; }
    bool isObject() const { return type() == JsonType::object; }

    /// Elements of an array or members of an object; 0 for anything else.
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    bool contains(std::string_view key) const;

    /// The member's value, or null when this is no object or has no such member. Never adds a member.
    Json operator[](std::string_view key) const;
    Json operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    Json operator[](const std::string& key) const { return (*this)[std::string_view(key)]; }
    /// The element, or null when this is no array or the index lies outside it (negative ones included).
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) Json operator[](T index) const {
        if constexpr (std::is_signed_v<T>) {
            if (index < 0) return {};
        }
        return element(static_cast<std::size_t>(index));
    }

    /// Key of the member at `index` in member order. Throws `JsonError` when this is no object or `index` lies
    /// outside it.
    const std::string& getKeyAt(std::size_t index) const;
    /// Merges the members of the JSON object in `text` into this object: existing keys get the new value in their
    /// place, new keys are appended, values are taken as they are. False, with nothing changed, when `text` is not a
    /// JSON object or this is no object.
    [[nodiscard]] bool AppendParse(std::string_view text);

    /// Members of an object in order; empty for anything else.
    const std::vector<Member>& members() const;
    /// Elements of an array; empty for anything else.
    const std::vector<Json>& elements() const;

    /// Sets a member, keeping its place when the key exists. Throws `JsonError` when this is no object.
    Json& set(std::string_view key, Json value);
    /// False when there was no such member.
    bool remove(std::string_view key);
    /// Appends an element. Throws `JsonError` when this is no array.
    Json& push(Json value);
    /// Replaces an element. Throws `JsonError` when this is no array or the index lies outside it.
    Json& setAt(std::size_t index, Json value);
    void removeAt(std::size_t index);

    /// A string as it stands; a number or a boolean as its JSON text; otherwise "".
    std::string asString() const;
    /// As `asString`, but nothing for null, a missing member, an array or an object.
    std::optional<std::string> optString() const;
    /// A number, or a text holding a decimal integer (blanks and a sign allowed); reals are cut towards zero;
    /// anything else, or a value out of range, gives 0.
    int asInt() const;
    std::int64_t asInt64() const;
    /// A number, or a text holding a decimal number; anything else gives 0.
    double asDouble() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    /// A boolean; a number other than 0; the text "true" (in any case) or a non-zero integer text.
    bool asBool() const;

    /// Deep comparison; integer and real compare by value. Member order counts.
    friend bool operator==(const Json& a, const Json& b);

    /// True when both handles share one node (or both are null).
    bool sameNode(const Json& other) const { return node_ == other.node_; }

private:
    struct Integer {
        std::int64_t value;
    };
    struct Node;
    class Builder;
    class Writer;

    explicit Json(Integer value);
    explicit Json(std::shared_ptr<Node> node) : node_(std::move(node)) {}

    Json element(std::size_t index) const;
    Node& mutableNode(JsonType expected, const char* operation);

    std::shared_ptr<Node> node_;
};

}  // namespace ovandrel
