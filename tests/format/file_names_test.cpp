/*
 * Tests that CompleteFileName adds the given extension only when the typed path has no dot
 * anywhere, counting dots in folder names and at the end.
 */
#include "format/FileNames.h"

#include <gtest/gtest.h>

namespace darvona {
namespace {

TEST(FileNames, ANameWithoutAnyDotGetsTheExtension) {
    struct Case {
        const char* typed;
        const char* written;
    };
    const Case cases[] = {
        {"/home/u/week", "/home/u/week.txt"},
        {"week", "week.txt"},
        {"/home/u/week.csv", "/home/u/week.csv"},
        {"/home/u.d/week", "/home/u.d/week"}, // a dot in a folder name counts too
        {"week.", "week."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompleteFileName(c.typed, ".txt"), c.written) << c.typed;
}

} // namespace
} // namespace darvona
