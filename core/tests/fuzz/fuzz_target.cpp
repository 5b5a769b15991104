/*
 * Passes each input from libFuzzer to the linked program's fuzz function.
 */
#include "fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    torvyn::test::fuzz({bytes, size});
    return 0;
}
