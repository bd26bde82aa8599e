// What the X11 clipboard offers for a text held as UTF-8: STRING only while every character
// is Latin-1, the text itself for the UTF-8 targets.
#include <gtest/gtest.h>

#include "platform/x11/TextOffer.h"

namespace {

using platform::x11::TextOffer;

struct OfferCase {
    const char* name;
    QByteArray utf8;
    bool latin1;
};

TEST(TextOfferTest, OffersStringOnlyForLatin1) {
    const OfferCase cases[] = {
        {"empty", "", true},
        {"ascii", "plain text\n", true},
        {"e acute", "caf\xC3\xA9", true},
        {"y diaeresis, the last Latin-1 character", "\xC3\xBF", true},
        {"A macron, the first past Latin-1", "\xC4\x80", false},
        {"euro sign", "5 \xE2\x82\xAC", false},
        {"emoji", "\xF0\x9F\x98\x80", false},
    };
    for (const OfferCase& c : cases) {
        const TextOffer offer(c.utf8);
        EXPECT_EQ(offer.formats().contains(QStringLiteral("STRING")), c.latin1) << c.name;
        EXPECT_TRUE(offer.formats().contains(QStringLiteral("UTF8_STRING"))) << c.name;
        EXPECT_EQ(offer.data(QStringLiteral("text/plain;charset=utf-8")), c.utf8) << c.name;
        EXPECT_EQ(offer.text(), QString::fromUtf8(c.utf8)) << c.name;
    }
}

TEST(TextOfferTest, SharesTheBytesItWasGiven) {
    const QByteArray utf8(1 << 20, 'x');
    const TextOffer offer(utf8);
    EXPECT_EQ(offer.utf8().constData(), utf8.constData());
}

}  // namespace
