#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ovandrel {

/// The game's small key-value store: texts by name, such as the save, its backup and the account record.
/// Changes are kept at once and reach lasting storage at the next `flush`, which the frame loop calls once a frame.
class Preferences {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    virtual ~Preferences() = default;

    bool has(std::string_view key) const;
    /// The text stored under `key`, or nothing.
    std::optional<std::string> get(std::string_view key) const;
    void set(std::string_view key, std::string value);
    /// Does nothing when the key is absent.
    void remove(std::string_view key);

    const Entries& entries() const { return entries_; }

    /// Stores the changes made since the last flush. False when they could not be stored; they are then kept and
    /// tried again at the next flush.
    bool flush();

protected:
    Preferences() = default;
    explicit Preferences(Entries entries) : entries_(std::move(entries)) {}

    /// Stores every entry; false when that failed.
    virtual bool store(const Entries& entries) = 0;

private:
    Entries entries_;
    bool changed_ = false;
};

}  // namespace ovandrel
