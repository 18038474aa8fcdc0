// One libFuzzer executable for the target that VELMORA_FUZZ_TARGET names.
#include "fuzz/targets/FuzzTargets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    velmora::fuzz::PrepareProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velmora::fuzz::VELMORA_FUZZ_TARGET({data, size});
    return 0;
}
