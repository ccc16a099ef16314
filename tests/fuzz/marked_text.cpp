// Label mark-up as a player's farm or sheep name may carry it: parsed, stripped and counted.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ui/text/MarkedText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ovandrel::MarkedText marked = ovandrel::MarkedText::parse(text);
    if (marked.colors.size() != marked.characters.size()) __builtin_trap();
    ovandrel::MarkedText::parse(text, false);
    ovandrel::MarkedText::plain(text);
    ovandrel::MarkedText::openColors(text);
    return 0;
}
