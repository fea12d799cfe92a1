// Preloaded into a program under test: pause() first sleeps until a signal has been
// handled and only then sleeps for real, as if the signal had come after the program
// last looked for one and before it began to wait.

#define _GNU_SOURCE
#include <dlfcn.h>
#include <time.h>

int pause(void)
{
    int (*next)(void) = (int (*)(void))dlsym(RTLD_NEXT, "pause");
    struct timespec rest = {1000000, 0};
    nanosleep(&rest, NULL);
    return next();
}
