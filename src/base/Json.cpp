/*
 * Holds JSON values as shared nodes, and parses, writes, edits, compares and converts them. A
 * `Json` refers to a `Node`, so copies of a container see each other's changes until `clone` makes
 * a separate tree; having no node reads as null. Text comes in through `tryParse`, where the
 * library's parser sends events to `Builder`, and goes out through `dump` and `Writer`. Parsing,
 * writing and cloning all stop at `kMaxDepth`. Most readers answer a wrong kind with null, zero or
 * an empty result, while `set`, `push`, `setAt` and `getKeyAt` throw.
 */
#include "base/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <map>

namespace ovandrel {

// One value of any kind. `type` tells which of the other fields is in use; the rest keep their
// defaults.
struct Json::Node {
    explicit Node(JsonType type) : type(type) {}

    JsonType type;
    bool boolean = false;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<Json> elements;
    // In order of insertion, which is also the order in which they are written.
    std::vector<Member> members;
    // Maps each key to its index in `members`, so the two must change together. `std::less<>`
    // allows lookup by `std::string_view` without building a string.
    std::map<std::string, std::size_t, std::less<>> positions;
};

namespace {

constexpr std::string_view kBlanks = " \t\n\r\f\v";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The number part of a numeric text, without its blanks and without a plus sign, which the standard readers refuse.
std::optional<std::string_view> numberPart(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        // Without this, "+-5" would lose its plus sign and be read as -5.
        if (text.starts_with('-')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    return text;
}

// The whole text must be one integer that fits: "12.5" and "12abc" give nothing, because reading
// stops before the end.
std::optional<std::int64_t> integerFromText(std::string_view whole) {
    const auto part = numberPart(whole);
    if (!part) return std::nullopt;
    const std::string_view text = *part;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> realFromText(std::string_view whole) {
    const auto part = numberPart(whole);
    if (!part) return std::nullopt;
    const std::string_view text = *part;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `std::from_chars` also accepts "inf" and "nan", which JSON cannot express, so they are
    // refused here.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Gives 0 instead of wrapping: as an `int`, 4294967297 becomes 0 and not 1.
template <class Int>
Int inRangeOrZero(std::int64_t value) {
    if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) return 0;
    return static_cast<Int>(value);
}

// Drops the fraction, and gives 0 for what does not fit: as an `int`, 2147483647.9 becomes
// 2147483647, but 2147483648.0 becomes 0.
template <class Int>
Int truncatedOrZero(double value) {
    // The bounds are powers of two, so they convert exactly.
    if (!std::isfinite(value) || value <= -std::ldexp(1.0, std::numeric_limits<Int>::digits) - 1 ||
        value >= std::ldexp(1.0, std::numeric_limits<Int>::digits)) {
        return 0;
    }
    return static_cast<Int>(value);
}

// Writes the shortest digits that read back as the same double. JSON has no infinity or NaN, so
// those become null.
std::string realText(double value) {
    if (!std::isfinite(value)) return "null";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // Keeps a whole number real when it is parsed again: 3 is written as "3.0", while "1e+20"
    // already shows its kind.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

// Lives as long as the program, so `members` can return a reference even for a value that has
// none.
const std::vector<Json::Member>& noMembers() {
    static const std::vector<Json::Member> none;
    return none;
}

const std::vector<Json>& noElements() {
    static const std::vector<Json> none;
    return none;
}

// Length of the well-formed UTF-8 sequence at the start of `text`, or 0 when it is ill-formed.
std::size_t utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto continuation = [&](std::size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continuation(1) || !continuation(2)) return 0;
        if (lead == 0xE0 && byte(1) < 0xA0) return 0;   // overlong
        if (lead == 0xED && byte(1) >= 0xA0) return 0;  // surrogate
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continuation(1) || !continuation(2) || !continuation(3)) return 0;
        if (lead == 0xF0 && byte(1) < 0x90) return 0;   // overlong
        if (lead == 0xF4 && byte(1) >= 0x90) return 0;  // past U+10FFFF
        return 4;
    }
    // A continuation byte in the lead position, or a lead that no valid sequence uses, such as
    // 0xC0 or 0xF5.
    return 0;
}

// Escapes what JSON requires and copies other well-formed UTF-8 unchanged, so the output is valid
// UTF-8 whatever bytes `text` holds.
void writeString(std::string& out, std::string_view text) {
    out += '"';
    while (!text.empty()) {
        const char c = text.front();
        const auto code = static_cast<unsigned char>(c);
        std::size_t length = 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (code < 0x20) {
                    out += fmt::format("\\u{:04x}", code);
                } else if ((length = utf8SequenceLength(text)) == 0) {
                    out += "\xEF\xBF\xBD";
                    // Moves on by a single byte, so that a valid character right after a broken
                    // sequence is kept.
                    length = 1;
                } else {
                    out.append(text.substr(0, length));
                }
        }
        text.remove_prefix(length);
    }
    out += '"';
}

// The library starts its messages with a bracketed identifier; only the text after "] " is kept. A
// message of another shape is returned whole.
std::string withoutLibraryPrefix(std::string message) {
    if (message.starts_with('[')) {
        const auto end = message.find("] ");
        if (end != std::string::npos) message.erase(0, end + 2);
    }
    return message;
}

}  // namespace

// Builds our tree straight from the parser's events, so that no second tree is made and the depth is checked
// before anything deep is built.
class Json::Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return add(Json()); }
    bool boolean(bool value) override { return add(Json(value)); }
    bool number_integer(number_integer_t value) override { return add(Json(value)); }
    // The library reports integers without a minus sign here. One above the signed 64-bit limit,
    // such as 9223372036854775808, is kept as a real and may lose low digits.
    bool number_unsigned(number_unsigned_t value) override {
        if (value > static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
            return add(Json(static_cast<double>(value)));
        }
        return add(Json(static_cast<std::int64_t>(value)));
    }
    bool number_float(number_float_t value, const string_t&) override { return add(Json(value)); }
    bool string(string_t& value) override { return add(Json(std::move(value))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool key(string_t& value) override {
        // The key waits beside its object until the value arrives, and `add` then uses it.
        open_.back().second = std::move(value);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& fault) override {
        error_ = withoutLibraryPrefix(fault.what());
        return false;
    }

    const std::string& error() const { return error_; }
    Json result() const { return root_; }

private:
    // Puts a finished value or a newly opened container in the innermost open container, or makes
    // it the root if none is open. A repeated key goes through `set`, so the last value wins and
    // keeps the first one's place.
    bool add(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (Json& container = open_.back().first; container.isArray()) {
            container.push(std::move(value));
        } else {
            container.set(open_.back().second, std::move(value));
        }
        return true;
    }

    // Returning false makes the library stop parsing, and `error_` then holds the reason.
    bool open(Json container) {
        if (open_.size() >= static_cast<std::size_t>(kMaxDepth)) {
            error_ = fmt::format("nested deeper than {} levels", kMaxDepth);
            return false;
        }
        // The container is attached to its parent while still empty. The entry in `open_` shares
        // its node, so what is added later shows up in the tree as well.
        add(container);
        open_.emplace_back(std::move(container), std::string());
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    Json root_;
    // The containers not yet closed, outermost first, each with the key last read for it; the key
    // stays unused for an array.
    std::vector<std::pair<Json, std::string>> open_;
    std::string error_;
};

class Json::Writer {
public:
    // Appends to one string throughout. The root has depth 0, so a parsed tree always fits: its
    // deepest container is at `kMaxDepth` - 1 and that one's contents at `kMaxDepth`. The limit
    // also ends the recursion if a container was put inside itself.
    static void write(std::string& out, const Json& value, int depth) {
        if (depth > kMaxDepth)
            throw JsonError(fmt::format("cannot write JSON nested deeper than {} levels", kMaxDepth));
        const Node* node = value.node_.get();
        if (!node) {
            out += "null";
            return;
        }
        switch (node->type) {
            case JsonType::null: out += "null"; break;
            case JsonType::boolean: out += node->boolean ? "true" : "false"; break;
            case JsonType::integer: out += fmt::format("{}", node->integer); break;
            case JsonType::real: out += realText(node->real); break;
            case JsonType::string: writeString(out, node->text); break;
            case JsonType::array: writeArray(out, *node, depth); break;
            case JsonType::object: writeObject(out, *node, depth); break;
        }
    }

private:
    static void writeArray(std::string& out, const Node& node, int depth) {
        out += '[';
        for (std::size_t i = 0; i < node.elements.size(); ++i) {
            if (i > 0) out += ',';
            write(out, node.elements[i], depth + 1);
        }
        out += ']';
    }

    static void writeObject(std::string& out, const Node& node, int depth) {
        out += '{';
        for (std::size_t i = 0; i < node.members.size(); ++i) {
            if (i > 0) out += ',';
            writeString(out, node.members[i].first);
            out += ':';
            write(out, node.members[i].second, depth + 1);
        }
        out += '}';
    }
};

Json::Json(bool value) : node_(std::make_shared<Node>(JsonType::boolean)) {
    node_->boolean = value;
}

Json::Json(Integer value) : node_(std::make_shared<Node>(JsonType::integer)) {
    node_->integer = value.value;
}

Json::Json(double value) : node_(std::make_shared<Node>(JsonType::real)) {
    node_->real = value;
}

// Goes through the shortest text of the float, so that 0.1f is stored as 0.1 and not as
// 0.10000000149011612.
Json::Json(float value) : Json(static_cast<double>(value)) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0;
    if (std::from_chars(buffer, written.ptr, shortest).ec == std::errc()) node_->real = shortest;
}

// Building a `std::string` from a null pointer is undefined, so null is replaced first.
Json::Json(const char* value) : Json(std::string(value ? value : "")) {}

Json::Json(std::string value) : node_(std::make_shared<Node>(JsonType::string)) {
    node_->text = std::move(value);
}

Json::Json(std::string_view value) : Json(std::string(value)) {}

Json Json::array() {
    return Json(std::make_shared<Node>(JsonType::array));
}

Json Json::array(std::initializer_list<Json> elements) {
    Json result = array();
    result.node_->elements.assign(elements);
    return result;
}

Json Json::object() {
    return Json(std::make_shared<Node>(JsonType::object));
}

Json Json::parse(std::string_view text) {
    std::string error;
    std::optional<Json> result = tryParse(text, &error);
    if (!result) throw JsonError("invalid JSON: " + error);
    return *std::move(result);
}

// `error` may be null, and is written only when parsing fails.
std::optional<Json> Json::tryParse(std::string_view text, std::string* error) {
    Builder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) {
        if (error) *error = builder.error();
        return std::nullopt;
    }
    return builder.result();
}

std::string Json::dump() const {
    std::string out;
    Writer::write(out, *this, 0);
    return out;
}

// Rebuilds arrays and objects through `push` and `set`, which keeps their order, and shares the
// scalar nodes with the original.
Json Json::clone() const {
    const auto copy = [](const auto& self, const Json& value, int depth) -> Json {
        if (depth > kMaxDepth) throw JsonError(fmt::format("cannot copy JSON nested deeper than {} levels", kMaxDepth));
        if (!value.isArray() && !value.isObject()) return value;  // scalars are never changed in place
        Json result(std::make_shared<Node>(value.type()));
        for (const Json& element : value.elements()) result.push(self(self, element, depth + 1));
        for (const auto& [key, member] : value.members()) result.set(key, self(self, member, depth + 1));
        return result;
    };
    return copy(copy, *this, 0);
}

JsonType Json::type() const {
    return node_ ? node_->type : JsonType::null;
}

std::size_t Json::size() const {
    if (isArray()) return node_->elements.size();
    if (isObject()) return node_->members.size();
    return 0;
}

bool Json::contains(std::string_view key) const {
    return isObject() && node_->positions.contains(key);
}

// A container found here shares its node with the tree, so changing the result changes the tree.
// The null given for a missing key is attached to nothing.
Json Json::operator[](std::string_view key) const {
    if (!isObject()) return {};
    const auto found = node_->positions.find(key);
    return found == node_->positions.end() ? Json() : node_->members[found->second].second;
}

Json Json::element(std::size_t index) const {
    if (!isArray() || index >= node_->elements.size()) return {};
    return node_->elements[index];
}

// The reference points into the object itself and may dangle once a member is added or removed.
const std::string& Json::getKeyAt(std::size_t index) const {
    if (!isObject()) throw JsonError("getKeyAt on a JSON value that is no object");
    if (index >= node_->members.size()) {
        throw JsonError(fmt::format("getKeyAt({}) on an object of {} members", index, node_->members.size()));
    }
    return node_->members[index].first;
}

// Parses everything before the first `set`, so a text that is refused leaves the object as it was.
// A key present in both is replaced whole, not merged.
bool Json::AppendParse(std::string_view text) {
    if (!isObject()) return false;
    const std::optional<Json> other = tryParse(text);
    if (!other || !other->isObject()) return false;
    for (const auto& [key, value] : other->members()) set(key, value);
    return true;
}

const std::vector<Json::Member>& Json::members() const {
    return isObject() ? node_->members : noMembers();
}

const std::vector<Json>& Json::elements() const {
    return isArray() ? node_->elements : noElements();
}

// Callers ask for an array or an object, and a value without a node has type null, so the check
// also guards the dereference.
Json::Node& Json::mutableNode(JsonType expected, const char* operation) {
    if (type() != expected) throw JsonError(fmt::format("{} on a JSON value of the wrong kind", operation));
    return *node_;
}

Json& Json::set(std::string_view key, Json value) {
    Node& node = mutableNode(JsonType::object, "set");
    const auto found = node.positions.find(key);
    if (found != node.positions.end()) {
        node.members[found->second].second = std::move(value);
    } else {
        // The size before the append is the new member's index, so this must come before
        // `emplace_back`.
        node.positions.emplace(std::string(key), node.members.size());
        node.members.emplace_back(std::string(key), std::move(value));
    }
    return *this;
}

bool Json::remove(std::string_view key) {
    if (!isObject()) return false;
    const auto found = node_->positions.find(key);
    if (found == node_->positions.end()) return false;
    const std::size_t index = found->second;
    node_->positions.erase(found);
    node_->members.erase(node_->members.begin() + static_cast<std::ptrdiff_t>(index));
    // Every later member moved down by one. After removing b from a, b, c, the position of c goes
    // from 2 to 1. This makes removal linear in the number of members.
    for (auto& [name, position] : node_->positions) {
        if (position > index) --position;
    }
    return true;
}

Json& Json::push(Json value) {
    mutableNode(JsonType::array, "push").elements.push_back(std::move(value));
    return *this;
}

Json& Json::setAt(std::size_t index, Json value) {
    Node& node = mutableNode(JsonType::array, "setAt");
    if (index >= node.elements.size()) {
        throw JsonError(fmt::format("setAt({}) on an array of {} elements", index, node.elements.size()));
    }
    node.elements[index] = std::move(value);
    return *this;
}

// An index out of range is ignored here, whereas `setAt` throws.
void Json::removeAt(std::size_t index) {
    if (!isArray() || index >= node_->elements.size()) return;
    node_->elements.erase(node_->elements.begin() + static_cast<std::ptrdiff_t>(index));
}

// Numbers and booleans give their JSON text, such as "true" or "3.0"; a string gives its raw text
// without quotes or escapes.
std::string Json::asString() const {
    switch (type()) {
        case JsonType::string: return node_->text;
        case JsonType::boolean:
        case JsonType::integer:
        case JsonType::real: return dump();
        default: return {};
    }
}

// Tells a string that is empty from a value that has no text form, which `asString` cannot.
std::optional<std::string> Json::optString() const {
    if (isNull() || isArray() || isObject()) return std::nullopt;
    return asString();
}

// Text must be a whole integer, so the real 12.5 gives 12 but the string "12.5" gives 0.
std::int64_t Json::asInt64() const {
    switch (type()) {
        case JsonType::boolean: return node_->boolean ? 1 : 0;
        case JsonType::integer: return node_->integer;
        case JsonType::real: return truncatedOrZero<std::int64_t>(node_->real);
        case JsonType::string: return integerFromText(node_->text).value_or(0);
        default: return 0;
    }
}

int Json::asInt() const {
    if (type() == JsonType::real) return truncatedOrZero<int>(node_->real);
    if (type() == JsonType::string) return inRangeOrZero<int>(integerFromText(node_->text).value_or(0));
    return inRangeOrZero<int>(asInt64());
}

double Json::asDouble() const {
    switch (type()) {
        case JsonType::boolean: return node_->boolean ? 1 : 0;
        case JsonType::integer: return static_cast<double>(node_->integer);
        case JsonType::real: return node_->real;
        // Exponents are read too: "1e3" gives 1000. Text that is no number gives 0.
        case JsonType::string: return realFromText(node_->text).value_or(0);
        default: return 0;
    }
}

bool Json::asBool() const {
    switch (type()) {
        case JsonType::boolean: return node_->boolean;
        case JsonType::integer: return node_->integer != 0;
        case JsonType::real: return node_->real != 0;
        case JsonType::string: {
            const std::string_view text = trimmed(node_->text);
            // Setting bit 0x20 lowers an ASCII capital, so " TRUE " matches after trimming.
            if (text.size() == 4 && (text[0] | 0x20) == 't' && (text[1] | 0x20) == 'r' && (text[2] | 0x20) == 'u' &&
                (text[3] | 0x20) == 'e') {
                return true;
            }
            // Other text counts as true only if it is a nonzero integer: "2" is true, while "0",
            // "yes" and "0.5" are false.
            return integerFromText(text).value_or(0) != 0;
        }
        default: return false;
    }
}

bool operator==(const Json& a, const Json& b) {
    if (a.sameNode(b)) return true;
    if (a.isNumber() && b.isNumber()) {
        // Integers are compared as integers, because doubles cannot tell 9007199254740992 from
        // 9007199254740993. A mixed pair is compared as doubles, so 1 equals 1.0.
        if (a.type() == JsonType::integer && b.type() == JsonType::integer) return a.asInt64() == b.asInt64();
        return a.asDouble() == b.asDouble();
    }
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case JsonType::null: return true;
        case JsonType::boolean: return a.asBool() == b.asBool();
        case JsonType::string: return a.asString() == b.asString();
        case JsonType::array: return a.elements() == b.elements();
        // The member lists are compared in order, so two objects with the same members in a
        // different order are unequal.
        case JsonType::object: return a.members() == b.members();
        default: return false;
    }
}

}  // namespace ovandrel
