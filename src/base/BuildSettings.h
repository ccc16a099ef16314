#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ovandrel {

/// A settings file that is missing, is not JSON, or lacks a value; the message names the file and the fault.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The values that the game shares with its server, and the other fixed settings of a build. They come from
/// resources/Config/settings.json and never from the code; a file given with --settings replaces what it names.
///
/// Only public and shared values stand here: the server keeps its private key to itself.
struct BuildSettings {
    /// The game's identifier, 32 lower-case hexadecimal digits.
    std::string gameID;
    /// Key and IV of the fixed-key cipher, base64 of 32 bytes each.
    std::string fixedKey;
    std::string fixedIV;
    /// The base text from which the digest's salt is made.
    std::string saltBase;
    /// The built-in server public key: base64 of the big-endian 2048-bit modulus; the exponent is always 65537.
    /// Used only when a key is wrapped before anything was fetched from the server's public-key page. Its private
    /// half was thrown away when it was made: a server makes its own key pair and serves the public half on that
    /// page, so a session wrapped for the built-in key is one that no server can open, and its requests fail.
    std::string rsaModulus;

    /// The inputs of the cipher that older versions used for their saves.
    struct LegacySave {
        /// Sixteen characters whose bytes are the IV.
        std::string ivText;
        /// Their product, cut to a whole number, starts the pass phrase.
        float passNumber = 0;
        float passScale = 0;
    } legacySave;

    struct Server {
        std::string host;
        int port = 0;
    } server;

    /// Base addresses are a scheme and a host; pages are paths on them.
    struct Web {
        std::string gameBase;
        std::string publicKeyPage;
        std::string cloudSavePage;
        std::string makerBase;
        std::string versionCheckPage;
        std::string downloadPage;
    } web;

    struct Ads {
        std::string androidKey;
        std::string iosKey;
    } ads;

    /// Reads `file`; members of `overrides`, when given, replace those of `file`, group by group.
    static BuildSettings load(const std::filesystem::path& file, const std::filesystem::path& overrides = {});
    /// Reads a settings text; `source` names it in errors.
    static BuildSettings parse(std::string_view text, std::string_view source);

    /// resources/Config/settings.json beside the running program.
    static std::filesystem::path defaultFile();

    /// The settings in use: those installed, or else the default file, read on first use. Throws `SettingsError`
    /// when that file is broken.
    static const BuildSettings& current();
    /// Put in place at start-up, before anything reads them.
    static void install(BuildSettings settings);
};

}  // namespace ovandrel
