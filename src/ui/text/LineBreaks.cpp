#include "ui/text/LineBreaks.h"

#include <linebreak.h>

#include <mutex>
#include <string_view>

namespace ovandrel {
namespace {

// The library's names for the languages whose customs differ.
const char* libraryLanguage(std::string_view language) {
    if (language == "jp") return "ja";
    if (language.starts_with("zh")) return "zh";
    return "en";
}

bool within(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

bool isKatakana(char32_t c) {
    return within(c, 0x30A1, 0x30FA) || c == 0x30FC || within(c, 0x31F0, 0x31FF) || within(c, 0xFF66, 0xFF9F);
}

// The small kana and the long-vowel mark. The library lets them start a line, as loose Japanese setting does;
// careful setting keeps them on the line of the letter they belong to.
bool isSmallKanaOrLongVowel(char32_t c) {
    static constexpr std::u32string_view kSmall = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーｰ";
    return kSmall.find(c) != std::u32string_view::npos || within(c, 0x31F0, 0x31FF) || within(c, 0xFF67, 0xFF6F);
}

// Han, kana and the iteration marks: the letters of a Chinese or Japanese word, which the library lets part
// anywhere.
bool isLetterOfCjkWord(char32_t c) {
    return within(c, 0x4E00, 0x9FFF) || within(c, 0x3400, 0x4DBF) || within(c, 0xF900, 0xFAFF) ||
           within(c, 0x20000, 0x2FFFF) || within(c, 0x3041, 0x309F) || within(c, 0x30A1, 0x30FA) ||
           within(c, 0x30FC, 0x30FF) || within(c, 0x31F0, 0x31FF) || within(c, 0xFF66, 0xFF9F) || c == 0x3005 ||
           c == 0x3006;
}

LineBreaks::Kind kindOf(char code) {
    switch (code) {
        case LINEBREAK_MUSTBREAK: return LineBreaks::Kind::must;
        case LINEBREAK_ALLOWBREAK: return LineBreaks::Kind::may;
        default: return LineBreaks::Kind::never;
    }
}

bool isHiragana(char32_t c) {
    return within(c, 0x3041, 0x309F);
}

bool isHan(char32_t c) {
    return within(c, 0x4E00, 0x9FFF) || within(c, 0x3400, 0x4DBF) || within(c, 0xF900, 0xFAFF) ||
           within(c, 0x20000, 0x2FFFF) || c == 0x3005;
}

// Japanese runs its words together; a word most often begins where a kanji follows kana (ひつじ|小屋, ミルク|小屋)
// or katakana follows hiragana, while kana after a kanji ends the same word (取り, 小屋の).
bool beginsJapaneseWord(char32_t before, char32_t next) {
    return ((isHiragana(before) || isKatakana(before)) && isHan(next)) || (isHiragana(before) && isKatakana(next));
}

// What the library allows between `before` and `next`, held to the language's customs.
LineBreaks::Kind refined(LineBreaks::Kind kind, char32_t before, char32_t next, bool japanese) {
    if (kind != LineBreaks::Kind::may) return kind;
    if (isSmallKanaOrLongVowel(next)) return LineBreaks::Kind::never;
    if (japanese && isKatakana(before) && isKatakana(next)) return LineBreaks::Kind::never;
    if (japanese && beginsJapaneseWord(before, next)) return kind;
    if (isLetterOfCjkWord(before) && isLetterOfCjkWord(next)) return LineBreaks::Kind::betweenLetters;
    return kind;
}

}  // namespace

bool LineBreaks::keepsToTheOneBefore(char32_t c) {
    static constexpr std::u32string_view kClosingMarksAndStops =
        U"、。，．」』）】〉》〕］｝！？：；・ヽヾゝゞ々,.!?:;)]}";
    return isSmallKanaOrLongVowel(c) || kClosingMarksAndStops.find(c) != std::u32string_view::npos;
}

LineBreaks::LineBreaks(std::u32string_view text, std::string_view language) {
    static std::once_flag initialised;
    std::call_once(initialised, init_linebreak);
    if (text.empty()) return;
    std::vector<char> codes(text.size());
    static_assert(sizeof(utf32_t) == sizeof(char32_t));
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), libraryLanguage(language),
                         codes.data());
    const bool japanese = language == "jp";
    kinds_.reserve(codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const Kind kind = kindOf(codes[i]);
        kinds_.push_back(i + 1 < text.size() ? refined(kind, text[i], text[i + 1], japanese) : kind);
    }
}

}  // namespace ovandrel
