// main() of a test bundle: runs one of the suites compiled into it.
//
//     <bundle> <suite program name> <suite source file> [QtTest arguments]
//
// The suite sees itself started as its own program: argv[0] carries the suite's program
// name (Qt derives the application name from it), and the choice is passed on in the
// environment, so a child run of "this program" (applicationFilePath(), the bundle) with
// the suite's own arguments reaches the same suite.

#include "tests/support/TestMain.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace testsupport::bundle {
namespace {

struct Suite
{
    std::string source; // base name of the file that defines its main
    SuiteMain main;
};

std::vector<Suite> &suites()
{
    static std::vector<Suite> registered;
    return registered;
}

std::string baseName(const char *path)
{
    const char *slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

const Suite *find(const std::string &source)
{
    for (const Suite &suite : suites()) {
        if (suite.source == source)
            return &suite;
    }
    return nullptr;
}

constexpr const char *kChoice = "VELMORA_TEST_BUNDLE_SUITE";

} // namespace

Registration::Registration(const char *sourceFile, SuiteMain main)
{
    suites().push_back(Suite{baseName(sourceFile), main});
}

} // namespace testsupport::bundle

int main(int argc, char *argv[])
{
    using namespace testsupport::bundle;
    std::string name;
    std::string source;
    int skipped = 0;
    if (argc >= 3 && find(argv[2])) {
        name = argv[1];
        source = argv[2];
        skipped = 2;
        setenv(kChoice, (name + '/' + source).c_str(), 1);
    } else if (const char *chosen = std::getenv(kChoice)) {
        const std::string choice = chosen;
        const auto slash = choice.find('/');
        if (slash != std::string::npos) {
            name = choice.substr(0, slash);
            source = choice.substr(slash + 1);
        }
    }
    const Suite *suite = find(source);
    if (!suite) {
        std::fprintf(stderr, "usage: %s <suite name> <suite source> [arguments]\nsuites:\n", argv[0]);
        for (const Suite &each : suites())
            std::fprintf(stderr, "  %s\n", each.source.c_str());
        return 2;
    }
    std::string program = argv[0];
    const auto slash = program.rfind('/');
    program = (slash == std::string::npos ? std::string() : program.substr(0, slash + 1)) + name;
    std::vector<char *> arguments;
    arguments.push_back(program.data());
    for (int i = 1 + skipped; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    return suite->main(int(arguments.size()) - 1, arguments.data());
}
