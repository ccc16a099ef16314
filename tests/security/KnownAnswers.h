/*
 * Holds fixed texts with the expected result of each cipher, and the keys that produce them. Tests
 * either pass the keys to a cipher directly or call installKnownAnswerSettings() first, so that
 * classes reading the build settings use the same ones. Changing a key or a text means working out
 * the answers that depend on it again.
 */
#pragma once

#include <string>

#include "base/BuildSettings.h"

namespace ovandrel::GameSecurity::testing {

/// One text and what each cipher makes of it under the known-answer keys below.
struct KnownAnswer {
    std::string plain;
    // Base64 of the CBC cipher text with 32-byte blocks, under kRijndaelKey and kRijndaelIV.
    std::string rijndael256;
    std::string aes128;
    // Base64 of a save enciphered for kLegacyDevice with kLegacyNumber and kLegacyIV.
    std::string legacySave;
    // Hex digits, salted with kSaltKey rather than with the base from the settings.
    std::string saltedMd5;
};

inline const std::string kRijndaelKey = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
inline const std::string kRijndaelIV = "oKGio6SlpqeoqaqrrK2ur7CxsrO0tba3uLm6u7y9vr8=";
// 24 Base64 characters, so 16 bytes: right for AES-128 and too short for Rijndael, which a test
// uses to provoke a refusal.
inline const std::string kAesKey = "AAECAwQFBgcICQoLDA0ODw==";
inline const std::string kAesIV = "oKGio6SlpqeoqaqrrK2urw==";
inline const std::string kLegacyIV = "ku48zrwm317q52x6";
inline const std::string kLegacyDevice = "device-0001";
/// 0x1a2b, so that the pass phrase is "1a2bdevice-0001".
constexpr float kLegacyNumber = 6699;
inline const std::string kLegacyKeyHex = "6c0b67565eaf7a4d32a07de68a076aea3f2165f30b5bf0b003ea7eff81213ae0";
inline const std::string kSaltKey = "abcdefghijklmnopqrstuv";

// The texts cover the padding cases: nothing, less than a block, exactly 32 bytes, and multi-byte
// characters over several blocks. A text that fills its blocks gains a whole block of padding, so
// 32 bytes become 64 with 32-byte blocks and 48 with AES. Tests pick entry 1 by its index, so the
// order matters.
inline const KnownAnswer kKnownAnswers[] = {
    {"", "MmUvTFAibdwKCXziRmd5+go2nekZONb+ktwTkjBKw+A=", "4xUgntDnyU90plyZ9urcHg==", "B+1OZC5/yhGF70xicWEA9g==",
     "cef29a595a5406ca6413f1bf165d0bb0"},
    {"a", "84HcUoB2UAt3vaZcFZqesR4qzWKyNsti8tb/3ks61vI=", "QzRhr3+ANKQiYvsO53PEaw==", "hxuvGP/VYgD51sR8ZhNe8Q==",
     "a8e1b26a1757c6921f34162ed9d10f67"},
    {"0123456789abcdef0123456789abcdef",
     "pPHyR6TsDlbo9KeBqqf6iTEsz4Bx7L8HLE5eCp5HWk4qOqIl1eMrJ7mpD4apXfACUgbqIZYIqikW5Y9Yukw+jQ==",
     "w49ms/LDSuLZ/mhaJULdi/aaSl0H7RU4zszlMCgNnl3FyHNMt0fr4VIhUXRTby44",
     "VIB9pNpW3jiaGeJmgGxmnd3NuFITFlg/Q/4BD0wtkbLQbuZN/iBkrWHkAv19iMYE", "acf2af506f9990539757fd594ebab890"},
    {"アリス[FF1493]♀[-] 愛麗絲 and a tail that runs into a third block",
     "sLn8xywtJHeBjKXycMdX7EaThmYfSjXbLAsYcdvLDZKfLz55RE07EOZGnZi6VA0mAeLFfuNFmrz8x4ikdqx9eVylXIL/"
     "lYdGUu0bk+yFseZ9atjngir"
     "RM8br8M+oL2/I",
     "E82eUOM7JAYnvYjhiiynn0fDbcqA2scxAx/AcN8z4zDZja01ziQUT0AptWEEbx/A363ZmPeDHBXtNCygdeF3c+dD2Gw6wclQedo6Jhf0Y8w=",
     "7jie+f+R4vm+gbfvwnQdaUSpjde3mP1J9A4+E7715NxazNZK218gtOllVrFYhjWB/87sW3tjG2TOwA+PCcOTytZaVUcntlWmNcUcR+Llv/8=",
     "a7ba99de76e63826a3929cab945a3666"},
};

/// The shipped settings with the known-answer keys in place, put in use.
inline BuildSettings installKnownAnswerSettings() {
    BuildSettings settings = BuildSettings::load(BuildSettings::defaultFile());
    settings.fixedKey = kRijndaelKey;
    settings.fixedIV = kRijndaelIV;
    settings.legacySave = {kLegacyIV, kLegacyNumber, 1};
    // Classes that take their keys from the settings in an init() have to run it after this.
    BuildSettings::install(settings);
    return settings;
}

}  // namespace ovandrel::GameSecurity::testing
