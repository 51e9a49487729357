/* A stand-in for the external feature compiler in the import's tests: it
   takes memory a megabyte every 5 ms (some 200 MB a second, as a compiler
   that grows does, so that the import's watch, every 20 ms, sees it grow),
   touching each page, until the system refuses (then it ends with code 3),
   or, started under a name holding "sleeping", waits without end. Built
   without the sanitizers, whose shadow memory no address-space limit would
   let start. */
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    (void)argc;
    if (strstr(argv[0], "sleeping")) {
        for (;;)
            pause();
    }
    for (;;) {
        char *block = malloc(1 << 20);
        if (!block)
            return 3;
        memset(block, 1, 1 << 20);
        usleep(5000);
    }
}
