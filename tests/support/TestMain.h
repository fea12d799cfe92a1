#pragma once

// A suite that needs its own main() writes
//     VELMORA_TEST_MAIN(int argc, char *argv[]) { ... }
// instead of "int main(...)": alone it is main(); inside a test bundle it is registered
// under its source file and the bundle's main runs it.

#ifdef VELMORA_TEST_BUNDLE

namespace testsupport::bundle {
using SuiteMain = int (*)(int, char **);
// Registers a suite's main under the source file that defines it (its base name).
struct Registration
{
    Registration(const char *sourceFile, SuiteMain main);
};
} // namespace testsupport::bundle

#define VELMORA_TEST_MAIN_CAT(a, b) a##b
#define VELMORA_TEST_MAIN_N(n, ...) \
    static int VELMORA_TEST_MAIN_CAT(velmoraSuiteMain, n)(__VA_ARGS__); \
    static const ::testsupport::bundle::Registration VELMORA_TEST_MAIN_CAT(velmoraSuiteRegistration, n)( \
        __FILE__, &VELMORA_TEST_MAIN_CAT(velmoraSuiteMain, n)); \
    static int VELMORA_TEST_MAIN_CAT(velmoraSuiteMain, n)(__VA_ARGS__)
#define VELMORA_TEST_MAIN_E(n, ...) VELMORA_TEST_MAIN_N(n, __VA_ARGS__)
#define VELMORA_TEST_MAIN(...) VELMORA_TEST_MAIN_E(__COUNTER__, __VA_ARGS__)

#else

#define VELMORA_TEST_MAIN(...) int main(__VA_ARGS__)

#endif
