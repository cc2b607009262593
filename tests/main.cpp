#include "platform/core/Statics.h"

#include <gtest/gtest.h>

namespace {
// Every test starts from the process state a fresh launch would have.
class FreshStatics : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { engine::Statics::resetAll(); }
};
} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStatics);
    return RUN_ALL_TESTS();
}
