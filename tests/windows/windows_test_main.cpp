// The Windows unit tests' entry: "--child=MODE" runs a child mode
// (child_modes.h); anything else runs the tests.
#include <gtest/gtest.h>

#include <string_view>

#include "child_modes.h"
#include "runtime/start_up.h"

int main(int argc, char** argv) {
    constexpr std::string_view kChild = "--child=";
    rt::StartUp();
    if (argc == 2 && std::string_view(argv[1]).starts_with(kChild)) {
        wintest::RunChildMode(std::string_view(argv[1]).substr(kChild.size()));
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
