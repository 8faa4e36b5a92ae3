#include "text/Windows1255.h"

#include <gtest/gtest.h>

#include <string>

namespace darvona {
namespace {

std::string bytes(std::initializer_list<unsigned char> values) {
    return std::string(values.begin(), values.end());
}

TEST(Windows1255, KnownCharacters) {
    struct Case {
        std::string utf8;
        std::string encoded;
    };
    const Case cases[] = {
        {"abc,|\r\n", "abc,|\r\n"},
        {"אבגת", bytes({0xE0, 0xE1, 0xE2, 0xFA})},
        {"ךםןףץ", bytes({0xEA, 0xED, 0xEF, 0xF3, 0xF5})},
        {"\u05B0\u05B9\u05BC\u05C3", bytes({0xC0, 0xC9, 0xCC, 0xD3})}, // points and sof pasuq
        {"\u05F3\u05F4", bytes({0xD7, 0xD8})},                         // geresh, gershayim
        {"€₪–\u00A0", bytes({0x80, 0xA4, 0x96, 0xA0})},
        {"\u200E\u200F", bytes({0xFD, 0xFE})},
        {std::string(1, '\0'), std::string(1, '\0')},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToWindows1255(c.utf8), c.encoded) << c.utf8;
        EXPECT_EQ(Windows1255ToUtf8(c.encoded), c.utf8) << c.utf8;
    }
}

TEST(Windows1255, EveryDefinedByteRoundTrips) {
    int defined = 0;
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        try {
            const std::string utf8 = Windows1255ToUtf8(one);
            EXPECT_EQ(Utf8ToWindows1255(utf8), one) << "byte " << byte;
            ++defined;
        } catch (const EncodingError&) {
        }
    }
    EXPECT_EQ(defined, 256 - 23); // Unicode's table leaves 23 bytes undefined
}

TEST(Windows1255, UndefinedBytesAreRefused) {
    for (const unsigned char byte : {0x81, 0x8A, 0x90, 0x9F, 0xCA, 0xD9, 0xDF, 0xFB, 0xFC, 0xFF})
        EXPECT_THROW(Windows1255ToUtf8(bytes({0xE0, byte})), EncodingError) << int(byte);
}

TEST(Windows1255, UnwritableCharacterIsNamed) {
    struct Case {
        std::string text;
        std::string named;
    };
    const Case cases[] = {
        {"א☺", "U+263A '☺'"},
        {"ש\u05BA", "U+05BA"}, // holam haser for vav: absent from the code page
        {"é", "U+00E9 'é'"},
        {"\U0001F600", "U+1F600"},
    };
    for (const Case& c : cases) {
        try {
            Utf8ToWindows1255(c.text);
            ADD_FAILURE() << "encoded " << c.text;
        } catch (const EncodingError& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
}

TEST(Windows1255, InvalidUtf8IsRefused) {
    const std::string invalid[] = {
        bytes({0xD7}),                   // lead byte without its continuation
        bytes({0x90}),                   // continuation without a lead byte
        bytes({0xC0, 0xAF}),             // overlong "/"
        bytes({0xE0, 0x80, 0xAF}),       // overlong, three bytes
        bytes({0xED, 0xA0, 0x80}),       // a surrogate
        bytes({0xF4, 0x90, 0x80, 0x80}), // past U+10FFFF
        bytes({0xFF}),
        bytes({0xD7, 0x41}),
    };
    for (const std::string& text : invalid)
        EXPECT_THROW(Utf8ToWindows1255("ok" + text), EncodingError);
}

} // namespace
} // namespace darvona
