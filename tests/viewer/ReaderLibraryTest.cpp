#include "platform/system/File.h"
#include "reader/QueryInterface.h"
#include "tests/support/Books.h"
#include "tests/support/Process.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

TEST(ReaderLibrary, HandsOutTheViewerAndNothingElse)
{
    for (const auto name : {std::uintptr_t{ViewerResource}, reinterpret_cast<std::uintptr_t>("101")}) {
        TResourceQuery query{.ResName = name};
        EXPECT_TRUE(QueryInterface(qiLoadResource, query));
        EXPECT_TRUE(ToBytes(ByteSpan(query.Data, query.Size)) == ReadFile(test::ViewerProgram));
        EXPECT_TRUE(QueryInterface(qiFreeResource, query));
    }

    TResourceQuery missing{.ResName = 102};
    EXPECT_TRUE(QueryInterface(qiLoadResource, missing));
    EXPECT_EQ(missing.Size, 0U);
    EXPECT_FALSE(QueryInterface(7, missing));

    EXPECT_EQ(test::Run({"nm", "--dynamic", "--defined-only", "--just-symbols",
                         std::string(QB_BIN_DIR) + "libquillbinder-reader.so"}),
              "QueryInterface\n");
}

} // namespace
} // namespace qb
