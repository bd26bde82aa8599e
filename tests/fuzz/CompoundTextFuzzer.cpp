// Any bytes as COMPOUND_TEXT from a clipboard owner: decoding never fails or overruns, gives
// at most three bytes of UTF-8 for each byte it got (a replacement character), and a text
// without escapes or controls above 0x7F reads as Latin-1.
#include <QByteArray>
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/CompoundText.h"
#include "platform/Utf8Text.h"

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray utf8 = platform::utf8FromCompoundText(bytes);
    require(utf8.size() <= 3 * bytes.size());

    const bool plainLatin1 = std::none_of(bytes.cbegin(), bytes.cend(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte == 0x1B || (byte >= 0x80 && byte < 0xA0);
    });
    if (plainLatin1) {
        require(utf8 == platform::utf8FromLatin1(bytes));
    }
    return 0;
}
